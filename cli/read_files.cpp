#include "cli/read_files.h"

#include <sys/stat.h>

#include <optional>

namespace tesvan {

namespace {

std::optional<std::pair<dev_t, ino_t>> Identity(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return std::pair(status.st_dev, status.st_ino);
}

}  // namespace

TReadFiles::TReadFiles(const std::vector<TInput>& inputs) {
    for (const TInput& input : inputs)
        if (input.Kind == TInputKind::File)
            if (const auto identity = Identity(input.File)) files_.insert(*identity);
}

bool TReadFiles::Contains(const std::string& path) const {
    const auto identity = Identity(path);
    return identity && files_.contains(*identity);
}

}  // namespace tesvan
