#include "core/safe_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>

namespace tesvan {

namespace {

std::runtime_error WriteError(const std::filesystem::path& file, int error) {
    return std::runtime_error("Datoteku " + file.string() + " nije moguce spremiti: " +
                              std::system_category().message(error));
}

// A hidden name beside the file, unique within this process; O_EXCL rules out the rest.
std::filesystem::path TemporaryName(const std::filesystem::path& file) {
    static std::atomic<unsigned> counter{0};
    const std::string name = file.filename().string().substr(0, 100);
    return file.parent_path() / ("." + name + "." + std::to_string(getpid()) + "." +
                                 std::to_string(counter++) + ".tmp");
}

void WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::system_category());
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

}  // namespace

void WriteFileSafely(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::path temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temporary = TemporaryName(file);
        fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt == 100)) throw WriteError(file, errno);
    }
    try {
        WriteAll(fd, bytes);
        if (fsync(fd) != 0) throw std::system_error(errno, std::system_category());
        const int closed = close(fd);
        fd = -1;
        if (closed != 0) throw std::system_error(errno, std::system_category());
        if (rename(temporary.c_str(), file.c_str()) != 0)
            throw std::system_error(errno, std::system_category());
    } catch (const std::system_error& error) {
        if (fd >= 0) close(fd);
        unlink(temporary.c_str());
        throw WriteError(file, error.code().value());
    }
}

}  // namespace tesvan
