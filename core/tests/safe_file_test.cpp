#include "core/safe_file.h"

#include <signal.h>
#include <sys/resource.h>

#include <gtest/gtest.h>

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

TEST(WriteFileSafely, NamesTheFileAndTheReasonWhenTheFolderIsMissing) {
    test::TTempDir dir;
    const std::string error = ErrorOf(dir / "nema" / "a.tvn", "x");
    EXPECT_NE(error.find((dir / "nema" / "a.tvn").string()), std::string::npos) << error;
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
}

TEST(WriteFileSafely, LeavesWhatWasThereWhenTheRenameFails) {
    test::TTempDir dir;
    std::filesystem::create_directories(dir / "mapa" / "unutra");
    const std::string error = ErrorOf(dir / "mapa", "x");
    EXPECT_NE(error.find("mapa"), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::is_directory(dir / "mapa" / "unutra"));
    EXPECT_EQ(EntryCount(dir.Path()), 1u);  // no temporary file left behind
}

// Run in a child process: a file size limit makes the write fail half-way.
[[noreturn]] void WriteBeyondTheSizeLimit(const std::filesystem::path& file) {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{100, 100};
    setrlimit(RLIMIT_FSIZE, &limit);
    const std::string error = ErrorOf(file, std::string(10'000, 'n'));
    std::exit(error.find("File too large") != std::string::npos ? 0 : 1);
}

TEST(WriteFileSafely, KeepsTheOldFileWhenTheDiskFillsUp) {
    test::TTempDir dir;
    WriteFileSafely(dir / "a.tvn", "stari sadrzaj");
    EXPECT_EXIT(WriteBeyondTheSizeLimit(dir / "a.tvn"), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(test::ReadFileBytes(dir / "a.tvn"), "stari sadrzaj");
    EXPECT_EQ(EntryCount(dir.Path()), 1u);
}

}  // namespace
}  // namespace tesvan
