#include <gtest/gtest.h>

#include "form/field_outlines.h"

namespace tesvan {
namespace {

// A refusal clears only its own kind, so the fallbacks of a loaded file stay marked.
TEST(FieldOutlines, KeepsEachKeysOutlineAndListsThemByKind) {
    TFieldOutlines outlines;
    outlines.Set("L", TOutline::Fallback);
    outlines.Set("beta", TOutline::Fallback);
    outlines.Set("h", TOutline::Error);
    EXPECT_EQ(outlines.Of("h"), TOutline::Error);
    EXPECT_EQ(outlines.Of("bw"), TOutline::None);
    EXPECT_EQ(outlines.Keys(TOutline::Fallback), (std::vector<std::string>{"L", "beta"}));
    EXPECT_EQ(outlines.Keys(), (std::vector<std::string>{"L", "beta", "h"}));
    outlines.Set("L", TOutline::None);
    outlines.Set("bw", TOutline::None);
    EXPECT_EQ(outlines.Keys(), (std::vector<std::string>{"beta", "h"}));
}

}  // namespace
}  // namespace tesvan
