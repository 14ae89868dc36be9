// The program's one trimming rule (titles, numbers, file names).
#pragma once

#include <string_view>

namespace tesvan {

// text without the bytes 0..32 (blanks and control characters) at either end.
constexpr std::string_view Trim(std::string_view text) {
    auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace tesvan
