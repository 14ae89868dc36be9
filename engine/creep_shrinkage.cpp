#include <algorithm>
#include <cmath>

#include "engine/proracun.h"

namespace tesvan {

namespace {

struct TCementCoefficients {
    double alfaCem;  // exponent alpha of (B.9)
    double alfaDs1;  // alpha_ds1 of (B.11)
    double alfaDs2;  // alpha_ds2 of (B.11)
};

TCementCoefficients CementCoefficients(int cement) {
    switch (cement) {
        case 0: return {-1, 3, 0.13};
        case 2: return {1, 6, 0.11};
        default: return {0, 4, 0.12};  // class N, also for an unknown index
    }
}

}  // namespace

double PowPos(double x, double y) { return x > 0 ? std::exp(y * std::log(x)) : 0; }

double KhFactor(double h0) {
    if (h0 <= 100) return 1.0;
    if (h0 <= 200) return 1.0 - 0.15 * (h0 - 100) / 100;
    if (h0 <= 300) return 0.85 - 0.10 * (h0 - 200) / 100;
    if (h0 <= 500) return 0.75 - 0.05 * (h0 - 300) / 200;
    return 0.70;
}

void CreepShrinkage(int cement, TPuzanjeSkupljanje& P, double fck, double h0, double RH,
                    double t0, double ts, double t) {
    const TCementCoefficients c = CementCoefficients(cement);
    // fcm exactly 35 takes the low-strength forms; both forms agree there.
    P.fcm = fck + 8;
    const bool highStrength = P.fcm > 35;
    P.h0 = h0;

    P.alfa1 = PowPos(35 / P.fcm, 0.7);
    P.alfa2 = PowPos(35 / P.fcm, 0.2);
    P.alfa3 = PowPos(35 / P.fcm, 0.5);

    const double r = (1 - RH / 100) / (0.1 * PowPos(h0, 1.0 / 3));
    P.fiRH = highStrength ? (1 + r * P.alfa1) * P.alfa2 : 1 + r;
    P.betaFcm = 16.8 / std::sqrt(P.fcm);

    P.alfaCem = c.alfaCem;
    P.t0T = t0 * PowPos(9 / (2 + PowPos(t0, 1.2)) + 1, P.alfaCem);
    if (P.t0T < 0.5) P.t0T = 0.5;
    P.betaT0 = 1 / (0.1 + PowPos(P.t0T, 0.2));
    P.fi0 = P.fiRH * P.betaFcm * P.betaT0;

    const double b = 1.5 * (1 + PowPos(0.012 * RH, 18)) * h0;
    P.betaH = highStrength ? std::min(b + 250 * P.alfa3, 1500 * P.alfa3) : std::min(b + 250, 1500.0);
    // The creep time uses the unadjusted age at loading.
    const double creepDays = std::max(t - t0, 0.0);
    P.betaC = PowPos(creepDays / (P.betaH + creepDays), 0.3);
    P.fi = P.fi0 * P.betaC;

    P.alfaDs1 = c.alfaDs1;
    P.alfaDs2 = c.alfaDs2;
    const double humidity = RH / 100;
    P.betaRH = 1.55 * (1 - humidity * humidity * humidity);
    P.epsCd0 = 0.85 * (220 + 110 * P.alfaDs1) * std::exp(-P.alfaDs2 * P.fcm / 10) * 1e-6 * P.betaRH;
    const double dryingDays = std::max(t - ts, 0.0);
    P.betaDs = dryingDays / (dryingDays + 0.04 * std::sqrt(h0 * h0 * h0));
    P.kh = KhFactor(h0);
    P.epsCd = P.betaDs * P.kh * P.epsCd0;

    P.epsCaInf = std::max(2.5 * (fck - 10) * 1e-6, 0.0);
    P.betaAs = 1 - std::exp(-0.2 * std::sqrt(t));
    P.epsCa = P.betaAs * P.epsCaInf;
    P.epsCs = P.epsCd + P.epsCa;
}

}  // namespace tesvan
