#include "engine/actions.h"

#include <cmath>

namespace tesvan {

namespace {

constexpr double NineRootThree = 15.588457268119896;  // 9*sqrt(3)

// k = kFree*(1 - betaM/betaDivisor) of a span with support moments. betaM exists only
// for a positive span moment; otherwise k stays 0 and the span-moment check stops.
void ReduceBySupportMoments(TRezultat& R, double kFree, double betaDivisor) {
    if (!(R.MEd > 0)) return;
    R.betaM = (R.MAEd + R.MBEd) / R.MEd;
    R.k = kFree * (1 - R.betaM / betaDivisor);
}

}  // namespace

void QuasiPermanentActions(const TUlaz& U, TRezultat& R) {
    const double L = 100 * U.L;  // cm
    R.a = 100 * U.a;
    R.kcs = 0.125;
    R.qEd = U.G + U.psi2 * U.Q;
    R.MAEd = 100 * (std::fabs(U.MAg) + U.psi2 * std::fabs(U.MAq));
    R.MBEd = 100 * (std::fabs(U.MBg) + U.psi2 * std::fabs(U.MBq));
    const double F = R.qEd;  // kN
    // Line load (kN/m) times L^2 (cm^2) in kNcm; dividing by 100 last keeps round
    // loads exact, so support moments that cancel the span moment give exactly 0.
    const double qL2 = R.qEd * L * L / 100;
    const double supportMoments = R.MAEd + R.MBEd;

    switch (U.Sustav) {
        case 1:
            R.MEd = 100 * R.qEd;
            R.k = 0.125;
            break;
        case 2: {
            // A force nearer the right support is taken at its mirrored position.
            if (R.a > L / 2) R.a = L - R.a;
            R.alfa = R.a / L;
            R.MEd = F * R.a * (L - R.a) / L;
            R.k = PowPos(1 - R.alfa * R.alfa, 1.5) / (NineRootThree * (1 - R.alfa));
            break;
        }
        case 3:
            R.MEd = 100 * R.qEd;
            R.k = 1 / NineRootThree;
            break;
        case 4:
            R.alfa = R.a / L;
            R.MEd = F * R.a;
            R.k = 0.125 - R.alfa * R.alfa / 6;
            break;
        case 5:
            R.MEd = qL2 / 8;
            R.k = 5.0 / 48;
            break;
        case 6:
            R.MEd = qL2 / NineRootThree;
            R.k = 0.102;
            break;
        case 7:
            R.MEd = qL2 / 8 - supportMoments / 2;
            ReduceBySupportMoments(R, 5.0 / 48, 10);
            R.kcs = R.k;  // restrained end rotations
            break;
        case 8:
            R.alfa = R.a / L;
            R.MEd = F * R.a;
            R.k = R.alfa * (3 - R.alfa) / 6;
            R.kcs = 0.5;
            break;
        case 9:
            R.alfa = R.a / L;
            R.MEd = R.qEd * R.a * R.a / 100 / 2;
            R.k = R.alfa * (4 - R.alfa) / 12;
            R.kcs = 0.5;
            break;
        case 10:
            R.MEd = F * L / 4 - supportMoments / 2;
            ReduceBySupportMoments(R, 1.0 / 12, 4);
            R.kcs = R.k;
            break;
        case 11: {
            R.alfa = R.a / L;
            const double a2 = R.alfa * R.alfa;
            R.MEd = qL2 / 24 * (3 - 4 * a2);
            R.k = (5 - 4 * a2) * (5 - 4 * a2) / (80 * (3 - 4 * a2));
            break;
        }
    }
}

}  // namespace tesvan
