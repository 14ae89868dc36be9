// An input-data file open for reading: the one part of ReadInputFile that speaks to the
// system, once for POSIX and once for Windows.
#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace tesvan {

// "Datoteku <file> nije moguće pročitati: <reason>", the file's control bytes as \xNN.
std::runtime_error ReadError(const std::filesystem::path& file, const std::string& reason);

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
