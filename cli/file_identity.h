// What a file is, whatever name leads to it: device and inode, or on Windows the volume's
// serial number and the file's index.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace tesvan {

using TFileIdentity = std::pair<std::uint64_t, std::uint64_t>;

// The identity of the file `path` leads to, links followed; nothing when there is none.
std::optional<TFileIdentity> FileIdentity(const std::string& path);

}  // namespace tesvan
