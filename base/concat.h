// Joining XML fragments: the one way every builder assembles its result.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tesvan {

// Concatenates the parts (strings, views or literals) with a single allocation.
template <class... Parts>
std::string Concat(const Parts&... parts) {
    const std::string_view views[] = {std::string_view(parts)...};
    std::size_t size = 0;
    for (std::string_view v : views) size += v.size();
    std::string out;
    out.reserve(size);
    for (std::string_view v : views) out.append(v);
    return out;
}

}  // namespace tesvan
