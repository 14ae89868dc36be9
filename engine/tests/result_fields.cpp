#include "engine/tests/result_fields.h"

namespace tesvan {

#define TESVAN_FIELD(name) {#name, R.name}
#define TESVAN_PUZ(name) {"Puz." #name, R.Puz.name}

std::vector<std::pair<std::string, double>> NumbersOf(const TRezultat& R) {
    static_assert(sizeof(TPuzanjeSkupljanje) == 25 * sizeof(double), "a creep field is missing here");
    return {
        {"Ok", R.Ok}, TESVAN_FIELD(fck), TESVAN_FIELD(fcm), TESVAN_FIELD(fctm),
        TESVAN_FIELD(Ecm), TESVAN_FIELD(Es), TESVAN_FIELD(fi), TESVAN_FIELD(epscs),
        TESVAN_FIELD(Eceff), TESVAN_FIELD(alfae0), TESVAN_FIELD(alfae),
        TESVAN_PUZ(fcm), TESVAN_PUZ(h0), TESVAN_PUZ(alfa1), TESVAN_PUZ(alfa2), TESVAN_PUZ(alfa3),
        TESVAN_PUZ(fiRH), TESVAN_PUZ(betaFcm), TESVAN_PUZ(alfaCem), TESVAN_PUZ(t0T),
        TESVAN_PUZ(betaT0), TESVAN_PUZ(fi0), TESVAN_PUZ(betaH), TESVAN_PUZ(betaC), TESVAN_PUZ(fi),
        TESVAN_PUZ(alfaDs1), TESVAN_PUZ(alfaDs2), TESVAN_PUZ(betaRH), TESVAN_PUZ(epsCd0),
        TESVAN_PUZ(betaDs), TESVAN_PUZ(kh), TESVAN_PUZ(epsCd), TESVAN_PUZ(epsCaInf),
        TESVAN_PUZ(betaAs), TESVAN_PUZ(epsCa), TESVAN_PUZ(epsCs),
        TESVAN_FIELD(d), TESVAN_FIELD(Ac), TESVAN_FIELD(u), TESVAN_FIELD(h0),
        TESVAN_FIELD(y0g), TESVAN_FIELD(y0d), TESVAN_FIELD(I0), TESVAN_FIELD(AI),
        TESVAN_FIELD(y1g), TESVAN_FIELD(II), TESVAN_FIELD(SI), TESVAN_FIELD(y2g),
        TESVAN_FIELD(III), TESVAN_FIELD(SII), {"UPloci", R.UPloci}, TESVAN_FIELD(qEd),
        TESVAN_FIELD(MEd), TESVAN_FIELD(MAEd), TESVAN_FIELD(MBEd), TESVAN_FIELD(alfa),
        TESVAN_FIELD(a), TESVAN_FIELD(betaM), TESVAN_FIELD(k), TESVAN_FIELD(kcs),
        TESVAN_FIELD(Mcr), TESVAN_FIELD(sigmas), TESVAN_FIELD(sigmasr),
        TESVAN_FIELD(sigmac), TESVAN_FIELD(epss), TESVAN_FIELD(zeta), TESVAN_FIELD(zakI),
        TESVAN_FIELD(zakII), TESVAN_FIELD(zakm), TESVAN_FIELD(zakcsI),
        TESVAN_FIELD(zakcsII), TESVAN_FIELD(zakcs), TESVAN_FIELD(zaktot),
        TESVAN_FIELD(vm), TESVAN_FIELD(vcs), TESVAN_FIELD(vtot), TESVAN_FIELD(vlim),
        TESVAN_FIELD(vel), {"Zadovoljava", R.Zadovoljava},
    };
}

#undef TESVAN_PUZ
#undef TESVAN_FIELD

}  // namespace tesvan
