// Names and texts from outside (a title, a file name, a key's value) as a message shows them.
#pragma once

#include <string>
#include <string_view>

namespace tesvan {

// The text with every control byte (0..31, 127) as \xNN, so that a terminal or a dialog
// shown it acts on none (no escape sequence, no line break); the other bytes as they are.
std::string ShownText(std::string_view text);

}  // namespace tesvan
