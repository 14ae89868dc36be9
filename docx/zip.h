// A ZIP archive of stored (uncompressed) entries with CRC-32 and the DOS time stamp.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tesvan {

// The CRC-32 of ISO 3309 / ITU-T V.42 that ZIP prescribes; 0 for no bytes.
std::uint32_t Crc32(std::string_view bytes);

// Writes the archive of the entries (names and contents in the same order, ASCII
// names) stamped with the local time of the call, through TFileStream. On failure throws
// std::runtime_error with the user-facing message ("Datoteku <fileName> nije moguce
// spremiti: <reason>") and leaves fileName as it was.
void WriteZip(const std::string& fileName, const std::vector<std::string>& names,
              const std::vector<std::string>& contents);

}  // namespace tesvan
