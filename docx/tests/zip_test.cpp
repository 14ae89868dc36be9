#include <gtest/gtest.h>
#include <zlib.h>

#include <ctime>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/stream.h"
#include "tests/support/test_files.h"
#include "docx/zip.h"
#include "docx/zip_internal.h"

namespace tesvan {
namespace {

// Keeps every delivered byte and how many deliveries there were.
class TStringStream final : public TStream {
public:
    std::string bytes;
    int deliveries = 0;

private:
    void Deliver(std::string_view b) override {
        bytes += b;
        ++deliveries;
    }
};

std::string Le16(unsigned v) { return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }
std::string Le32(unsigned long v) { return Le16(v & 0xFFFF) + Le16((v >> 16) & 0xFFFF); }

TEST(Crc32, KnownValues) {
    EXPECT_EQ(Crc32(""), 0u);
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(Crc32("abc"), 0x352441C2u);
}

TEST(Crc32, AgreesWithZlib) {
    std::mt19937 random(1250);
    std::string bytes(5000, '\0');
    for (char& b : bytes) b = static_cast<char>(random());
    // Lengths and starts around the eight-byte steps.
    for (std::size_t start : {0, 1, 3, 7})
        for (std::size_t length : {1, 2, 7, 8, 9, 15, 16, 17, 255, 256, 4097}) {
            const std::string_view piece = std::string_view(bytes).substr(start, length);
            EXPECT_EQ(Crc32(piece), ::crc32(0, reinterpret_cast<const Bytef*>(piece.data()), piece.size()))
                << start << "+" << length;
        }
}

std::tm Moment(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

TEST(DosStamp, TimeAndDate) {
    const struct {
        std::tm moment;
        unsigned time;
        unsigned date;
    } cases[] = {
        {Moment(2026, 12, 14, 14, 3, 59), 28797, 23950},
        {Moment(1980, 1, 1, 0, 0, 0), 0, 33},
        {Moment(2107, 12, 31, 23, 59, 58), 23 * 2048 + 59 * 32 + 29, 127 * 512 + 12 * 32 + 31},
        // The date field cannot hold these years.
        {Moment(1970, 6, 15, 12, 0, 1), 12 * 2048, 6 * 32 + 15},
        {Moment(2200, 6, 15, 12, 0, 1), 12 * 2048, 127 * 512 + 6 * 32 + 15},
    };
    for (const auto& c : cases) {
        const TDosStamp stamp = DosStamp(c.moment);
        EXPECT_EQ(stamp.time, c.time);
        EXPECT_EQ(stamp.date, c.date);
    }
}

TEST(TStream, LittleEndianNumbersAndPosition) {
    TStringStream s;
    s.WriteWord(0x1234);
    s.WriteDWord(0x89ABCDEF);
    s.WriteBytes("");
    s.WriteBytes("xy");
    EXPECT_EQ(s.Position(), 8u);
    EXPECT_EQ(s.deliveries, 0);  // still buffered
    s.Flush();
    EXPECT_EQ(s.bytes, std::string("\x34\x12\xEF\xCD\xAB\x89xy"));
}

TEST(TStream, LargeWritesPassStraightThroughInOrder) {
    TStringStream s;
    const std::string big(200000, 'b');
    s.WriteBytes("head");
    s.WriteBytes(big);
    s.WriteBytes(std::string(70000, 'c'));
    s.WriteBytes("tail");
    s.Flush();
    EXPECT_EQ(s.bytes, "head" + big + std::string(70000, 'c') + "tail");
    EXPECT_EQ(s.Position(), s.bytes.size());
}

TEST(WriteZip, TwoEntriesLaidOutByteForByte) {
    const TDosStamp stamp{28797, 23950};
    TStringStream s;
    WriteZip(s, {{"a.txt", {"abc"}}, {"b.txt", {}}}, stamp);
    const std::string time = Le16(28797) + Le16(23950);
    const std::string expected =
        // local headers, each followed by name and content
        Le32(0x04034B50) + Le16(20) + Le16(0) + Le16(0) + time + Le32(0x352441C2) + Le32(3) + Le32(3) + Le16(5) +
        Le16(0) + "a.txt" + "abc" + Le32(0x04034B50) + Le16(20) + Le16(0) + Le16(0) + time + Le32(0) + Le32(0) +
        Le32(0) + Le16(5) + Le16(0) + "b.txt" +
        // central directory at 73
        Le32(0x02014B50) + Le16(20) + Le16(20) + Le16(0) + Le16(0) + time + Le32(0x352441C2) + Le32(3) + Le32(3) +
        Le16(5) + Le16(0) + Le16(0) + Le16(0) + Le16(0) + Le32(0) + Le32(0) + "a.txt" + Le32(0x02014B50) + Le16(20) +
        Le16(20) + Le16(0) + Le16(0) + time + Le32(0) + Le32(0) + Le32(0) + Le16(5) + Le16(0) + Le16(0) + Le16(0) +
        Le16(0) + Le32(0) + Le32(38) + "b.txt" +
        // end record: 2 entries, 102 bytes at 73
        Le32(0x06054B50) + Le16(0) + Le16(0) + Le16(2) + Le16(2) + Le32(102) + Le32(73) + Le16(0);
    EXPECT_EQ(s.bytes.size(), 197u);
    EXPECT_EQ(s.bytes, expected);
}

TEST(WriteZip, NoEntriesIsTheEndRecordAlone) {
    TStringStream s;
    WriteZip(s, {}, TDosStamp{});
    EXPECT_EQ(s.bytes, Le32(0x06054B50) + std::string(18, '\0'));
}

TEST(WriteZip, ContentInPiecesIsWrittenAsOne) {
    const std::string big(100000, 'x');
    TStringStream whole;
    WriteZip(whole, {{"d.xml", {"<a>" + big + "</a>"}}, {"e", {""}}}, TDosStamp{1, 2});
    TStringStream pieces;
    WriteZip(pieces, {{"d.xml", {"<a>", "", big, "</a>"}}, {"e", {}}}, TDosStamp{1, 2});
    EXPECT_EQ(pieces.bytes, whole.bytes);
}

TEST(WriteZip, NamesAndContentsMustPairBeforeAnythingIsCreated) {
    test::TTempDir dir;
    EXPECT_THROW(WriteZip((dir / "t.zip").string(), {"a", "b"}, {"x"}), std::invalid_argument);
    EXPECT_TRUE(dir.Entries().empty());
}

// The clock is read once per archive; the stamp is that of the second before or after.
TEST(WriteZip, StampsEveryEntryWithTheLocalTime) {
    test::TTempDir dir;
    const auto now = [] {
        const std::time_t t = std::time(nullptr);
        std::tm local{};
        localtime_r(&t, &local);
        return DosStamp(local);
    };
    const TDosStamp before = now();
    WriteZip((dir / "t.zip").string(), {"a", "b", "c"}, {"1", "2", "3"});
    const TDosStamp after = now();
    const std::string bytes = test::ReadFileBytes(dir / "t.zip");
    for (std::size_t local : {10u, 10u + 32, 10u + 64}) {
        const std::string stamp = bytes.substr(local, 4);
        EXPECT_TRUE(stamp == Le16(before.time) + Le16(before.date) || stamp == Le16(after.time) + Le16(after.date));
        EXPECT_EQ(stamp, bytes.substr(10, 4));
    }
}

}  // namespace
}  // namespace tesvan
