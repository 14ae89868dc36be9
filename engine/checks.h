// The input checks of Calculate, in the order in which it runs them. Each returns the
// message of the first check that fails, or nullptr when all of its checks hold.
#pragma once

#include "engine/proracun.h"
#include "engine/stresses_cracks.h"

namespace tesvan {

// Checks 1 to 13 and the beta check: concrete class, section, reinforcement, span,
// system, a, psi2, limit, beta.
const char* CheckCase(const TUlaz& U);

// Checks 14 and 15, for computed creep: humidity and the three ages; then, when the check
// after finishes is asked for (FinishesAgeSet), t0 <= tp < t and granica2 > 0.
const char* CheckCreepInputs(const TUlaz& U);

// Check 16: the creep coefficient used must not be negative.
const char* CheckCreepCoefficient(double fi);

// Checks 17 and 18: span moment MEd (kNcm) and deflection coefficient k must be positive.
const char* CheckSpanMoment(double MEd, double k);

// The inputs of the stresses and cracks (StressesCracks), which Calculate does not use:
// exposure class, bar diameter fis, cover c (c + fis/20 < h: the bars lie in the
// section) and spacing s.
const char* CheckCrackInputs(const TUlaz& U);

// After the last step: every number of the result, R.Puz included, must be finite.
const char* CheckResultFinite(const TRezultat& R);

// The same for the stresses and cracks, which extreme inputs can overflow although the
// deflection check's numbers stay finite.
const char* CheckStressesCracksFinite(const TNaprezanjaPukotine& N);

}  // namespace tesvan
