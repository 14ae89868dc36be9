#include "engine/tests/result_fields.h"

namespace tesvan {

// Every field of the result in declaration order: N a number, P a creep value, F a flag.
// clang-format off
#define TESVAN_RESULT_FIELDS(N, P, F)                                                            \
    F(Ok) N(fck) N(fcm) N(fctm) N(Ecm) N(Es) N(fi) N(epscs) N(Eceff) N(alfae0) N(alfae)         \
    P(fcm) P(h0) P(alfa1) P(alfa2) P(alfa3) P(fiRH) P(betaFcm) P(alfaCem) P(t0T) P(betaT0)       \
    P(fi0) P(betaH) P(betaC) P(fi) P(alfaDs1) P(alfaDs2) P(betaRH) P(epsCd0) P(betaDs) P(kh)     \
    P(epsCd) P(epsCaInf) P(betaAs) P(epsCa) P(epsCs)                                             \
    N(d) N(Ac) N(u) N(h0) N(y0g) N(y0d) N(I0) N(AI) N(y1g) N(II) N(SI) N(y2g) N(III) N(SII)      \
    F(UPloci) N(qEd) N(MEd) N(MAEd) N(MBEd) N(alfa) N(a) N(betaM) N(k) N(kcs) N(Mcr) N(sigmas)  \
    N(sigmasr) N(sigmac) N(epss) N(zeta) N(zakI) N(zakII) N(zakm) N(zakcsI) N(zakcsII) N(zakcs) \
    N(zaktot) N(vm) N(vcs) N(vtot) N(vlim) N(vel) F(Zadovoljava)
// clang-format on

static_assert(sizeof(TPuzanjeSkupljanje) == 25 * sizeof(double), "a creep field is missing here");

std::vector<std::pair<std::string, double>> NumbersOf(const TRezultat& R) {
#define TESVAN_VALUE(name) {#name, double(R.name)},
#define TESVAN_CREEP_VALUE(name) {"Puz." #name, R.Puz.name},
    return {TESVAN_RESULT_FIELDS(TESVAN_VALUE, TESVAN_CREEP_VALUE, TESVAN_VALUE)};
#undef TESVAN_CREEP_VALUE
#undef TESVAN_VALUE
}

std::vector<std::pair<std::string, double*>> NumberFieldsOf(TRezultat& R) {
#define TESVAN_FIELD(name) {#name, &R.name},
#define TESVAN_CREEP_FIELD(name) {"Puz." #name, &R.Puz.name},
#define TESVAN_SKIP(name)
    return {TESVAN_RESULT_FIELDS(TESVAN_FIELD, TESVAN_CREEP_FIELD, TESVAN_SKIP)};
#undef TESVAN_SKIP
#undef TESVAN_CREEP_FIELD
#undef TESVAN_FIELD
}

#undef TESVAN_RESULT_FIELDS

}  // namespace tesvan
