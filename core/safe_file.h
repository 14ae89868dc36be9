// Replacing a file so that a failure never costs the old one.
#pragma once

#include <filesystem>
#include <string_view>

namespace tesvan {

// Writes `bytes` to a new file beside `file`, flushes it to the disk and renames it over
// `file` (TFileStream: a symbolic link is followed, an existing file keeps its permission
// bits, a target that is no regular file is refused). Until the rename the old file, if
// any, is untouched; after any failure it is as it was and the new file is removed. A new
// file gets the usual permissions (0666 less the umask). Throws std::runtime_error whose
// message (UTF-8) names `file` and gives the reason.
void WriteFileSafely(const std::filesystem::path& file, std::string_view bytes);

}  // namespace tesvan
