// The archive writer's inner steps, for WriteZip and its tests.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "docx/stream.h"

namespace tesvan {

// The MS-DOS time and date every entry of one archive carries.
struct TDosStamp {
    std::uint16_t time = 0;  // hour * 2048 + minute * 32 + second / 2
    std::uint16_t date = 0;  // (year - 1980) * 512 + month * 32 + day
};

// Years outside 1980..2107, which the date field cannot hold, are taken as the nearer end.
TDosStamp DosStamp(const std::tm& local);

// The whole archive onto a stream, flushed at the end.
void WriteZip(TStream& stream, const std::vector<std::string>& names, const std::vector<std::string>& contents,
              TDosStamp stamp);

// WriteZip with a given stamp instead of the clock.
void WriteZip(const std::string& fileName, const std::vector<std::string>& names,
              const std::vector<std::string>& contents, TDosStamp stamp);

}  // namespace tesvan
