#include "base/file_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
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

// As many links as the system itself follows in one name.
constexpr int MaxLinks = 40;

std::runtime_error SaveError(const std::string& name, const std::string& reason)
{
    return std::runtime_error("Datoteku " + name + " nije moguce spremiti: " + reason);
}

std::string Folder(const std::string& file)
{
    const std::string folder = std::filesystem::path(file).parent_path().string();
    return folder.empty() ? "." : folder;
}

// A short name, so that a target name near the length limit still leaves room.
std::string TemporaryName(const std::string& target, unsigned attempt)
{
    const std::string name = ".tesvan-" + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
    return (std::filesystem::path(Folder(target)) / name).string();
}

// The file the name leads to once the symbolic links of its last part are followed.
std::string FollowLinks(const std::string& name, const std::string& shownName)
{
    std::string path = name;
    for (int links = 0;; ++links) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
        if (links == MaxLinks) throw SaveError(shownName, std::strerror(ELOOP));
        std::string link(static_cast<std::size_t>(status.st_size) + 1, '\0');
        const ssize_t length = ::readlink(path.c_str(), link.data(), link.size());
        if (length < 0) throw SaveError(shownName, std::strerror(errno));
        link.resize(static_cast<std::size_t>(length));
        path = link.starts_with('/') ? link : (std::filesystem::path(Folder(path)) / link).string();
    }
}

}  // namespace

std::string NotRegularFileReason(unsigned mode)
{
    const char* kind = S_ISDIR(mode)    ? "mapa"
                       : S_ISFIFO(mode) ? "cijev (FIFO)"
                       : S_ISCHR(mode)  ? "znakovni uredaj"
                       : S_ISBLK(mode)  ? "blokovni uredaj"
                       : S_ISSOCK(mode) ? "uticnica (socket)"
                                        : "posebna datoteka";
    return std::string("to je ") + kind + ", a ne obicna datoteka";
}

TFileStream::TFileStream(const std::string& fileName) : name_(fileName), target_(FollowLinks(fileName, fileName))
{
    struct stat old {};
    const bool exists = ::stat(target_.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) Fail(errno);
    if (exists && !S_ISREG(old.st_mode)) throw SaveError(name_, NotRegularFileReason(old.st_mode));
    if (exists && ::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) Fail(errno);

    static std::atomic<unsigned> attempts = 0;  // keeps names unique within the process
    do {
        temporary_ = TemporaryName(target_, attempts++);
        fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (fd_ < 0 && errno == EEXIST);
    if (fd_ < 0) {
        const int error = errno;
        struct stat folder {};
        // Some file systems (/proc, /sys) say "no such file" for a name they will not create.
        if (error == ENOENT && ::stat(Folder(target_).c_str(), &folder) == 0 && S_ISDIR(folder.st_mode))
            throw SaveError(name_, "mapa " + Folder(target_) + " ne prima nove datoteke");
        Fail(error);
    }
    if (exists && ::fchmod(fd_, old.st_mode & 07777) != 0) {
        const int error = errno;  // the destructor does not run for a constructor that throws
        ::close(fd_);
        ::unlink(temporary_.c_str());
        Fail(error);
    }
}

TFileStream::~TFileStream()
{
    if (fd_ >= 0) ::close(fd_);
    if (!committed_ && !temporary_.empty()) ::unlink(temporary_.c_str());
}

void TFileStream::Fail(int error) const { throw SaveError(name_, std::strerror(error)); }

void TFileStream::Deliver(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) Fail(errno);
        if (written == 0) Fail(ENOSPC);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void TFileStream::Commit()
{
    Flush();
    if (::fsync(fd_) != 0) Fail(errno);
    if (::close(std::exchange(fd_, -1)) != 0) Fail(errno);
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0) Fail(errno);
    committed_ = true;
}

}  // namespace tesvan
