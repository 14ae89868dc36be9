// How wide the window's two lists must be for every line of the default case to show whole
// in their fixed-pitch font, so that the columns can be shaped around them.
#pragma once

#include <windows.h>

namespace tesvan {

// The lists' font at `dpi`; the caller deletes it.
HFONT ListFont(UINT dpi);

struct TListWidths {
    int Results = 0;     // the results list, pixels at the dpi asked for
    int Additional = 0;  // the additional results' list
};
// The outer widths (text, margins, edges and the vertical scroll bar) at `dpi`.
TListWidths ListWidths(UINT dpi);

}  // namespace tesvan
