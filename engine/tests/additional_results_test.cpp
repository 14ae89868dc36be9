#include "engine/additional_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace tesvan {
namespace {

bool AllFinite(const TDodatno& D) {
    std::vector<double> numbers{D.As1min, D.As1max, D.As1potr.value_or(0)};
    for (const TRazvojRed& r : D.Razvoj) numbers.insert(numbers.end(), {r.t, r.fi, r.epscs, r.vm, r.vcs, r.vtot});
    if (D.Prirast) numbers.insert(numbers.end(), {D.Prirast->tp, D.Prirast->vtp, D.Prirast->dv, D.Prirast->dvlim});
    for (double x : numbers)
        if (!std::isfinite(x)) return false;
    return true;
}

struct TExtremeCase {
    const char* name;
    std::function<void(TUlaz&)> change;
    bool razvojWithheld;
    bool prirastWithheld;
};

// Cases the calculation accepts whose additional numbers once came out as INF or NAN. The
// limit's from the formula: 100*L/granica2 with L = 8 overflows below granica2 = 800/DBL_MAX
// (about 4.5e-306); As1 = 1e15 as the command line once printed it, NAN in every row.
TEST(CalculateAdditional, EveryNumberIsFiniteOrItsPartIsWithheld) {
    const double tiny = std::numeric_limits<double>::denorm_min();
    const TExtremeCase cases[] = {
        {"granica2 = 4.9e-324", [&](TUlaz& U) { U.tp = 100; U.granica2 = tiny; }, false, true},
        {"granica2 = 1e-306", [](TUlaz& U) { U.tp = 100; U.granica2 = 1e-306; }, false, true},
        // 100*8/1e-305 = 8e307 is still a number: the check is made, and fails by nothing.
        {"granica2 = 1e-305", [](TUlaz& U) { U.tp = 100; U.granica2 = 1e-305; }, false, false},
        {"granica2 = 1e300", [](TUlaz& U) { U.tp = 100; U.granica2 = 1e300; }, false, false},
        {"As1 = 1e15", [](TUlaz& U) { U.As1 = 1e15; }, true, false},
        {"As1 = 1e15, tp = 100", [](TUlaz& U) { U.As1 = 1e15; U.tp = 100; }, true, true},
        {"granica = 1.7e308", [](TUlaz& U) { U.granica = 1.7e308; }, false, false},
        {"granica = 1e-300", [](TUlaz& U) { U.granica = 1e-300; }, false, false},
        {"the default case", [](TUlaz&) {}, false, false},
    };
    for (const TExtremeCase& c : cases) {
        TUlaz U;
        SetDefaults(U);
        c.change(U);
        TRezultat R;
        Calculate(U, R);
        // Most such values are refused now, naming their field; the rest still calculate.
        if (!R.Ok) {
            EXPECT_EQ(R.GreskaKod, TErrorCode::OutOfRange) << c.name;
            continue;
        }
        const TDodatno D = CalculateAdditional(U, R);
        EXPECT_TRUE(AllFinite(D)) << c.name;
        EXPECT_EQ(D.Razvoj.empty(), c.razvojWithheld) << c.name;
        EXPECT_EQ(!D.RazvojUskracen.empty(), c.razvojWithheld) << c.name;
        const bool checked = U.tp != 0;
        EXPECT_EQ(D.Prirast.has_value(), checked && !c.prirastWithheld) << c.name;
        EXPECT_EQ(!D.PrirastUskracen.empty(), c.prirastWithheld) << c.name;
        // A check that could not be made is not passed.
        if (c.prirastWithheld) {
            EXPECT_FALSE(CasePasses(R, D)) << c.name;
        }
    }
}

TEST(CalculateAdditional, SaysWhichNumberOfTheCheckAfterFinishesIsNotFinite) {
    TUlaz U;
    SetDefaults(U);
    U.tp = 100;
    TRezultat R;
    Calculate(U, R);
    ASSERT_TRUE(R.Ok);
    // Calculate refuses such a limit; the additional results guard themselves all the same.
    U.granica2 = std::numeric_limits<double>::denorm_min();
    EXPECT_EQ(CalculateAdditional(U, R).PrirastUskracen,
              "Prirast progiba nakon tp nije odreden: granicni prirast L/granica2 nije konacan broj.");
}

TEST(CasePasses, IsPassesWhileNothingIsWithheld) {
    TUlaz U;
    SetDefaults(U);
    for (const double tp : {0.0, 100.0}) {
        U.tp = tp;
        TRezultat R;
        Calculate(U, R);
        const TDodatno D = CalculateAdditional(U, R);
        EXPECT_EQ(CasePasses(R, D), Passes(R, D.Prirast)) << tp;
    }
}

}  // namespace
}  // namespace tesvan
