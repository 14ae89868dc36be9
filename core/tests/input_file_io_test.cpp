#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>

#include "core/case_file.h"
#include "tests/support/test_files.h"

namespace tesvan {
namespace {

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
    const TLoadedCase read = ReadInputFile(dir / "greda.tvn");
    EXPECT_EQ(InputFileText(read.Case), InputFileText(U));
    EXPECT_TRUE(read.Fallbacks.empty());
}

TEST(ReadInputFile, NotesTheKeysThatFellBack) {
    test::TTempDir dir;
    test::WriteFileBytes(dir / "l.tvn", "[Ulaz]\r\nL=12 m\r\nG=20\r\n");
    const TLoadedCase read = ReadInputFile(dir / "l.tvn");
    EXPECT_EQ(read.Case.L, 8);
    EXPECT_EQ(read.Case.G, 20);
    ASSERT_EQ(read.Fallbacks.size(), 1u);
    EXPECT_EQ(FallbackText(read.Fallbacks[0]), "ključ L: \"12 m\" nije valjana vrijednost, uzeto je 8");
}

TEST(ReadInputFile, NamesTheFileThatCannotBeRead) {
    test::TTempDir dir;
    const std::string missing = ErrorOf(dir / "nema.tvn");
    EXPECT_EQ(missing,
              "Datoteku " + (dir / "nema.tvn").string() + " nije moguće pročitati: nema takve datoteke ili mape");
    test::WriteFileBytes(dir / "zatvoreno.tvn", "[Ulaz]\r\n");
    std::filesystem::permissions(dir / "zatvoreno.tvn", std::filesystem::perms::none);
    if (geteuid() != 0) {
        EXPECT_EQ(ErrorOf(dir / "zatvoreno.tvn"),
                  "Datoteku " + (dir / "zatvoreno.tvn").string() + " nije moguće pročitati: pristup nije dopušten");
    }
}

// Every kind of file that is no regular file is refused at once, before it is opened,
// so a FIFO without a writer cannot hang the reader.
TEST(ReadInputFile, RefusesWhatIsNoRegularFile) {
    test::TTempDir dir;
    std::filesystem::create_directory(dir / "mapa.tvn");
    ASSERT_EQ(mkfifo((dir / "cijev.tvn").c_str(), 0600), 0);
    const test::TBoundSocket socket(dir / "s.tvn");
    ASSERT_TRUE(socket.Bound());
    std::filesystem::create_symlink(dir / "cijev.tvn", dir / "veza.tvn");
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {dir / "mapa.tvn", "mapa"},           {dir / "cijev.tvn", "cijev (FIFO)"}, {dir / "veza.tvn", "cijev (FIFO)"},
        {dir / "s.tvn", "utičnica (socket)"}, {"/dev/zero", "znakovni uređaj"},    {"/dev/null", "znakovni uređaj"},
    };
    for (const auto& [file, kind] : cases)
        EXPECT_EQ(ErrorOf(file),
                  "Datoteku " + file.string() + " nije moguće pročitati: to je " + kind + ", a ne obična datoteka");
}

TEST(ReadInputFile, RefusesAFileWithoutTheSection) {
    test::TTempDir dir;
    std::string junk(100'000, '\0');
    for (std::size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>(i * 7919 % 251);
    test::WriteFileBytes(dir / "smece.tvn", junk);
    test::WriteFileBytes(dir / "prazno.tvn", "");
    for (const char* name : {"smece.tvn", "prazno.tvn"})
        EXPECT_EQ(ErrorOf(dir / name),
                  "Datoteka " + (dir / name).string() + " nije ulazna datoteka: nema odjeljka [Ulaz]");
}

// A file larger than an input-data file can be is refused as too large, whatever it holds,
// before it is read; one of the largest size is read whole.
TEST(ReadInputFile, RefusesAFileOverTheLimitAsTooLarge) {
    test::TTempDir dir;
    WriteSparse(dir / "velika.tvn", 100'000'000, "\r\n[Ulaz]\r\nbw=99\r\n");
    EXPECT_EQ(ErrorOf(dir / "velika.tvn"), TooLargeMessage((dir / "velika.tvn").string()));
    // Even with the section at its start: its keys after the limit would be lost unseen.
    const std::string head = "[Ulaz]\r\nbw=99\r\n";
    WriteSparse(dir / "pocetak.tvn", MaxInputFileBytes + 1, "");
    {
        std::fstream file(dir / "pocetak.tvn", std::ios::in | std::ios::out | std::ios::binary);
        file.write(head.data(), static_cast<std::streamsize>(head.size()));
    }
    EXPECT_EQ(ErrorOf(dir / "pocetak.tvn"), TooLargeMessage((dir / "pocetak.tvn").string()));
    WriteSparse(dir / "najveca.tvn", MaxInputFileBytes, "\r\n[Ulaz]\r\nbw=98\r\n");
    EXPECT_EQ(ReadInputFile(dir / "najveca.tvn").Case.bw, 98);
}

}  // namespace
}  // namespace tesvan
