// The input-data files a run reads, known by device and inode, so that no file the run
// writes can be one of them under any name (another path, a link).
#pragma once

#include <sys/types.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cli/arguments.h"

namespace tesvan {

class TReadFiles {
public:
    // The files of `inputs` to calculate that exist when the run starts.
    explicit TReadFiles(const std::vector<TInput>& inputs);

    // True when `path`, links followed, is one of them.
    bool Contains(const std::string& path) const;

private:
    std::set<std::pair<dev_t, ino_t>> files_;
};

}  // namespace tesvan
