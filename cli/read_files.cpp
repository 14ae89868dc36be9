#include "cli/read_files.h"

namespace tesvan {

TReadFiles::TReadFiles(const std::vector<TInput>& inputs) {
    for (const TInput& input : inputs)
        if (input.Kind == TInputKind::File)
            if (const auto identity = FileIdentity(input.File)) files_.insert(*identity);
}

bool TReadFiles::Contains(const std::string& path) const {
    const auto identity = FileIdentity(path);
    return identity && files_.contains(*identity);
}

}  // namespace tesvan
