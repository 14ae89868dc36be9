// TInputFileHandle on Windows: the C runtime's calls with UTF-16 names, in binary mode.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cerrno>
#include <algorithm>
#include <cstdint>

#include "core/input_file_handle.h"

namespace tesvan {

TInputFileHandle::TInputFileHandle(const std::filesystem::path& file) : file_(file) {
    struct _stat64 status {};
    if (_wstat64(file.c_str(), &status) != 0) throw ErrnoReadError(file, errno);
    CheckInputFileKind(file, status.st_mode);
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
    CheckOpenInputFile(file_, status.st_mode, static_cast<std::uintmax_t>(status.st_size));
}

TInputFileHandle::~TInputFileHandle() { _close(fd_); }

std::size_t TInputFileHandle::Read(char* buffer, std::size_t size) {
    const int got = _read(fd_, buffer, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
    if (got < 0) throw ErrnoReadError(file_, errno);
    return static_cast<std::size_t>(got);
}

}  // namespace tesvan
