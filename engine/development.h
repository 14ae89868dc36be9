// The deflection in time and the check of the part of it that occurs after the partitions
// and finishes are installed (EN 1992-1-1, 7.4.1(5)). Both need computed creep: given
// values have no time function.
#pragma once

#include <optional>
#include <vector>

#include "engine/proracun.h"

namespace tesvan {

// True when the case asks for the check after finishes: tp is anything but 0. Calculate
// refuses, for computed creep, a tp outside t0 <= tp < t (a negative or not-a-number one
// too) and adds a note for given creep.
bool FinishesAgeSet(const TUlaz& U);

// One age of the development.
struct TRazvojRed {
    double t = 0;      // days, age of the concrete tau, t0 <= tau <= t
    double fi = 0;     // creep coefficient phi(tau, t0), >= 0 (0 at tau = t0)
    double epscs = 0;  // shrinkage strain eps_cs(tau), >= 0
    double vm = 0;     // cm, deflection from load and creep at tau
    double vcs = 0;    // cm, deflection from shrinkage at tau
    double vtot = 0;   // cm, total deflection at tau, vm + vcs
};

// The ages the table lists, in days: t0; every one of 1, 3, 7, 14, 28, 60, 90, 180, 365,
// 730, 1825, 3650, 7300, 18250 strictly between t0 and t; tp when set; t. Ascending,
// without duplicates.
std::vector<double> DevelopmentAges(const TUlaz& U);

// The deflection at age tau (days) of a case U whose calculation R succeeded with computed
// creep: phi and eps_cs of Annex B with t replaced by tau, then Calculate of the same case
// with these as given values. At tau = t the row holds R's fi, epscs, vm, vcs and vtot.
// Should that calculation fail (a case that calculates at t does not), vm, vcs and vtot
// are not-a-number.
TRazvojRed DeflectionAtAge(const TUlaz& U, const TRezultat& R, double tau);

// One row per DevelopmentAges; empty for given creep or a failed calculation.
std::vector<TRazvojRed> DevelopmentTable(const TUlaz& U, const TRezultat& R);

// The check after finishes.
struct TPrirast {
    double tp = 0;             // days, age when the partitions and finishes are installed
    double vtp = 0;            // cm, total deflection at tp, v_tot(tp)
    double dv = 0;             // cm, increment after tp, v_tot - v_tp
    double dvlim = 0;          // cm, limit of the increment 100*L/granica2 (L in m)
    bool Zadovoljava = false;  // |dv| <= dvlim, dvlim finite
};

// The check for a case with computed creep, tp set and a successful calculation R;
// nothing otherwise.
std::optional<TPrirast> CheckAfterFinishes(const TUlaz& U, const TRezultat& R);

// The check from the total deflections at t and at tp (cm); the one comparison of
// CheckAfterFinishes, shared with the reinforcement search.
TPrirast FinishesIncrement(const TUlaz& U, double vtot, double vtp);

}  // namespace tesvan
