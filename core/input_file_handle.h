// An input-data file open for reading: the one part of ReadInputFile that speaks to the
// system, once for POSIX and once for Windows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace tesvan {

// "Datoteku <file> nije moguće pročitati: <reason>", the file's control bytes as \xNN.
std::runtime_error ReadError(const std::filesystem::path& file, const std::string& reason);
// ReadError with the Croatian reason of an errno value.
std::runtime_error ErrnoReadError(const std::filesystem::path& file, int error);
// Throws ReadError unless the mode (st_mode) is that of a regular file.
void CheckInputFileKind(const std::filesystem::path& file, unsigned mode);
// CheckInputFileKind, and TooLargeMessage for more than MaxInputFileBytes: what an open
// file must be before it is read.
void CheckOpenInputFile(const std::filesystem::path& file, unsigned mode, std::uintmax_t size);

class TInputFileHandle {
public:
    // Anything but a regular file (a folder, FIFO, device) is refused before it is opened,
    // and once more after, as something else may have been put in its place; so is a file
    // larger than MaxInputFileBytes (TooLargeMessage). Throws ReadError for these and for
    // what the system refuses, with the system's reason.
    explicit TInputFileHandle(const std::filesystem::path& file);
    ~TInputFileHandle();
    TInputFileHandle(const TInputFileHandle&) = delete;
    TInputFileHandle& operator=(const TInputFileHandle&) = delete;

    // Up to `size` bytes into `buffer`; 0 at the end of the file. Throws ReadError.
    std::size_t Read(char* buffer, std::size_t size);

private:
    void CheckOpenFile();

    std::filesystem::path file_;
    int fd_ = -1;
};

}  // namespace tesvan
