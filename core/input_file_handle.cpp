// What both systems' TInputFileHandle say and check alike.
#include "core/input_file_handle.h"

#include <sys/stat.h>

#include "base/file_stream.h"
#include "base/shown_text.h"
#include "base/system_reason.h"
#include "core/case_file.h"

namespace tesvan {

std::runtime_error ReadError(const std::filesystem::path& file, const std::string& reason) {
    return std::runtime_error("Datoteku " + ShownText(file.string()) + " nije moguće pročitati: " + reason);
}

std::runtime_error ErrnoReadError(const std::filesystem::path& file, int error) {
    return ReadError(file, ErrnoReason(error));
}

void CheckInputFileKind(const std::filesystem::path& file, unsigned mode) {
    if (!S_ISREG(mode)) throw ReadError(file, NotRegularFileReason(mode));
}

void CheckOpenInputFile(const std::filesystem::path& file, unsigned mode, std::uintmax_t size) {
    CheckInputFileKind(file, mode);
    if (size > MaxInputFileBytes) throw std::runtime_error(TooLargeMessage(ShownText(file.string())));
}

}  // namespace tesvan
