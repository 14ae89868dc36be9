#include "core/safe_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "base/file_stream.h"
#include "tests/support/small_file_system.h"
#include "tests/support/test_files.h"

namespace tesvan {
namespace {

std::size_t EntryCount(const std::filesystem::path& dir) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir), {}));
}

std::string ErrorOf(const std::filesystem::path& file, std::string_view bytes) {
    try {
        WriteFileSafely(file, bytes);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

TEST(WriteFileSafely, WritesANewFileAndReplacesAnOldOne) {
    test::TTempDir dir;
    WriteFileSafely(dir / "a.tvn", "prvi");
    EXPECT_EQ(test::ReadFileBytes(dir / "a.tvn"), "prvi");
    WriteFileSafely(dir / "a.tvn", std::string("drugi\0x", 7));
    EXPECT_EQ(test::ReadFileBytes(dir / "a.tvn"), std::string("drugi\0x", 7));
    EXPECT_EQ(EntryCount(dir.Path()), 1u);
    const auto permissions = std::filesystem::status(dir / "a.tvn").permissions();
    EXPECT_NE(permissions & std::filesystem::perms::owner_read, std::filesystem::perms::none);
}

std::string CannotSave(const std::filesystem::path& file, const std::string& reason) {
    return "Datoteku " + file.string() + " nije moguće spremiti: " + reason;
}

TEST(WriteFileSafely, NamesTheFileAndTheReasonWhenTheFolderIsMissing) {
    test::TTempDir dir;
    EXPECT_EQ(ErrorOf(dir / "nema" / "a.tvn", "x"), CannotSave(dir / "nema" / "a.tvn", "nema takve datoteke ili mape"));
}

std::filesystem::perms Permissions(const std::filesystem::path& file) {
    return std::filesystem::status(file).permissions();
}

// The target stays the kind of file it was: what is no regular file is refused and
// left alone; a link is followed and the file it leads to replaced with its permissions.
TEST(WriteFileSafely, RefusesTargetsThatAreNoRegularFiles) {
    test::TTempDir dir;
    std::filesystem::create_directories(dir / "mapa" / "unutra");
    ASSERT_EQ(mkfifo((dir / "cijev").c_str(), 0600), 0);
    std::filesystem::create_symlink("cijev", dir / "veza-na-cijev");
    // A device node of its own where the system allows one, else only the FIFO stands in.
    const bool device = mknod((dir / "uredaj").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    std::vector<std::pair<std::string, std::string>> cases{
        {"mapa", "mapa"}, {"cijev", "cijev (FIFO)"}, {"veza-na-cijev", "cijev (FIFO)"}};
    if (device) cases.push_back({"uredaj", "znakovni uređaj"});
    for (const auto& [name, kind] : cases)
        EXPECT_EQ(ErrorOf(dir / name, "x"), CannotSave(dir / name, "to je " + kind + ", a ne obična datoteka"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "mapa" / "unutra"));
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "cijev"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "veza-na-cijev"));
    EXPECT_TRUE(!device || std::filesystem::is_character_file(dir / "uredaj"));
    EXPECT_EQ(EntryCount(dir.Path()), device ? 4u : 3u);  // no temporary file left behind
    EXPECT_EQ(ErrorOf("/dev/null", "x"), CannotSave("/dev/null", "to je znakovni uređaj, a ne obična datoteka"));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

TEST(WriteFileSafely, FollowsALinkAndKeepsThePermissions) {
    test::TTempDir dir;
    std::filesystem::create_directory(dir / "pravo");
    test::WriteFileBytes(dir / "pravo" / "a.tvn", "staro");
    std::filesystem::permissions(dir / "pravo" / "a.tvn", std::filesystem::perms(0600));
    std::filesystem::create_symlink("pravo/a.tvn", dir / "veza.tvn");
    std::filesystem::create_symlink(dir / "veza.tvn", dir / "veza2.tvn");  // a link to a link
    WriteFileSafely(dir / "veza2.tvn", "novo");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "veza.tvn"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "veza2.tvn"));
    EXPECT_EQ(test::ReadFileBytes(dir / "pravo" / "a.tvn"), "novo");
    EXPECT_EQ(Permissions(dir / "pravo" / "a.tvn"), std::filesystem::perms(0600));
    EXPECT_EQ(EntryCount(dir / "pravo"), 1u);

    // A link to nothing yet: the file it names is made.
    std::filesystem::create_symlink("pravo/b.tvn", dir / "nova-veza.tvn");
    WriteFileSafely(dir / "nova-veza.tvn", "b");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "nova-veza.tvn"));
    EXPECT_EQ(test::ReadFileBytes(dir / "pravo" / "b.tvn"), "b");

    std::filesystem::create_symlink("krug", dir / "krug");
    EXPECT_EQ(ErrorOf(dir / "krug", "x"), CannotSave(dir / "krug", "previše razina simboličkih veza"));
}

TEST(WriteFileSafely, KeepsUnusualPermissionBits) {
    test::TTempDir dir;
    for (const unsigned mode : {0600u, 0640u, 0755u, 0604u}) {
        test::WriteFileBytes(dir / "a.tvn", "staro");
        std::filesystem::permissions(dir / "a.tvn", std::filesystem::perms(mode));
        WriteFileSafely(dir / "a.tvn", "novo");
        EXPECT_EQ(Permissions(dir / "a.tvn"), std::filesystem::perms(mode)) << std::oct << mode;
    }
}

// As a user without the right (the tests may run as root, whom the bits do not stop):
// the system's reason, not that of the temporary file beside it.
[[noreturn]] void WriteAsNobody(const std::filesystem::path& file) {
    if (geteuid() == 0 && setuid(65534) != 0) std::exit(2);
    const std::string error = ErrorOf(file, "x");
    std::exit(error == CannotSave(file, "pristup nije dopušten") ? 0 : 1);
}

TEST(WriteFileSafely, GivesTheRealReasonForFilesThatMayNotBeWritten) {
    EXPECT_EXIT(WriteAsNobody("/proc/version"), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(ErrorOf("/proc/version", "x"), geteuid() == 0
                                                 ? CannotSave("/proc/version", "mapa /proc ne prima nove datoteke")
                                                 : CannotSave("/proc/version", "pristup nije dopušten"));
}

// Run in a child process: a file size limit makes the write fail half-way. SIGXFSZ as a
// program gets it by default: the save itself must keep it from ending the process.
[[noreturn]] void WriteBeyondTheSizeLimit(const std::filesystem::path& file) {
    signal(SIGXFSZ, SIG_DFL);
    const rlimit limit{100, 100};
    setrlimit(RLIMIT_FSIZE, &limit);
    const std::string error = ErrorOf(file, std::string(10'000, 'n'));
    std::exit(error == CannotSave(file, "datoteka je prevelika") ? 0 : 1);
}

TEST(WriteFileSafely, KeepsTheOldFileWhenTheDiskFillsUp) {
    test::TTempDir dir;
    WriteFileSafely(dir / "a.tvn", "stari sadrzaj");
    EXPECT_EXIT(WriteBeyondTheSizeLimit(dir / "a.tvn"), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(test::ReadFileBytes(dir / "a.tvn"), "stari sadrzaj");
    EXPECT_EQ(EntryCount(dir.Path()), 1u);
}

// While the content is written the folder shows nothing new: a process killed now, even by
// SIGKILL, leaves no file. A small tmpfs where the tests may mount one, as tmpfs certainly
// has O_TMPFILE; the test folder's own file system otherwise.
TEST(TFileStream, WritesIntoAFileWithoutANameUntilCommit) {
    test::TSmallFileSystem disk(1 << 20);
    test::TTempDir plain;
    const std::filesystem::path folder = disk.Mounted() ? disk.Path() : plain.Path();
    test::WriteFileBytes(folder / "stari.tvn", "staro");
    for (const char* name : {"novi.tvn", "stari.tvn"}) {
        const std::size_t before = EntryCount(folder);
        TFileStream stream((folder / name).string());
        stream.WriteBytes(std::string(100'000, 'n'));
        stream.Flush();
        EXPECT_EQ(EntryCount(folder), before) << name;
        stream.Commit();
        EXPECT_EQ(test::ReadFileBytes(folder / name), std::string(100'000, 'n')) << name;
    }
    EXPECT_EQ(EntryCount(folder), 2u);
}

// What a process killed by SIGKILL between linking its file and renaming it left: a save
// into the folder removes it once it is a minute old and its process is gone, and nothing
// of a process that runs, nothing younger and nothing else.
TEST(TFileStream, RemovesTheStaleTemporariesOfAKilledProcess) {
    test::TTempDir dir;
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    ASSERT_GT(gone, 0);
    waitpid(gone, nullptr, 0);
    const std::string dead = std::to_string(gone), running = std::to_string(getppid());
    const auto make = [&dir](const std::string& name, time_t age) {
        test::WriteFileBytes(dir / name, "x");
        const timespec times[2] = {{0, UTIME_OMIT}, {time(nullptr) - age, 0}};
        utimensat(AT_FDCWD, (dir / name).c_str(), times, 0);
    };
    make(".tesvan-" + dead + "-0.tmpl", 120);
    make(".tesvan-" + dead + "-3.tmp", 120);
    make(".tesvan-" + dead + "-1.tmpl", 5);
    make(".tesvan-" + running + "-0.tmpl", 120);
    make(".tesvan-" + dead + "-0.tmplx", 120);
    make("tesvan-" + dead + "-0.tmpl", 120);
    WriteFileSafely(dir / "a.tvn", "novi");
    std::vector<std::string> kept{".tesvan-" + dead + "-0.tmplx", ".tesvan-" + dead + "-1.tmpl",
                                  ".tesvan-" + running + "-0.tmpl", "a.tvn", "tesvan-" + dead + "-0.tmpl"};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(dir.Entries(), kept);
}

// As root the replaced file keeps its owner and group, as an editor saving a file in place
// would; the set-group-ID bit survives the change of owner.
TEST(WriteFileSafely, KeepsTheOwnerWhereTheProcessMay) {
    if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    test::TTempDir dir;
    const std::filesystem::path file = dir / "a.tvn";
    for (const auto& [uid, gid] : {std::pair{65534u, 65534u}, std::pair{1u, 0u}, std::pair{0u, 0u}}) {
        test::WriteFileBytes(file, "staro");
        ASSERT_EQ(chown(file.c_str(), uid, gid), 0);
        ASSERT_EQ(chmod(file.c_str(), 02664), 0);
        WriteFileSafely(file, "novo");
        struct stat status {};
        ASSERT_EQ(stat(file.c_str(), &status), 0);
        EXPECT_EQ(status.st_uid, uid);
        EXPECT_EQ(status.st_gid, gid);
        EXPECT_EQ(status.st_mode & 07777, 02664u);
        EXPECT_EQ(test::ReadFileBytes(file), "novo");
    }
}

// As a user who may not create files in the folder: the message says it is the folder.
[[noreturn]] void WriteIntoAFolderAsNobody(const std::filesystem::path& folder) {
    if (geteuid() == 0 && setuid(65534) != 0) std::exit(2);
    const std::filesystem::path file = folder / "a.tvn";
    const std::string error = ErrorOf(file, "x");
    std::exit(
        error == CannotSave(file, "u mapu " + folder.string() + " nije moguće pisati (pristup nije dopušten)") ? 0 : 1);
}

TEST(WriteFileSafely, SaysWhenTheFolderMayNotBeWritten) {
    test::TTempDir dir;
    std::filesystem::create_directory(dir / "zatvoreno");
    std::filesystem::permissions(dir / "zatvoreno", std::filesystem::perms(0555));
    std::filesystem::permissions(dir.Path(), std::filesystem::perms(0755));
    EXPECT_EXIT(WriteIntoAFolderAsNobody(dir / "zatvoreno"), ::testing::ExitedWithCode(0), "");
}

// Control bytes of a name reach no terminal through the message.
TEST(WriteFileSafely, ShowsTheControlBytesOfANameEscaped) {
    test::TTempDir dir;
    const std::string name = (dir / "nema" / "a\x1B[2J\x07.tvn").string();
    const std::string shown = (dir / "nema" / "a\\x1B[2J\\x07.tvn").string();
    EXPECT_EQ(ErrorOf(name, "x"), CannotSave(shown, "nema takve datoteke ili mape"));
}

}  // namespace
}  // namespace tesvan
