// The deflection by integrating the curvature along the member (EN 1992-1-1, 7.4.3(7)),
// beside the main check, which takes the curvature of one section times k*L^2. The
// moment is the elastic quasi-permanent one of the statical system as entered; each
// section's curvature is that of the main check at |M(x)|.
#pragma once

#include <string>
#include <vector>

#include "engine/proracun.h"

namespace tesvan {

// A cracked zone: |M| > Mcr of the section that carries M there.
struct TZona {
    double Od = 0;       // cm, start, from support A (a cantilever: from its fixed end)
    double Do = 0;       // cm, end, > Od
    bool Lezaj = false;  // true: hogging moment (over a support or a cantilever's fixed
                         // end, "lezaj"); false: sagging moment in the span ("polje")
};

// The member at one node of the integration. Where the curvature jumps (|M| = Mcr, a
// change of the section at M = 0) the node is listed twice, first with the values on its
// left, then with those on its right.
struct TCvor {
    double x = 0;      // cm, from support A (a cantilever: from its fixed end)
    double M = 0;      // kNcm, quasi-permanent moment, sagging positive
    double zeta = 0;   // distribution coefficient (7.19); 0 where uncracked
    double zakm = 0;   // 1/cm, mean curvature from load and creep (7.18), sagging positive
    double zakcs = 0;  // 1/cm, mean shrinkage curvature (7.21), sagging positive
    double v = 0;      // cm, total deflection, downwards positive; systems 7, 10: the
                       // shrinkage part times 8k as vcs
};

// The deflection along the member. Deflections downwards positive.
struct TPoDuljini {
    bool Ok = false;                    // true when computed; false: Greska says why
    std::string Greska;                 // the message when not computed
    double xTocka = 0;                  // cm, the point where the main check's k applies
    double vm = 0;                      // cm, deflection from load and creep at xTocka (unit-load method)
    double vcs = 0;                     // cm, deflection from shrinkage at xTocka; systems 7, 10: times 8k
    double vtot = 0;                    // cm, vm + vcs
    double vmax = 0;                    // cm, the total deflection largest in magnitude along the member
    double xmax = 0;                    // cm, where vmax is
    bool Zadovoljava = false;           // |vmax| <= L/granica (the main check's vlim)
    double odnos = 0;                   // vmax over the main check's vtot (not-a-number when that is 0)
    double McrLezaj = 0;                // kNcm, cracking moment fctm*I0/y0g of the hogging zones of
                                        // systems 7 and 10 (0 in the other systems)
    std::vector<TZona> Zone;            // cracked zones, from support A on
    std::vector<std::string> Napomene;  // notes, one text each
    std::vector<TCvor> Dijagram;        // the nodes of the finest integration, by x
};

// The note of systems 7 and 10 on their shrinkage deflection, which the report words itself.
extern const char* const ShrinkageTimes8kNote;

// cm2, the top bars over the supports of systems 7 and 10: As3, or As2 when As3 is 0.
double TopReinforcement(const TUlaz& U);

// The deflection along the member for the case U and its successful result R (R.Ok; else
// nothing is computed and Greska is R's). A U that CheckTopReinforcement refuses and a
// result that is not finite are refused.
// The relative accuracy of vm, vcs and vmax is far better than 1e-4.
TPoDuljini MemberDeflection(const TUlaz& U, const TRezultat& R);

// kNcm, the quasi-permanent moment M(x) of the system of U with the loads of its result R,
// sagging positive, x in cm as in TCvor, 0 <= x <= 100*U.L.
double MemberMoment(const TUlaz& U, const TRezultat& R, double x);

// cm, the point where the main check's k gives the deflection: mid-span in systems 1, 4,
// 5, 7, 10, 11, the free end in 8, 9, the maximum of a uniform member in 2, 3 and 6.
double MemberPoint(const TUlaz& U, const TRezultat& R);

}  // namespace tesvan
