#include "engine/tests/sample_cases.h"

namespace tesvan::test {

TUlaz CantileverT() {
    TUlaz U;
    U.Sustav = 9;
    U.L = U.a = 3;
    U.G = 26;
    return U;
}

TUlaz CantileverDeepFlange() {
    TUlaz U;
    U.Sustav = 8;
    U.L = U.a = 2.5;
    U.hf = 40;
    U.beff = 120;
    U.bw = 25;
    U.As1 = 40;
    U.G = 300;
    return U;
}

TUlaz UpwardDeflection(double granica) {
    TUlaz U;
    U.Presjek = false;
    U.As1 = 10;
    U.As2 = 40;
    U.d2 = 5;
    U.PuzanjeEN = false;
    U.epscs = 0.003;
    U.G = 1;
    U.Q = 0;
    U.granica = granica;
    return U;
}

}  // namespace tesvan::test
