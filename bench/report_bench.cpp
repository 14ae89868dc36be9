#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "pictures/pictures.h"
#include "engine/proracun.h"
#include "report/report.h"

namespace tesvan {
namespace {

// The whole report of the default case, built and saved (the file is replaced each time).
void BM_WriteReportDefaultCase(benchmark::State& state) {
    const TUlaz U;
    TRezultat R;
    Calculate(U, R);
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("tesvan-report-bench-" + std::to_string(getpid()) + ".docx");
    for (auto _ : state) {
        std::filesystem::remove(file);
        WriteReport(U, R, file.string(), LoadResourceBytes);
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_WriteReportDefaultCase)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tesvan
