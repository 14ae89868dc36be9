// The form as a document: unsaved changes, the window's title and the recently used files.
#include "form/form_session.h"

#include <gtest/gtest.h>

namespace tesvan {
namespace {

TEST(FormDocument, UnsavedUntilTheValuesAreSavedAgain) {
    const TFormValues fresh{{"L", "8"}, {"Naslov", "Greda"}};
    TFormDocument document(fresh);
    EXPECT_FALSE(document.Unsaved(fresh));
    EXPECT_EQ(document.FileName(), "");
    TFormValues changed = fresh;
    changed["L"] = "8.0";  // the same number, typed otherwise: the file would differ
    EXPECT_TRUE(document.Unsaved(changed));
    changed["L"] = "8";
    EXPECT_FALSE(document.Unsaved(changed));  // typed back: nothing to save
    changed["L"] = "9";
    document.Saved(changed, "greda.tvn");
    EXPECT_FALSE(document.Unsaved(changed));
    EXPECT_TRUE(document.Unsaved(fresh));
    EXPECT_EQ(document.FileName(), "greda.tvn");
}

// Computed creep: "Proračun" writes fi and epscs, which is no change of the user's.
TEST(FormDocument, ComputedCreepValuesAreNoChange) {
    const TFormValues computed{{"PuzanjeEN", "1"}, {"fi", "2.5"}, {"epscs", "0.0003"}};
    const TFormDocument document(computed);
    TFormValues now = computed;
    now["fi"] = "2.457";
    now["epscs"] = "0.0004";
    EXPECT_FALSE(document.Unsaved(now));
    now["PuzanjeEN"] = "0";
    EXPECT_TRUE(document.Unsaved(now));
}

TEST(WindowTitle, NamesTheFileAndMarksUnsavedChanges) {
    EXPECT_EQ(WindowTitle("", false), "Novi ulaz - Tesvan");
    EXPECT_EQ(WindowTitle("", true), "Novi ulaz * - Tesvan");
    EXPECT_EQ(WindowTitle("ploča.tvn", false), "ploča.tvn - Tesvan");
    EXPECT_EQ(WindowTitle("ploča.tvn", true), "ploča.tvn * - Tesvan");
}

TEST(RecentFiles, TheLatestFirstOnceAndFiveAtMost) {
    using L = std::vector<std::string>;
    struct Case {
        L before;
        std::string file;
        L after;
    };
    const Case cases[] = {
        {{}, "/a.tvn", {"/a.tvn"}},
        {{"/a.tvn", "/b.tvn"}, "/c.tvn", {"/c.tvn", "/a.tvn", "/b.tvn"}},
        {{"/a.tvn", "/b.tvn", "/c.tvn"}, "/b.tvn", {"/b.tvn", "/a.tvn", "/c.tvn"}},
        {{"/a.tvn", "/b.tvn", "/c.tvn", "/d.tvn", "/e.tvn"},
         "/f.tvn",
         {"/f.tvn", "/a.tvn", "/b.tvn", "/c.tvn", "/d.tvn"}},
        {{"/a.tvn", "/b.tvn", "/c.tvn", "/d.tvn", "/e.tvn"},
         "/e.tvn",
         {"/e.tvn", "/a.tvn", "/b.tvn", "/c.tvn", "/d.tvn"}},
        {{"/a.tvn"}, "", {"/a.tvn"}},
    };
    for (const Case& c : cases) EXPECT_EQ(WithRecentFile(c.before, c.file), c.after) << c.file;
}

TEST(RecentFiles, CaptionsNumberTheNamesWithoutTheirFolders) {
    EXPECT_EQ(RecentFileCaption(0, "/home/ana/Projekti/greda.tvn"), "&1 greda.tvn");
    EXPECT_EQ(RecentFileCaption(4, "ploča.tvn"), "&5 ploča.tvn");
    EXPECT_EQ(RecentFileCaption(1, "/x/A&B.tvn"), "&2 A&&B.tvn");
}

}  // namespace
}  // namespace tesvan
