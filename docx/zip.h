// A ZIP archive of stored (uncompressed) entries with CRC-32 and the DOS time stamp.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tesvan {

std::uint32_t Crc32(std::string_view bytes);

// Throws std::runtime_error with the user-facing message on failure.
void WriteZip(const std::string& fileName, const std::vector<std::string>& names,
              const std::vector<std::string>& contents);

}  // namespace tesvan
