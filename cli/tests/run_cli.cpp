#include "run_cli.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/additional_lines.h"
#include "core/result_lines.h"
#include "tests/support/test_files.h"

extern char** environ;

namespace tesvan {

namespace {

// Sets the file size limit (and ignores SIGXFSZ, so that a write fails instead) until it
// goes; a program started meanwhile keeps both.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(unsigned long bytes) : active_(bytes > 0) {
        if (!active_) return;
        handler_ = signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~TFileSizeLimit() {
        if (!active_) return;
        setrlimit(RLIMIT_FSIZE, &previous_);
        signal(SIGXFSZ, handler_);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    bool active_;
    rlimit previous_{};
    void (*handler_)(int) = nullptr;
};

}  // namespace

TCliRun RunCli(const std::vector<std::string>& args, const std::string& stdoutFile, unsigned long fileSizeLimit) {
    test::TTempDir dir;
    const std::string out = stdoutFile.empty() ? (dir / "out").string() : stdoutFile;
    const std::string err = (dir / "err").string();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    std::vector<char*> argv{const_cast<char*>(TESVAN_CLI)};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    TCliRun run;
    pid_t pid = 0;
    int spawned = 0;
    {
        const TFileSizeLimit limit(fileSizeLimit);
        spawned = posix_spawn(&pid, TESVAN_CLI, &actions, nullptr, argv.data(), environ);
    }
    if (spawned == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        if (WIFEXITED(status)) run.Status = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    if (stdoutFile.empty()) run.Out = test::ReadFileBytes(out);
    run.Err = test::ReadFileBytes(err);
    return run;
}

std::string Fixture(const std::string& name) { return std::string(TESVAN_CLI_FIXTURES) + "/" + name; }

std::string ExpectedList(const TUlaz& U) {
    TRezultat R;
    Calculate(U, R);
    std::string text;
    for (const std::string& line : ResultLines(U, R, ".")) text += line + "\n";
    const TVerdict verdict = VerdictLines(R, ".");
    text += verdict.Line1 + "\n" + verdict.Line2 + "\n\n";
    const TDodatno D = CalculateAdditional(U, R);
    for (const std::string& line : AdditionalResultLines(U, D, ".")) text += line + "\n";
    if (const std::optional<TVerdict> finishes = FinishesVerdictLines(D, "."))
        text += finishes->Line1 + "\n" + finishes->Line2 + "\n";
    return text;
}

std::string DefaultList() {
    TUlaz U;
    SetDefaults(U);
    return ExpectedList(U);
}

}  // namespace tesvan
