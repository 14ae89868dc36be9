// The archive writer's inner steps, for WriteZip and its tests.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "base/stream.h"

namespace tesvan {

// The MS-DOS time and date every entry of one archive carries.
struct TDosStamp {
    std::uint16_t time = 0;  // hour * 2048 + minute * 32 + second / 2
    std::uint16_t date = 0;  // (year - 1980) * 512 + month * 32 + day
};

// Years outside 1980..2107, which the date field cannot hold, are taken as the nearer end.
TDosStamp DosStamp(const std::tm& local);

// One entry of an archive. Its content may come in pieces, written one after the
// other, so that large parts are never copied just to be joined.
struct TZipEntry {
    std::string_view name;
    std::vector<std::string_view> content;
};

// The CRC-32 register after the bytes, from a register that starts at FFFFFFFF.
std::uint32_t Crc32Update(std::uint32_t crc, std::string_view bytes);

// The whole archive onto a stream, flushed at the end, stamped with the given time or with
// the local time (in the page, the browser's clock and time zone).
void WriteZip(TStream& stream, const std::vector<TZipEntry>& entries, TDosStamp stamp);
void WriteZip(TStream& stream, const std::vector<TZipEntry>& entries);

// The archive into a file, stamped with the given time or with the local time.
void WriteZip(const std::string& fileName, const std::vector<TZipEntry>& entries, TDosStamp stamp);
void WriteZip(const std::string& fileName, const std::vector<TZipEntry>& entries);

}  // namespace tesvan
