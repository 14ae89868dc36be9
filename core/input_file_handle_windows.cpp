// TInputFileHandle on Windows: the C runtime's calls with UTF-16 names, in binary mode.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cerrno>
#include <algorithm>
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
    struct _stat64 status {};
    if (_wstat64(file.c_str(), &status) != 0) throw ErrnoReadError(file, errno);
    if (!S_ISREG(status.st_mode)) throw ReadError(file, NotRegularFileReason(status.st_mode));
    fd_ = _wopen(file.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (fd_ < 0) throw ErrnoReadError(file, errno);
    try {
        CheckOpenFile();
    } catch (...) {
        _close(fd_);
        throw;
    }
}

void TInputFileHandle::CheckOpenFile() {
    struct _stat64 status {};
    if (_fstat64(fd_, &status) != 0) throw ErrnoReadError(file_, errno);
    if (!S_ISREG(status.st_mode)) throw ReadError(file_, NotRegularFileReason(status.st_mode));
    if (static_cast<std::uintmax_t>(status.st_size) > MaxInputFileBytes)
        throw std::runtime_error(TooLargeMessage(ShownText(file_.string())));
}

TInputFileHandle::~TInputFileHandle() { _close(fd_); }

std::size_t TInputFileHandle::Read(char* buffer, std::size_t size) {
    const int got = _read(fd_, buffer, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
    if (got < 0) throw ErrnoReadError(file_, errno);
    return static_cast<std::size_t>(got);
}

}  // namespace tesvan
