// Windows-1250, the code page of all report markup and of the input-data file.
// The one table of the program, used both ways.
#pragma once

#include <string>
#include <string_view>

namespace tesvan {

// Windows-1250 bytes to UTF-8; the five bytes the code page leaves undefined
// (81, 83, 88, 90, 98 hexadecimal) become "?". ASCII bytes, control bytes included,
// are copied unchanged.
std::string Cp1250ToUtf8(std::string_view text);

// UTF-8 to Windows-1250; a character the code page cannot hold, or a malformed UTF-8
// sequence, becomes "?".
std::string Utf8ToCp1250(std::string_view text);

// The UTF-8 text of one byte from 0x80 to 0xFF ("?" for the undefined ones).
std::string_view Cp1250Char(unsigned char byte);

}  // namespace tesvan
