// One of our PNG drawings (pictures/), decoded by the Windows Imaging Component and drawn
// scaled into a rectangle.
#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

namespace tesvan {

class TPngPicture {
public:
    // Empty when the bytes are no PNG the system can decode.
    explicit TPngPicture(std::string_view png);
    // As large as fits into `area` at its own proportions, centred on white.
    void Paint(HDC dc, const RECT& area) const;

private:
    std::vector<BYTE> pixels_;  // 32-bit BGRA, premultiplied, top row first
    UINT width_ = 0, height_ = 0;
};

}  // namespace tesvan
