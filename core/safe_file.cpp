#include "core/safe_file.h"

#include "base/file_stream.h"

namespace tesvan {

void WriteFileSafely(const std::filesystem::path& file, std::string_view bytes) {
    TFileStream stream(file.string());
    stream.WriteBytes(bytes);
    stream.Commit();
}

}  // namespace tesvan
