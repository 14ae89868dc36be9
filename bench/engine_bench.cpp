#include <benchmark/benchmark.h>

#include "engine/additional_results.h"
#include "engine/proracun.h"

namespace tesvan {
namespace {

void BM_CalculateDefaultCase(benchmark::State& state) {
    const TUlaz U;
    TRezultat R;
    for (auto _ : state) {
        Calculate(U, R);
        benchmark::DoNotOptimize(R);
    }
}
BENCHMARK(BM_CalculateDefaultCase);

void BM_CreepShrinkage(benchmark::State& state) {
    TPuzanjeSkupljanje P;
    double h0 = 2 * 3840.0 / 520 * 10;  // mm, default T-section
    for (auto _ : state) {
        benchmark::DoNotOptimize(h0);
        CreepShrinkage(1, P, 25, h0, 50, 28, 7, 25550);
        benchmark::DoNotOptimize(P);
    }
}
BENCHMARK(BM_CreepShrinkage);

// The whole calculation a click asks for: Calculate, the development table, the check
// after finishes and the search for the reinforcement the limits need.
void CalculateWithAdditional(benchmark::State& state, const TUlaz& U) {
    TRezultat R;
    for (auto _ : state) {
        Calculate(U, R);
        TDodatno D = CalculateAdditional(U, R);
        benchmark::DoNotOptimize(D);
    }
}

TUlaz WithFinishes(TUlaz U) {
    U.tp = 60;
    return U;
}

// Passes as it is: no search.
BENCHMARK_CAPTURE(CalculateWithAdditional, DefaultCasePasses, WithFinishes(TUlaz{}));

// The 30/60 rectangle fails; the search finds the first passing step.
BENCHMARK_CAPTURE(CalculateWithAdditional, RectangleSearched, [] {
    TUlaz U = WithFinishes(TUlaz{});
    U.Presjek = false;
    return U;
}());

// No step up to 0.04 Ac passes: the search covers the whole range of 13 800 steps.
BENCHMARK_CAPTURE(CalculateWithAdditional, DefaultCaseUnreachable, [] {
    TUlaz U = WithFinishes(TUlaz{});
    U.granica = 2000;
    return U;
}());

}  // namespace
}  // namespace tesvan
