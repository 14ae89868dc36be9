#include "docx/zip.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>

#include "docx/file_stream.h"
#include "docx/zip_internal.h"

namespace tesvan {

namespace {

constexpr std::uint32_t kLocalHeaderSignature = 0x04034B50;
constexpr std::uint32_t kCentralHeaderSignature = 0x02014B50;
constexpr std::uint32_t kEndOfDirectorySignature = 0x06054B50;
constexpr std::uint16_t kVersion = 20;  // 2.0 on MS-DOS: made by and needed to extract
constexpr std::uint16_t kStored = 0;

// Entry i: i shifted right eight times through the reflected polynomial EDB88320.
// Built by the compiler, so there is no first-use flag to race on.
constexpr std::array<std::uint32_t, 256> MakeCrcTable()
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320 ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = MakeCrcTable();

struct TEntry {
    const std::string& name;
    const std::string& content;
    std::uint32_t crc;
    std::uint32_t offset;
};

// Fields the local and the central header share, from the method on.
void WriteCommonFields(TStream& s, const TEntry& entry, TDosStamp stamp)
{
    s.WriteWord(0);  // general-purpose flags
    s.WriteWord(kStored);
    s.WriteWord(stamp.time);
    s.WriteWord(stamp.date);
    s.WriteDWord(entry.crc);
    s.WriteDWord(static_cast<std::uint32_t>(entry.content.size()));  // compressed
    s.WriteDWord(static_cast<std::uint32_t>(entry.content.size()));  // uncompressed
    s.WriteWord(static_cast<std::uint16_t>(entry.name.size()));
    s.WriteWord(0);  // extra field length
}

void WriteLocalHeader(TStream& s, const TEntry& entry, TDosStamp stamp)
{
    s.WriteDWord(kLocalHeaderSignature);
    s.WriteWord(kVersion);
    WriteCommonFields(s, entry, stamp);
    s.WriteBytes(entry.name);
}

void WriteCentralHeader(TStream& s, const TEntry& entry, TDosStamp stamp)
{
    s.WriteDWord(kCentralHeaderSignature);
    s.WriteWord(kVersion);  // made by
    s.WriteWord(kVersion);  // needed to extract
    WriteCommonFields(s, entry, stamp);
    s.WriteWord(0);   // file comment length
    s.WriteWord(0);   // disk number start
    s.WriteWord(0);   // internal attributes
    s.WriteDWord(0);  // external attributes
    s.WriteDWord(entry.offset);
    s.WriteBytes(entry.name);
}

void WriteEndOfDirectory(TStream& s, std::uint16_t entries, std::uint32_t size, std::uint32_t offset)
{
    s.WriteDWord(kEndOfDirectorySignature);
    s.WriteWord(0);  // this disk
    s.WriteWord(0);  // disk where the directory starts
    s.WriteWord(entries);
    s.WriteWord(entries);
    s.WriteDWord(size);
    s.WriteDWord(offset);
    s.WriteWord(0);  // comment length
}

TDosStamp LocalNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DosStamp(local);
}

}  // namespace

std::uint32_t Crc32(std::string_view bytes)
{
    std::uint32_t c = 0xFFFFFFFF;
    for (const char b : bytes) c = kCrcTable[(c ^ static_cast<unsigned char>(b)) & 0xFF] ^ (c >> 8);
    return ~c;
}

TDosStamp DosStamp(const std::tm& local)
{
    const int year = std::clamp(local.tm_year + 1900, 1980, 2107);
    return {static_cast<std::uint16_t>(local.tm_hour * 2048 + local.tm_min * 32 + local.tm_sec / 2),
            static_cast<std::uint16_t>((year - 1980) * 512 + (local.tm_mon + 1) * 32 + local.tm_mday)};
}

void WriteZip(TStream& stream, const std::vector<std::string>& names, const std::vector<std::string>& contents,
              TDosStamp stamp)
{
    if (names.size() != contents.size()) throw std::invalid_argument("WriteZip: names and contents differ in count");
    std::vector<TEntry> entries;
    entries.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        entries.push_back({names[i], contents[i], Crc32(contents[i]), static_cast<std::uint32_t>(stream.Position())});
        WriteLocalHeader(stream, entries.back(), stamp);
        stream.WriteBytes(contents[i]);
    }
    const auto directoryOffset = static_cast<std::uint32_t>(stream.Position());
    for (const TEntry& entry : entries) WriteCentralHeader(stream, entry, stamp);
    const auto directorySize = static_cast<std::uint32_t>(stream.Position() - directoryOffset);
    WriteEndOfDirectory(stream, static_cast<std::uint16_t>(entries.size()), directorySize, directoryOffset);
    stream.Flush();
}

void WriteZip(const std::string& fileName, const std::vector<std::string>& names,
              const std::vector<std::string>& contents, TDosStamp stamp)
{
    TFileStream file(fileName);
    WriteZip(file, names, contents, stamp);
    file.Commit();
}

void WriteZip(const std::string& fileName, const std::vector<std::string>& names,
              const std::vector<std::string>& contents)
{
    WriteZip(fileName, names, contents, LocalNow());
}

}  // namespace tesvan
