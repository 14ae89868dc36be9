// Real tesvan-cli processes ended by a signal while they save a report: the target is the
// old file or the whole new one, and nothing else is ever left in its folder.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "run_cli.h"
#include "tests/support/test_files.h"

extern char** environ;

namespace tesvan {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

pid_t Spawn(const std::vector<std::string>& args) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// A whole .docx: a zip whose end record is in its last bytes.
bool WholeZip(const std::string& bytes) {
    return bytes.starts_with("PK\x03\x04") && bytes.size() >= 22 &&
           bytes.find("PK\x05\x06", bytes.size() - 22) != std::string::npos;
}

struct TKillFigures {
    int runs = 0;
    int killedBySignal = 0;  // ended by the signal rather than finishing first
    int leftBehind = 0;      // runs after which the folder held anything but the target,
                             // apart from the instant's link below
    int instantLinks = 0;    // SIGKILL between the link and the rename left the link's name
    int notRemoved = 0;      // such a name that the next save did not remove
    int torn = 0;            // runs after which the target was neither old nor whole
    int replaced = 0;        // runs whose new report got in before the signal
};

// How long a whole save takes: the median of a few, so that one run slowed by the load of
// the machine does not put the signals after the end of most runs.
std::chrono::microseconds WholeRun(const std::vector<std::string>& args, const fs::path& target) {
    std::vector<std::chrono::microseconds> times;
    for (int i = 0; i < 5; ++i) {
        const Clock::time_point start = Clock::now();
        const pid_t pid = Spawn(args);
        int status = 0;
        waitpid(pid, &status, 0);
        times.push_back(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start));
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_TRUE(WholeZip(test::ReadFileBytes(target)));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The name the unnamed file of process pid is linked under before it replaces the target.
bool IsInstantLink(const std::string& name, pid_t pid) {
    const std::string prefix = ".tesvan-" + std::to_string(pid) + "-";
    return name.starts_with(prefix) && name.ends_with(".tmpl");
}

// `prefix`: what starts the program (empty, or a way of starting it without /proc).
TKillFigures KillDuringSaves(const std::vector<std::string>& prefix, const std::vector<int>& signals, int runs) {
    test::TTempDir dir;
    const fs::path target = dir / "r.docx";
    std::vector<std::string> args = prefix;
    for (const char* arg : {TESVAN_CLI, "--docx"}) args.push_back(arg);
    args.push_back(target.string());
    args.push_back("--default");

    // How long a whole run takes, so that the signals fall all over it.
    const std::chrono::microseconds whole = WholeRun(args, target);
    int status = 0;

    std::mt19937 random(20240521);
    std::uniform_int_distribution<long long> delay(0, whole.count() * 11 / 10);
    TKillFigures figures;
    for (int i = 0; i < runs; ++i) {
        test::WriteFileBytes(target, "stari");
        const pid_t pid = Spawn(args);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        const int signal = signals[static_cast<std::size_t>(i) % signals.size()];
        kill(pid, signal);
        waitpid(pid, &status, 0);
        ++figures.runs;
        if (WIFSIGNALED(status)) ++figures.killedBySignal;
        const std::string bytes = test::ReadFileBytes(target);
        if (bytes != "stari" && !WholeZip(bytes)) ++figures.torn;
        if (bytes != "stari") ++figures.replaced;
        bool left = false;
        for (const std::string& name : dir.Entries()) {
            if (name == "r.docx") continue;
            if (signal == SIGKILL && WIFSIGNALED(status) && IsInstantLink(name, pid)) {
                // A minute old, the name of a process that is gone: the next save removes it.
                ++figures.instantLinks;
                const timespec old[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 120, 0}};
                utimensat(AT_FDCWD, (dir / name).c_str(), old, AT_SYMLINK_NOFOLLOW);
                const pid_t next = Spawn(args);
                waitpid(next, &status, 0);
                if (fs::exists(dir / name)) ++figures.notRemoved;
            } else {
                left = true;
            }
            fs::remove(dir / name);
        }
        figures.leftBehind += left;
    }
    return figures;
}

void Print(const char* what, const TKillFigures& f) {
    std::printf(
        "%s: %d runs, %d ended by the signal, %d replaced before it, %d left files, %d links of a SIGKILL between "
        "link and rename (%d not removed by the next save), %d torn\n",
        what, f.runs, f.killedBySignal, f.replaced, f.leftBehind, f.instantLinks, f.notRemoved, f.torn);
}

// The file without a name: SIGINT and SIGTERM leave nothing, nor does SIGKILL while the
// file is written; a SIGKILL in the instant between linking the file under a temporary
// name and renaming it over the old report (no call replaces a file by an unnamed one)
// leaves that name, which the next save removes.
TEST(TesvanCliKill, LeavesNothingWhateverSignalEndsASave) {
    const TKillFigures f = KillDuringSaves({}, {SIGINT, SIGTERM, SIGKILL}, 90);
    Print("O_TMPFILE", f);
    EXPECT_EQ(f.leftBehind, 0);
    EXPECT_EQ(f.notRemoved, 0);
    EXPECT_EQ(f.torn, 0);
    EXPECT_GT(f.killedBySignal, f.runs / 3);  // the signals did fall within the runs
}

// Without /proc the file gets a name at once; SIGINT and SIGTERM still remove it.
TEST(TesvanCliKill, RemovesTheNamedTemporaryFileOnSigintAndSigterm) {
    if (geteuid() != 0 || std::system("unshare --mount true 2>/dev/null") != 0)
        GTEST_SKIP() << "a mount namespace without /proc needs root and unshare";
    const std::vector<std::string> withoutProc{"unshare", "--mount", "sh", "-c",
                                               "umount -l /proc && exec \"$0\" \"$@\""};
    const TKillFigures f = KillDuringSaves(withoutProc, {SIGINT, SIGTERM}, 60);
    Print("named", f);
    EXPECT_EQ(f.leftBehind, 0);
    EXPECT_EQ(f.torn, 0);
    EXPECT_GT(f.killedBySignal, f.runs / 3);
}

// ulimit -f in a shell leaves SIGXFSZ as it was, which would end the program in silence.
TEST(TesvanCliKill, SaysSoWhenAFileSizeLimitStopsTheSave) {
    test::TTempDir dir;
    const std::string target = (dir / "r.docx").string();
    test::WriteFileBytes(target, "stari");
    // 20 blocks of 512 bytes: far less than a report.
    const test::TProcessRun run =
        test::RunProcess({"sh", "-c", "ulimit -f 20 && exec \"$0\" \"$@\"", TESVAN_CLI, "--docx", target, "--default"});
    EXPECT_EQ(run.Status, 3);
    EXPECT_EQ(run.Err, "tesvan-cli: Datoteku " + target + " nije moguće spremiti: datoteka je prevelika\n");
    EXPECT_EQ(test::ReadFileBytes(target), "stari");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"r.docx"});
}

}  // namespace
}  // namespace tesvan
