#include "docx/file_stream.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <utility>

namespace tesvan {

namespace {

std::runtime_error CannotCreate(const std::string& fileName, int error)
{
    return std::runtime_error("Cannot create file \"" + fileName + "\". " + std::strerror(error));
}

std::runtime_error StreamWriteError() { return std::runtime_error("Stream write error"); }

// A short name, so that a target name near the length limit still leaves room.
std::string TemporaryName(const std::string& target, unsigned attempt)
{
    const std::filesystem::path folder = std::filesystem::path(target).parent_path();
    const std::string name = ".tesvan-" + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
    return (folder / name).string();
}

}  // namespace

TFileStream::TFileStream(const std::string& fileName) : target_(fileName)
{
    static std::atomic<unsigned> attempts = 0;  // keeps names unique within the process
    do {
        temporary_ = TemporaryName(target_, attempts++);
        fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (fd_ < 0 && errno == EEXIST);
    if (fd_ < 0) throw CannotCreate(target_, errno);
}

TFileStream::~TFileStream()
{
    if (fd_ >= 0) ::close(fd_);
    if (!committed_) ::unlink(temporary_.c_str());
}

void TFileStream::Deliver(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) throw StreamWriteError();
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void TFileStream::Commit()
{
    Flush();
    if (::fsync(fd_) != 0 || ::close(std::exchange(fd_, -1)) != 0) throw StreamWriteError();
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0) throw CannotCreate(target_, errno);
    committed_ = true;
}

}  // namespace tesvan
