// Which fields are outlined, and how: the rule both windows draw (the page draws the same
// colours from its style sheet).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/verdict_colours.h"

namespace tesvan {

// None, the field a refused command names (solid red, until the next change), or a value
// that fell back to its default when a file was loaded (dashed orange, until edited).
enum class TOutline { None, Error, Fallback };

// The red of a refused field, also of its message; the orange of a fallback.
constexpr TColour OutlineColour(TOutline outline) {
    return outline == TOutline::Error ? TColour{0xD0, 0x00, 0x00} : TColour{0xD0, 0x70, 0x00};
}

class TFieldOutlines {
public:
    TOutline Of(std::string_view key) const;
    // None takes the key's outline away.
    void Set(std::string_view key, TOutline outline);
    // The keys outlined, all of them or those of one kind, in key order.
    std::vector<std::string> Keys(std::optional<TOutline> only = std::nullopt) const;

private:
    std::map<std::string, TOutline, std::less<>> outlines_;
};

}  // namespace tesvan
