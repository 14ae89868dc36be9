#include <sys/stat.h>

#include "cli/file_identity.h"

namespace tesvan {

std::optional<TFileIdentity> FileIdentity(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return TFileIdentity(status.st_dev, status.st_ino);
}

}  // namespace tesvan
