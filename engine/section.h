// The mechanics of Calculate: the section in states I and II, then cracking, curvatures,
// deflections and the verdict. Split in two because the actions are formed in between.
#pragma once

#include "engine/proracun.h"

namespace tesvan {

// Plain section (y0g, y0d, I0), state I (AI, y1g, II, SI), state II (y2g, III, SII,
// UPloci) and the x < d2 note, all measured from the compression edge (the bottom in a
// cantilever). Needs R.Ac, R.d and R.alfae; U must have passed the
// input checks.
void AnalyseSection(const TUlaz& U, TRezultat& R);

// Mcr, stresses, zeta, curvatures, deflections, verdict and the concrete-stress note.
// Needs the section values, the materials, epscs, MEd > 0, k > 0 and kcs.
void CheckDeflection(const TUlaz& U, TRezultat& R);

}  // namespace tesvan
