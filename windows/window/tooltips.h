// The tips shown when the pointer rests on a control: the fields' hints, the buttons' keys.
#pragma once

#include <windows.h>

#include <string>

namespace tesvan {

// A tooltip control for the children of `parent`.
HWND CreateTooltips(HWND parent);
// `control`'s tip in `tooltips` is `text` from now on; none when it is empty.
void SetTooltip(HWND tooltips, HWND control, const std::wstring& text);

}  // namespace tesvan
