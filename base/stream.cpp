#include "base/stream.h"

#include <utility>

namespace tesvan {

void TStream::WriteWord(std::uint16_t value) {
    const char bytes[] = {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
    WriteBytes({bytes, sizeof bytes});
}

void TStream::WriteDWord(std::uint32_t value) {
    WriteWord(static_cast<std::uint16_t>(value & 0xFFFF));
    WriteWord(static_cast<std::uint16_t>(value >> 16));
}

void TStream::WriteBytes(std::string_view bytes) {
    position_ += bytes.size();
    if (buffer_.size() + bytes.size() <= Capacity) {
        buffer_ += bytes;
        return;
    }
    Flush();
    // Large contents go straight through instead of being copied into the buffer.
    if (bytes.size() >= Capacity)
        Deliver(bytes);
    else
        buffer_ = bytes;
}

void TStream::Flush() {
    if (buffer_.empty()) return;
    Deliver(buffer_);
    buffer_.clear();
}

std::string TStringStream::Take() {
    Flush();
    return std::exchange(bytes_, {});
}

}  // namespace tesvan
