// Texts between the program (UTF-8) and Windows (UTF-16).
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace tesvan {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);
// A window's or control's text.
std::wstring TextOf(HWND window);

}  // namespace tesvan
