#include "docx/zip.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>

#include "base/file_stream.h"
#include "docx/zip_internal.h"

namespace tesvan {

namespace {

constexpr std::uint32_t LocalHeaderSignature = 0x04034B50;
constexpr std::uint32_t CentralHeaderSignature = 0x02014B50;
constexpr std::uint32_t EndOfDirectorySignature = 0x06054B50;
constexpr std::uint16_t kVersion = 20;  // 2.0 on MS-DOS: made by and needed to extract
constexpr std::uint16_t Stored = 0;

using TCrcTable = std::array<std::uint32_t, 256>;

// Entry i: i shifted right eight times through the reflected polynomial EDB88320.
// Built by the compiler, so there is no first-use flag to race on.
constexpr TCrcTable MakeCrcTable() {
    TCrcTable table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320 ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

// Table k advances a byte through k further zero bytes, so that eight bytes take one
// step ("slicing by 8"): the same CRC as byte by byte, about four times as fast.
constexpr std::array<TCrcTable, 8> MakeSlicingTables() {
    std::array<TCrcTable, 8> tables{MakeCrcTable()};
    for (std::size_t k = 1; k < 8; ++k)
        for (std::size_t i = 0; i < 256; ++i)
            tables[k][i] = (tables[k - 1][i] >> 8) ^ tables[0][tables[k - 1][i] & 0xFF];
    return tables;
}

constexpr std::array<TCrcTable, 8> Crc = MakeSlicingTables();

std::uint32_t Byte(std::string_view bytes, std::size_t i) { return static_cast<unsigned char>(bytes[i]); }

std::uint32_t LittleEndian32(std::string_view bytes, std::size_t i) {
    return Byte(bytes, i) | Byte(bytes, i + 1) << 8 | Byte(bytes, i + 2) << 16 | Byte(bytes, i + 3) << 24;
}

// An entry's header fields, known before its content is written.
struct THeader {
    std::string_view name;
    std::uint32_t size;
    std::uint32_t crc;
    std::uint32_t offset;
};

// Fields the local and the central header share, from the method on.
void WriteCommonFields(TStream& s, const THeader& entry, TDosStamp stamp) {
    s.WriteWord(0);  // general-purpose flags
    s.WriteWord(Stored);
    s.WriteWord(stamp.time);
    s.WriteWord(stamp.date);
    s.WriteDWord(entry.crc);
    s.WriteDWord(entry.size);  // compressed
    s.WriteDWord(entry.size);  // uncompressed
    s.WriteWord(static_cast<std::uint16_t>(entry.name.size()));
    s.WriteWord(0);  // extra field length
}

void WriteLocalHeader(TStream& s, const THeader& entry, TDosStamp stamp) {
    s.WriteDWord(LocalHeaderSignature);
    s.WriteWord(kVersion);
    WriteCommonFields(s, entry, stamp);
    s.WriteBytes(entry.name);
}

void WriteCentralHeader(TStream& s, const THeader& entry, TDosStamp stamp) {
    s.WriteDWord(CentralHeaderSignature);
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

void WriteEndOfDirectory(TStream& s, std::uint16_t entries, std::uint32_t size, std::uint32_t offset) {
    s.WriteDWord(EndOfDirectorySignature);
    s.WriteWord(0);  // this disk
    s.WriteWord(0);  // disk where the directory starts
    s.WriteWord(entries);
    s.WriteWord(entries);
    s.WriteDWord(size);
    s.WriteDWord(offset);
    s.WriteWord(0);  // comment length
}

TDosStamp LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DosStamp(local);
}

}  // namespace

std::uint32_t Crc32Update(std::uint32_t crc, std::string_view bytes) {
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        const std::uint32_t low = crc ^ LittleEndian32(bytes, i);
        const std::uint32_t high = LittleEndian32(bytes, i + 4);
        crc = Crc[7][low & 0xFF] ^ Crc[6][(low >> 8) & 0xFF] ^ Crc[5][(low >> 16) & 0xFF] ^ Crc[4][low >> 24] ^
              Crc[3][high & 0xFF] ^ Crc[2][(high >> 8) & 0xFF] ^ Crc[1][(high >> 16) & 0xFF] ^ Crc[0][high >> 24];
    }
    for (; i < bytes.size(); ++i) crc = Crc[0][(crc ^ Byte(bytes, i)) & 0xFF] ^ (crc >> 8);
    return crc;
}

std::uint32_t Crc32(std::string_view bytes) { return ~Crc32Update(0xFFFFFFFF, bytes); }

TDosStamp DosStamp(const std::tm& local) {
    const int year = std::clamp(local.tm_year + 1900, 1980, 2107);
    return {static_cast<std::uint16_t>(local.tm_hour * 2048 + local.tm_min * 32 + local.tm_sec / 2),
            static_cast<std::uint16_t>((year - 1980) * 512 + (local.tm_mon + 1) * 32 + local.tm_mday)};
}

void WriteZip(TStream& stream, const std::vector<TZipEntry>& entries, TDosStamp stamp) {
    std::vector<THeader> headers;
    headers.reserve(entries.size());
    for (const TZipEntry& entry : entries) {
        THeader header{entry.name, 0, 0xFFFFFFFF, static_cast<std::uint32_t>(stream.Position())};
        for (std::string_view piece : entry.content) {
            header.size += static_cast<std::uint32_t>(piece.size());
            header.crc = Crc32Update(header.crc, piece);
        }
        header.crc = ~header.crc;
        headers.push_back(header);
        WriteLocalHeader(stream, header, stamp);
        for (std::string_view piece : entry.content) stream.WriteBytes(piece);
    }
    const auto directoryOffset = static_cast<std::uint32_t>(stream.Position());
    for (const THeader& header : headers) WriteCentralHeader(stream, header, stamp);
    const auto directorySize = static_cast<std::uint32_t>(stream.Position() - directoryOffset);
    WriteEndOfDirectory(stream, static_cast<std::uint16_t>(headers.size()), directorySize, directoryOffset);
    stream.Flush();
}

void WriteZip(TStream& stream, const std::vector<TZipEntry>& entries) { WriteZip(stream, entries, LocalNow()); }

void WriteZip(const std::string& fileName, const std::vector<TZipEntry>& entries, TDosStamp stamp) {
    TFileStream file(fileName);
    WriteZip(file, entries, stamp);
    file.Commit();
}

void WriteZip(const std::string& fileName, const std::vector<TZipEntry>& entries) {
    WriteZip(fileName, entries, LocalNow());
}

void WriteZip(const std::string& fileName, const std::vector<std::string>& names,
              const std::vector<std::string>& contents) {
    if (names.size() != contents.size()) throw std::invalid_argument("WriteZip: names and contents differ in count");
    std::vector<TZipEntry> entries;
    entries.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) entries.push_back({names[i], {contents[i]}});
    WriteZip(fileName, entries);
}

}  // namespace tesvan
