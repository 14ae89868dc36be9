// The window: created and shown, one "Proračun" click, resident memory of the running
// window. Runs without a display on Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include <QApplication>
#include <QPushButton>

#include "app/window/form_glavna.h"

namespace {

using tesvan::TFormGlavna;

// The one application object of the process, set up as the program does.
QApplication& Application() {
    static int argc = 1;
    static char name[] = "app_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* application = [] {
        if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
            qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* app = new QApplication(argc, argv);
        tesvan::SetupApplication();
        return app;
    }();
    return *application;
}

std::unique_ptr<TFormGlavna> ShownWindow() {
    auto form = std::make_unique<TFormGlavna>();
    form->show();
    QApplication::processEvents();
    return form;
}

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// The first window of the process pays for fonts, style and pictures: what the user waits for.
void BM_FirstWindowCreatedAndShown(benchmark::State& state) {
    Application();
    static double firstMs = -1;
    if (firstMs < 0) {
        const auto start = std::chrono::steady_clock::now();
        auto form = ShownWindow();
        firstMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    for (auto _ : state) benchmark::DoNotOptimize(firstMs);
    state.counters["first_ms"] = firstMs;
}
BENCHMARK(BM_FirstWindowCreatedAndShown)->Iterations(1);

void BM_WindowCreatedAndShown(benchmark::State& state) {
    Application();
    for (auto _ : state) {
        auto form = ShownWindow();
        benchmark::DoNotOptimize(form.get());
    }
}
BENCHMARK(BM_WindowCreatedAndShown)->Unit(benchmark::kMillisecond);

// From the click to the list, the verdict and the creep edits updated and painted.
void BM_ProracunClick(benchmark::State& state) {
    Application();
    auto form = ShownWindow();
    auto* button = form->findChild<QPushButton*>(QStringLiteral("btnProracun"));
    for (auto _ : state) {
        button->click();
        QApplication::processEvents();
    }
    if (!form->HasResult()) state.SkipWithError("the default case did not calculate");
}
BENCHMARK(BM_ProracunClick)->Unit(benchmark::kMicrosecond);

// The same without painting: the handler alone.
void BM_ProracunHandler(benchmark::State& state) {
    Application();
    auto form = ShownWindow();
    for (auto _ : state) form->btnProracunClick();
    QApplication::processEvents();
}
BENCHMARK(BM_ProracunHandler)->Unit(benchmark::kMicrosecond);

void BM_ResidentMemoryOfTheRunningWindow(benchmark::State& state) {
    Application();
    auto form = ShownWindow();
    form->findChild<QPushButton*>(QStringLiteral("btnProracun"))->click();
    QApplication::processEvents();
    double megabytes = 0;
    for (auto _ : state) benchmark::DoNotOptimize(megabytes = ResidentMegabytes());
    state.counters["VmRSS_MB"] = megabytes;
}
BENCHMARK(BM_ResidentMemoryOfTheRunningWindow)->Iterations(1);

}  // namespace
