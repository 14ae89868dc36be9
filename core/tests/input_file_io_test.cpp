#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>

#include "core/case_file.h"
#include "tests/support/test_files.h"

namespace tesvan {
namespace {

std::string DefaultText() {
    TUlaz U;
    SetDefaults(U);
    return InputFileText(U);
}

// A file of `size` bytes that takes no disk: a hole, then `tail`.
void WriteSparse(const std::filesystem::path& file, off_t size, std::string_view tail) {
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, size - static_cast<off_t>(tail.size())), 0);
    ASSERT_EQ(lseek(fd, 0, SEEK_END), size - static_cast<off_t>(tail.size()));
    ASSERT_EQ(write(fd, tail.data(), tail.size()), static_cast<ssize_t>(tail.size()));
    close(fd);
}

std::string ErrorOf(const std::filesystem::path& file) {
    try {
        ReadInputFile(file);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

TEST(ReadInputFile, ReadsWhatWriteInputFileWrote) {
    test::TTempDir dir;
    TUlaz U;
    SetDefaults(U);
    U.Naslov = "Greda \xE8";
    U.Sustav = 2;
    U.a = 3.5;
    WriteInputFile(dir / "greda.tvn", U);
    const TUlaz read = ReadInputFile(dir / "greda.tvn");
    EXPECT_EQ(InputFileText(read), InputFileText(U));
}

TEST(ReadInputFile, NamesTheFileThatCannotBeRead) {
    test::TTempDir dir;
    const std::string missing = ErrorOf(dir / "nema.tvn");
    EXPECT_NE(missing.find((dir / "nema.tvn").string()), std::string::npos) << missing;
    EXPECT_NE(missing.find("No such file or directory"), std::string::npos) << missing;

    std::filesystem::create_directory(dir / "mapa.tvn");
    const std::string folder = ErrorOf(dir / "mapa.tvn");
    EXPECT_NE(folder.find("mapa.tvn"), std::string::npos) << folder;
    EXPECT_NE(folder.find("Is a directory"), std::string::npos) << folder;
}

TEST(ReadInputFile, LoadsAnythingReadableThatIsNoInputFileAsTheDefaultCase) {
    test::TTempDir dir;
    std::string junk(100'000, '\0');
    for (std::size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>(i * 7919 % 251);
    test::WriteFileBytes(dir / "smece.tvn", junk);
    EXPECT_EQ(InputFileText(ReadInputFile(dir / "smece.tvn")), DefaultText());
    test::WriteFileBytes(dir / "prazno.tvn", "");
    EXPECT_EQ(InputFileText(ReadInputFile(dir / "prazno.tvn")), DefaultText());
}

TEST(ReadInputFile, ReadsOnlyTheFirstBytesOfAHugeFile) {
    test::TTempDir dir;
    // 100 MB of NUL bytes with a section at the end, beyond what is read.
    WriteSparse(dir / "velika.tvn", 100'000'000, "\r\n[Ulaz]\r\nbw=99\r\n");
    EXPECT_EQ(ReadInputFile(dir / "velika.tvn").bw, 30);
    // A section near the start of a huge file is found without reading the rest.
    const std::string head = "[Ulaz]\r\nbw=99\r\n[Kraj]\r\n";
    WriteSparse(dir / "pocetak.tvn", 100'000'000, "");
    {
        std::fstream file(dir / "pocetak.tvn", std::ios::in | std::ios::out | std::ios::binary);
        file.write(head.data(), static_cast<std::streamsize>(head.size()));
    }
    EXPECT_EQ(ReadInputFile(dir / "pocetak.tvn").bw, 99);
}

TEST(ReadInputFile, EndsOnAnEndlessDevice) {
    EXPECT_EQ(InputFileText(ReadInputFile("/dev/zero")), DefaultText());
}

}  // namespace
}  // namespace tesvan
