// The outline of a field, drawn over its control's border: solid red around the field a
// refused command names, dashed orange around a value that fell back to its default when a
// file was loaded (the other front ends' colours).
#pragma once

#include <windows.h>

#include "form/field_outlines.h"

namespace tesvan {

// Outlines `control` (an edit, a list or a radio button) until told otherwise.
void SetOutline(HWND control, TOutline outline);

}  // namespace tesvan
