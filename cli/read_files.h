// The input-data files a run reads, known by their identity, so that no file the run
// writes can be one of them under any name (another path, a link).
#pragma once

#include <set>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/file_identity.h"

namespace tesvan {

class TReadFiles {
public:
    // The files of `inputs` to calculate that exist when the run starts.
    explicit TReadFiles(const std::vector<TInput>& inputs);

    // True when `path`, links followed, is one of them.
    bool Contains(const std::string& path) const;

private:
    std::set<TFileIdentity> files_;
};

}  // namespace tesvan
