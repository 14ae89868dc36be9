#include "engine/development.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace tesvan {

namespace {

constexpr std::array<double, 14> ListedAges{1, 3, 7, 14, 28, 60, 90, 180, 365, 730, 1825, 3650, 7300, 18250};

}  // namespace

bool FinishesAgeSet(const TUlaz& U) { return U.tp != 0; }

std::vector<double> DevelopmentAges(const TUlaz& U) {
    std::vector<double> ages{U.t0};
    for (double age : ListedAges)
        if (age > U.t0 && age < U.t) ages.push_back(age);
    if (FinishesAgeSet(U)) ages.push_back(U.tp);
    ages.push_back(U.t);
    std::sort(ages.begin(), ages.end());
    ages.erase(std::unique(ages.begin(), ages.end()), ages.end());
    return ages;
}

TRazvojRed DeflectionAtAge(const TUlaz& U, const TRezultat& R, double tau) {
    TPuzanjeSkupljanje P;
    CreepShrinkage(U.Cement, P, R.fck, R.h0, U.RH, U.t0, U.ts, tau);
    TUlaz atAge = U;
    atAge.PuzanjeEN = false;
    atAge.fi = P.fi;
    atAge.epscs = P.epsCs;
    atAge.tp = 0;  // the note on given values does not concern this calculation
    TRezultat Rtau;
    Calculate(atAge, Rtau);
    if (!Rtau.Ok) {
        const double none = std::numeric_limits<double>::quiet_NaN();
        return {tau, P.fi, P.epsCs, none, none, none};
    }
    return {tau, P.fi, P.epsCs, Rtau.vm, Rtau.vcs, Rtau.vtot};
}

std::vector<TRazvojRed> DevelopmentTable(const TUlaz& U, const TRezultat& R) {
    std::vector<TRazvojRed> rows;
    if (!U.PuzanjeEN || !R.Ok) return rows;
    for (double age : DevelopmentAges(U)) rows.push_back(DeflectionAtAge(U, R, age));
    return rows;
}

TPrirast FinishesIncrement(const TUlaz& U, double vtot, double vtp) {
    TPrirast p;
    p.tp = U.tp;
    p.vtp = vtp;
    p.dv = vtot - vtp;
    p.dvlim = 100 * U.L / U.granica2;
    // A limit that is not finite (granica2 near 0) bounds nothing: the check fails.
    p.Zadovoljava = std::isfinite(p.dvlim) && std::fabs(p.dv) <= p.dvlim;
    return p;
}

std::optional<TPrirast> CheckAfterFinishes(const TUlaz& U, const TRezultat& R) {
    if (!U.PuzanjeEN || !FinishesAgeSet(U) || !R.Ok) return std::nullopt;
    return FinishesIncrement(U, R.vtot, DeflectionAtAge(U, R, U.tp).vtot);
}

}  // namespace tesvan
