// Reading an archive back with libzip, an independent ZIP reader.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tesvan::test {

struct TArchiveEntry {
    std::string name;
    std::string content;       // read through libzip, which checks the CRC
    std::uint16_t method = 0;  // compression method
    std::uint32_t crc = 0;     // as stored
};

// Every entry in archive order; fails the current test when libzip cannot open the
// archive or read an entry.
std::vector<TArchiveEntry> ReadArchive(const std::string& path);

}  // namespace tesvan::test
