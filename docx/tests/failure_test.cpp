// A save that fails says why, leaves no temporary file and keeps the old document.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/system_reason.h"
#include "docx/docx.h"
#include "docx/tests/sample_document.h"
#include "tests/support/test_files.h"

namespace tesvan {
namespace {

// The message of the error SaveToFile throws; empty when it succeeds.
std::string SaveError(const TDocx& doc, const std::string& path) {
    try {
        doc.SaveToFile(path);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return {};
}

std::string CannotSave(const std::string& path, const std::string& reason) {
    return "Datoteku " + path + " nije moguće spremiti: " + reason;
}

std::string CannotSave(const std::string& path, int error) { return CannotSave(path, ErrnoReason(error)); }

TEST(SaveFailure, FolderThatDoesNotExist) {
    test::TTempDir dir;
    const std::string path = (dir / "missing/report.docx").string();
    EXPECT_EQ(SaveError(test::SampleDocument(), path), CannotSave(path, ENOENT));
    EXPECT_TRUE(dir.Entries().empty());
}

TEST(SaveFailure, FolderThatIsAFile) {
    test::TTempDir dir;
    test::WriteFileBytes(dir / "notes.txt", "x");
    const std::string path = (dir / "notes.txt/report.docx").string();
    EXPECT_EQ(SaveError(test::SampleDocument(), path), CannotSave(path, ENOTDIR));
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"notes.txt"});
    EXPECT_EQ(test::ReadFileBytes(dir / "notes.txt"), "x");
}

// Tests run as root, whom permission bits do not stop; these folders refuse even root.
TEST(SaveFailure, FoldersThatTakeNoNewFiles) {
    EXPECT_EQ(SaveError(test::SampleDocument(), "/proc/report.docx"),
              CannotSave("/proc/report.docx", "mapa /proc ne prima nove datoteke"));
    const std::string message = SaveError(test::SampleDocument(), "/sys/report.docx");
    const std::string prefix = CannotSave("/sys/report.docx", "");
    EXPECT_EQ(message.substr(0, prefix.size()), prefix);
    EXPECT_GT(message.size(), prefix.size()) << "no reason";
}

TEST(SaveFailure, TargetThatIsAFolderIsNotTouched) {
    test::TTempDir dir;
    std::filesystem::create_directory(dir / "report.docx");
    test::WriteFileBytes(dir / "report.docx/inside", "kept");
    const std::string path = (dir / "report.docx").string();
    EXPECT_EQ(SaveError(test::SampleDocument(), path), CannotSave(path, "to je mapa, a ne obična datoteka"));
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"report.docx"});
    EXPECT_EQ(test::ReadFileBytes(dir / "report.docx/inside"), "kept");
}

// A file size limit makes the system refuse writes halfway, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int);
};

TEST(SaveFailure, WriteThatFailsMidwayKeepsTheOldDocument) {
    test::TTempDir dir;
    const std::string path = (dir / "report.docx").string();
    test::SampleDocument().SaveToFile(path);
    const std::string old = test::ReadFileBytes(path);

    TDocx bigger = test::SampleDocument();
    bigger.AddBody(std::string(300000, ' '));
    const std::string before = bigger.DocumentXml();
    std::string message;
    {
        const FileSizeLimit limit(100000);
        message = SaveError(bigger, path);
    }
    EXPECT_EQ(message, CannotSave(path, EFBIG));
    EXPECT_EQ(test::ReadFileBytes(path), old);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"report.docx"});
    EXPECT_EQ(bigger.DocumentXml(), before);

    // The same object saves once the disk has room again.
    EXPECT_EQ(SaveError(bigger, path), "");
    EXPECT_GT(test::ReadFileBytes(path).size(), 300000u);
}

TEST(SaveFailure, WriteThatFailsInTheLastBytes) {
    test::TTempDir dir;
    const std::string path = (dir / "report.docx").string();
    const TDocx doc = test::SampleDocument();
    doc.SaveToFile(path);
    const std::string old = test::ReadFileBytes(path);
    test::WriteFileBytes(path, "old report");
    {
        // Everything but the end record fits.
        const FileSizeLimit limit(old.size() - 10);
        EXPECT_EQ(SaveError(doc, path), CannotSave(path, EFBIG));
    }
    EXPECT_EQ(test::ReadFileBytes(path), "old report");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"report.docx"});
}

}  // namespace
}  // namespace tesvan
