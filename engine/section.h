// The mechanics of Calculate: the section in states I and II, then cracking, curvatures,
// deflections and the verdict. Split in two because the actions are formed in between.
#pragma once

#include "engine/proracun.h"

namespace tesvan {

// The section transformed with the modular ratio n, depths from the compression edge.
struct TUncrackedSection {
    double AI = 0;  // cm2, transformed area (bars with n - 1)
    double y = 0;   // cm, depth of the neutral axis
    double I = 0;   // cm4, second moment about it
    double S = 0;   // cm3, first moment of the reinforcement about it
};
struct TCrackedSection {
    double x = 0;               // cm, depth of the neutral axis
    double I = 0;               // cm4, second moment about it
    double S = 0;               // cm3, first moment of the reinforcement about it
    bool OneRectangle = false;  // the compression zone lies in the first rectangle
};

// State I for the ratio n; needs R.Ac, R.d, R.y0g and R.I0 (AnalyseSection's plain section).
TUncrackedSection UncrackedSection(const TUlaz& U, const TRezultat& R, double n);

// State II for the ratio n with the effective depth d (cm).
TCrackedSection CrackedSection(const TUlaz& U, double d, double n);

// Plain section (y0g, y0d, I0), state I (AI, y1g, II, SI), state II (y2g, III, SII,
// UPloci) and the x < d2 note, all measured from the compression edge (the bottom in a
// cantilever). Needs R.Ac, R.d and R.alfae; U must have passed the
// input checks.
void AnalyseSection(const TUlaz& U, TRezultat& R);

// Mcr, stresses, zeta, curvatures, deflections, verdict and the concrete-stress note.
// Needs the section values, the materials, epscs, MEd > 0, k > 0 and kcs.
void CheckDeflection(const TUlaz& U, TRezultat& R);

}  // namespace tesvan
