// Saved documents read back with independent readers: libzip for the archive, pugixml
// for every XML part.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "docx/docx.h"
#include "docx/tests/archive_reader.h"
#include "docx/tests/sample_document.h"
#include "tests/support/test_files.h"
#include "docx/tests/xml_check.h"

namespace tesvan {
namespace {

const std::vector<std::string> kFixedEntries = {
    "[Content_Types].xml", "_rels/.rels",      "docProps/core.xml", "word/document.xml",
    "word/_rels/document.xml.rels", "word/styles.xml", "word/header1.xml", "word/footer1.xml",
};


std::uint16_t Word(const std::string& bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}

std::uint32_t DWord(const std::string& bytes, std::size_t at) { return Word(bytes, at) | Word(bytes, at + 2) << 16; }

TEST(Package, SampleDocumentReadsBackEntryByEntry)
{
    test::TTempDir dir;
    const std::string path = (dir / "sample.docx").string();
    const TDocx doc = test::SampleDocument();
    doc.SaveToFile(path);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"sample.docx"});

    const std::vector<test::TArchiveEntry> entries = test::ReadArchive(path);
    std::vector<std::string> expectedNames = kFixedEntries;
    expectedNames.push_back("word/media/slika1.png");
    expectedNames.push_back("word/media/slika2.png");
    ASSERT_EQ(entries.size(), expectedNames.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const test::TArchiveEntry& e = entries[i];
        EXPECT_EQ(e.name, expectedNames[i]);
        EXPECT_EQ(e.method, 0) << e.name;  // stored
        EXPECT_EQ(e.crc, ::crc32(0, reinterpret_cast<const Bytef*>(e.content.data()), e.content.size())) << e.name;
        if (i < kFixedEntries.size()) {
            EXPECT_TRUE(test::IsWellFormedXml(e.content, test::PartRoot(e.name))) << e.name;
        }
    }
    EXPECT_EQ(entries[3].content, doc.DocumentXml());
    EXPECT_EQ(entries[5].content, StylesXml());
    EXPECT_EQ(entries[8].content, test::TestPng(40, 30, 0x1F, 0x38, 0x64));
    EXPECT_EQ(entries[9].content, test::TestPng(20, 20, 0xC0, 0x00, 0x00));
    EXPECT_NE(entries[2].content.find("<dc:title>Greda POZ 101 \u2013 dokaz progiba</dc:title>"), std::string::npos);
    EXPECT_NE(entries[4].content.find("Id=\"rIdImg2\""), std::string::npos);
}

// libzip does not show the flags; walk the headers by hand.
TEST(Package, EveryHeaderHasFlagsZeroAndOneStamp)
{
    test::TTempDir dir;
    test::SampleDocument().SaveToFile((dir / "s.docx").string());
    const std::string bytes = test::ReadFileBytes(dir / "s.docx");
    const std::size_t end = bytes.size() - 22;
    ASSERT_EQ(DWord(bytes, end), 0x06054B50u);
    const std::uint16_t count = Word(bytes, end + 10);
    std::size_t central = DWord(bytes, end + 16);
    EXPECT_EQ(count, 10);
    const std::uint32_t stamp = DWord(bytes, central + 12);
    for (int i = 0; i < count; ++i) {
        ASSERT_EQ(DWord(bytes, central), 0x02014B50u);
        EXPECT_EQ(Word(bytes, central + 8), 0);  // flags
        EXPECT_EQ(DWord(bytes, central + 12), stamp);
        const std::uint32_t local = DWord(bytes, central + 42);
        ASSERT_EQ(DWord(bytes, local), 0x04034B50u);
        EXPECT_EQ(Word(bytes, local + 6), 0);  // flags
        EXPECT_EQ(DWord(bytes, local + 10), stamp);
        central += 46 + Word(bytes, central + 28);
    }
    EXPECT_EQ(central, end);
}

TEST(Package, WithoutPicturesEightEntriesAndThreeRelationships)
{
    test::TTempDir dir;
    TDocx doc;
    doc.SaveToFile((dir / "empty.docx").string());
    const std::vector<test::TArchiveEntry> entries = test::ReadArchive((dir / "empty.docx").string());
    ASSERT_EQ(entries.size(), 8u);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].name, kFixedEntries[i]);
        EXPECT_TRUE(test::IsWellFormedXml(entries[i].content, test::PartRoot(entries[i].name))) << entries[i].name;
    }
    EXPECT_EQ(entries[4].content.find("rIdImg"), std::string::npos);
    EXPECT_NE(entries[2].content.find("<dc:title></dc:title>"), std::string::npos);
    EXPECT_NE(entries[3].content.find("<w:body><w:sectPr>"), std::string::npos);
}

TEST(Package, SavingChangesNothingAndReplacesAnOldDocument)
{
    test::TTempDir dir;
    const std::string path = (dir / "r.docx").string();
    test::WriteFileBytes(path, "an older report");
    const TDocx doc = test::SampleDocument();
    const std::string before = doc.DocumentXml();
    doc.SaveToFile(path);
    doc.SaveToFile(path);
    EXPECT_EQ(doc.DocumentXml(), before);
    EXPECT_EQ(test::ReadArchive(path).size(), 10u);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"r.docx"});
}

TEST(Package, RelativeFileNameIsInTheWorkingFolder)
{
    test::TTempDir dir;
    const std::string previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    TDocx().SaveToFile("relative.docx");
    std::filesystem::current_path(previous);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"relative.docx"});
}

}  // namespace
}  // namespace tesvan
