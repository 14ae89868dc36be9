#include <benchmark/benchmark.h>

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

}  // namespace
}  // namespace tesvan
