// TInputFileHandle on POSIX systems.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "core/input_file_handle.h"

namespace tesvan {

TInputFileHandle::TInputFileHandle(const std::filesystem::path& file) : file_(file) {
    // Checked before opening, as opening a device may already do something; opened
    // without blocking and checked again, so that a FIFO put in its place cannot hang us.
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) throw ErrnoReadError(file, errno);
    CheckInputFileKind(file, status.st_mode);
    fd_ = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) throw ErrnoReadError(file, errno);
    try {
        CheckOpenFile();
    } catch (...) {
        close(fd_);
        throw;
    }
}

void TInputFileHandle::CheckOpenFile() {
    struct stat status {};
    if (fstat(fd_, &status) != 0) throw ErrnoReadError(file_, errno);
    CheckOpenInputFile(file_, status.st_mode, static_cast<std::uintmax_t>(status.st_size));
}

TInputFileHandle::~TInputFileHandle() { close(fd_); }

std::size_t TInputFileHandle::Read(char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t got = read(fd_, buffer, size);
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno != EINTR) throw ErrnoReadError(file_, errno);
    }
}

}  // namespace tesvan
