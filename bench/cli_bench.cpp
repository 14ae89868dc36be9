// A whole `tesvan-cli --default` process: start, calculate, print, exit.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

extern char** environ;

namespace {

// The command line program is built beside the benchmarks: <build>/cli/tesvan-cli.
std::string CliPath() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "cli" / "tesvan-cli")
        .string();
}

// CPU seconds used so far by the waited-for child processes.
double ChildCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_CliDefaultProcess(benchmark::State& state) {
    const std::string cli = CliPath();
    char* argv[] = {const_cast<char*>(cli.c_str()), const_cast<char*>("--default"), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const double cpuBefore = ChildCpuSeconds();
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, cli.c_str(), &actions, nullptr, argv, environ) != 0) {
            state.SkipWithError(("cannot start " + cli).c_str());
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("tesvan-cli --default did not exit with 0");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    // The wall time includes waiting for a busy machine; this is the process's own work.
    state.counters["child_cpu_ms"] =
        benchmark::Counter((ChildCpuSeconds() - cpuBefore) * 1e3 / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_CliDefaultProcess)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
