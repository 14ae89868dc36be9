// The colours of a verdict, in one place: on the screen (the window and the page) and in
// print (the report, a darker pair that reads on paper).
#pragma once

#include <string_view>

namespace tesvan {

struct TColour {
    int Red, Green, Blue;  // 0..255
};

// Green when satisfied, red otherwise.
constexpr TColour ScreenVerdictColour(bool satisfies) { return satisfies ? TColour{0, 128, 0} : TColour{255, 0, 0}; }

// "RRGGBB" of the report's verdict lines.
constexpr std::string_view ReportVerdictColour(bool satisfies) { return satisfies ? "00803C" : "C00000"; }

}  // namespace tesvan
