// The one sink every byte of an archive passes through.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tesvan {

// Buffers small writes, counts the position and hands the bytes on to Deliver.
// Numbers are written little-endian, as ZIP wants them.
class TStream {
public:
    virtual ~TStream() = default;

    void WriteWord(std::uint16_t value);
    void WriteDWord(std::uint32_t value);
    // Writes the bytes; nothing for an empty string.
    void WriteBytes(std::string_view bytes);
    // Hands every buffered byte on.
    void Flush();
    // Bytes written so far, from the start of the stream.
    std::uint64_t Position() const { return position_; }

protected:
    // Takes the bytes for good or throws std::runtime_error naming the file and the reason.
    virtual void Deliver(std::string_view bytes) = 0;

private:
    static constexpr std::size_t Capacity = 64 * 1024;
    std::string buffer_;
    std::uint64_t position_ = 0;
};

// Keeps the bytes in memory, for an archive that goes anywhere but to a file.
class TStringStream final : public TStream {
public:
    // Every byte written so far; the stream is empty afterwards.
    std::string Take();

private:
    void Deliver(std::string_view bytes) override { bytes_ += bytes; }
    std::string bytes_;
};

}  // namespace tesvan
