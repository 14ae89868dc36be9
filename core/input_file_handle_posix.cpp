// TInputFileHandle on POSIX systems.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "core/case_file.h"
#include "core/input_file_handle.h"
#include "base/file_stream.h"
#include "base/shown_text.h"
#include "base/system_reason.h"

namespace tesvan {

namespace {

std::runtime_error ErrnoReadError(const std::filesystem::path& file, int error) {
    return ReadError(file, ErrnoReason(error));
}

}  // namespace

TInputFileHandle::TInputFileHandle(const std::filesystem::path& file) : file_(file) {
    // Checked before opening, as opening a device may already do something; opened
    // without blocking and checked again, so that a FIFO put in its place cannot hang us.
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) throw ErrnoReadError(file, errno);
    if (!S_ISREG(status.st_mode)) throw ReadError(file, NotRegularFileReason(status.st_mode));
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
    if (!S_ISREG(status.st_mode)) throw ReadError(file_, NotRegularFileReason(status.st_mode));
    if (static_cast<std::uintmax_t>(status.st_size) > MaxInputFileBytes)
        throw std::runtime_error(TooLargeMessage(ShownText(file_.string())));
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
