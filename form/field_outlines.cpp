#include "form/field_outlines.h"

namespace tesvan {

TOutline TFieldOutlines::Of(std::string_view key) const {
    const auto found = outlines_.find(key);
    return found == outlines_.end() ? TOutline::None : found->second;
}

void TFieldOutlines::Set(std::string_view key, TOutline outline) {
    if (outline == TOutline::None) {
        if (const auto found = outlines_.find(key); found != outlines_.end()) outlines_.erase(found);
    } else {
        outlines_.insert_or_assign(std::string(key), outline);
    }
}

std::vector<std::string> TFieldOutlines::Keys(std::optional<TOutline> only) const {
    std::vector<std::string> keys;
    for (const auto& [key, outline] : outlines_)
        if (!only || outline == *only) keys.push_back(key);
    return keys;
}

}  // namespace tesvan
