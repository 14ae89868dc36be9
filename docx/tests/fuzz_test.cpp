// Random bytes wherever the report hands the writer text: every part stays well-formed.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "docx/docx.h"
#include "docx/parts.h"
#include "docx/tests/archive_reader.h"
#include "tests/support/test_files.h"
#include "docx/tests/xml_check.h"

namespace tesvan {
namespace {

// Random bytes, weighted towards the characters the markup gives a meaning to.
std::string RandomMarkup(std::mt19937& random) {
    static const std::string special = "\\_^{}|&<>\"' \t\r\n";
    std::string out;
    const int length = static_cast<int>(random() % 40);
    for (int i = 0; i < length; ++i) {
        switch (random() % 4) {
            case 0: out += special[random() % special.size()]; break;
            case 1: out += random() % 2 ? "\\le" : "\\sup2"; break;
            default: out += static_cast<char>(random() % 256);
        }
    }
    return out;
}

TEST(Fuzz, RandomTextKeepsEveryPartWellFormed) {
    std::mt19937 random(20260114);
    for (int round = 0; round < 200; ++round) {
        TDocx doc;
        doc.Title = RandomMarkup(random);
        doc.AddBody(Heading1(RandomMarkup(random)));
        doc.AddBody(Heading2(RandomMarkup(random)));
        doc.AddBody(Heading3(RandomMarkup(random)));
        doc.AddBody(Paragraph(tesvan::Run(RandomMarkup(random)) + RunBold(RandomMarkup(random)) +
                              RunItalic(RandomMarkup(random)) + RunBoldColor(RandomMarkup(random), "C00000") +
                              Runs(RandomMarkup(random))));
        doc.AddBody(Table({RandomMarkup(random), RandomMarkup(random), RandomMarkup(random)}, {2.5, 3.0, 9.0}));
        doc.AddBody(ParagraphIndented(
            tesvan::Run(RandomMarkup(random)) +
            MathInline(MathVarSub(RandomMarkup(random), RandomMarkup(random)) + MathText(RandomMarkup(random)) +
                       MathFrac(MathVar(RandomMarkup(random)), MathNumberAuto(random() * 1e-9, random() % 5)))));
        doc.AddBody(MathParagraph(MathText(FormatNumberSci(static_cast<double>(random()) - 2e9, random() % 4))));

        ASSERT_TRUE(test::IsWellFormedXml(doc.DocumentXml(), "w:document")) << "round " << round;
        ASSERT_TRUE(test::IsWellFormedXml(CorePropertiesXml(doc.Title), "cp:coreProperties")) << "round " << round;
        ASSERT_TRUE(test::IsWellFormedXml(HeaderXml(doc.Title), "w:hdr")) << "round " << round;
    }
}

TEST(Fuzz, SavedPackageOfRandomTextReadsBack) {
    std::mt19937 random(1250);
    TDocx doc;
    doc.Title = RandomMarkup(random);
    for (int i = 0; i < 50; ++i) doc.AddBody(Paragraph(Runs(RandomMarkup(random))));
    test::TTempDir dir;
    doc.SaveToFile((dir / "fuzz.docx").string());
    const std::vector<test::TArchiveEntry> entries = test::ReadArchive((dir / "fuzz.docx").string());
    ASSERT_EQ(entries.size(), 8u);
    for (const test::TArchiveEntry& e : entries)
        EXPECT_TRUE(test::IsWellFormedXml(e.content, test::PartRoot(e.name))) << e.name;
}

}  // namespace
}  // namespace tesvan
