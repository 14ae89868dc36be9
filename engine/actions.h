// Quasi-permanent actions and the deflection coefficients of the statical systems.
#pragma once

#include "engine/proracun.h"

namespace tesvan {

// Sets qEd, MAEd, MBEd, MEd (kNcm), k, kcs, a (cm), alfa and betaM for U.Sustav 1..11.
// Checks nothing: U must have passed the input checks (a within 0 < a <= L where used).
void QuasiPermanentActions(const TUlaz& U, TRezultat& R);

}  // namespace tesvan
