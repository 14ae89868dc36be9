// The program's drawings: two cross-sections and the eleven statical systems,
// compiled into the program as PNG (for the report) and SVG (for the window).
#pragma once

#include <string>
#include <string_view>

namespace tesvan {

// Whole bytes of the named picture, empty when there is no such picture.
// "PNG_PRAV", "PNG_TPRES", "PNG_S1".."PNG_S11" give PNG bytes; "WPRES1" (rectangular
// section), "WPRES2" (T-section) and "WSTAT1".."WSTAT11" give the SVG of the same drawings.
std::string LoadResourceBytes(std::string_view name);

}  // namespace tesvan
