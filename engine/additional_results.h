// The results that follow the deflection check: its development in time, the check
// after finishes, the tension reinforcement, the deflection along the member and the
// stresses and cracks.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/development.h"
#include "engine/member_deflection.h"
#include "engine/proracun.h"
#include "engine/reinforcement.h"
#include "engine/stresses_cracks.h"

namespace tesvan {

// Every number here is finite: a part that would hold one that is not is left empty, and
// its ...Uskracen says why.
struct TDodatno {
    std::vector<TRazvojRed> Razvoj;                         // development table; empty for given creep or withheld
    std::optional<TPrirast> Prirast;                        // check after finishes; computed creep with tp set only,
                                                            // nothing when withheld
    double As1min = 0;                                      // cm2, minimum tension reinforcement (9.2.1.1(1)), > 0
    double As1max = 0;                                      // cm2, largest reinforcement 0.04*Ac (9.2.1.1(3)), > 0
    std::optional<double> As1potr;                          // cm2, reinforcement the deflection limits need (not the
                                                            // stresses and cracks); nothing: not reachable with
                                                            // reinforcement up to As1max, or not determined
    bool As1potrNeodredena = false;                         // the search stopped at its bound (MaxSearchEvaluations)
    TPoDuljini PoDuljini;                                   // the deflection along the member; not Ok: its Greska
                                                            // says why (its odnos is not-a-number when the main
                                                            // v_tot is 0)
    std::optional<TNaprezanjaPukotine> NaprezanjaPukotine;  // nothing when withheld
    // Why the development table or the check after finishes is withheld, one sentence,
    // UTF-8; empty when it is not.
    std::string RazvojUskracen;
    std::string PrirastUskracen;
    // Why the stresses and cracks are withheld: a crack input refused (its code and field)
    // or a number that is not finite (NotFinite).
    TCheck NaprezanjaUskracena;
};

// The additional results of the case U and its successful result R (call only when R.Ok).
// As1min and As1max are finite whenever R is (they are bounded by Ac).
TDodatno CalculateAdditional(const TUlaz& U, const TRezultat& R);

// The case's verdict with its additional results: Passes and every check of the stresses
// and cracks; a withheld check does not pass, as nothing shows that it would.
bool CasePasses(const TRezultat& R, const TDodatno& D);

}  // namespace tesvan
