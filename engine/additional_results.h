// The results that follow the deflection check: its development in time, the check
// after finishes and the tension reinforcement.
#pragma once

#include <optional>
#include <vector>

#include "engine/development.h"
#include "engine/proracun.h"
#include "engine/reinforcement.h"

namespace tesvan {

struct TDodatno {
    std::vector<TRazvojRed> Razvoj;  // development table; empty for given creep
    std::optional<TPrirast> Prirast;  // check after finishes; computed creep with tp set only
    double As1min = 0;                // cm2, minimum tension reinforcement (9.2.1.1(1)), > 0
    double As1max = 0;                // cm2, largest reinforcement 0.04*Ac (9.2.1.1(3)), > 0
    std::optional<double> As1potr;    // cm2, reinforcement the limits need; nothing: not
                                      // reachable with reinforcement up to As1max
};

// The additional results of the case U and its successful result R (call only when R.Ok).
TDodatno CalculateAdditional(const TUlaz& U, const TRezultat& R);

}  // namespace tesvan
