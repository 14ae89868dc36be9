#include "cli/report_output.h"

#include <utility>

#include "core/case_file.h"
#include "docx/cp1250.h"

namespace tesvan {

TReportOutput TReportOutput::None() { return {}; }

TReportOutput TReportOutput::File(std::string path) {
    TReportOutput output;
    output.file_ = std::move(path);
    return output;
}

TReportOutput TReportOutput::Folder(std::filesystem::path folder) {
    TReportOutput output;
    output.folder_ = std::move(folder);
    return output;
}

std::optional<std::string> TReportOutput::NextPath(const TUlaz& U) {
    if (file_) return file_;
    if (!folder_) return std::nullopt;
    // Titles are Windows-1250; file names on this system are UTF-8.
    const std::string stem = Cp1250ToUtf8(SafeFileName(U.Naslov));
    std::string name = stem + ".docx";
    for (int copy = 2; namesTaken_.contains(name); ++copy)
        name = stem + " (" + std::to_string(copy) + ").docx";
    namesTaken_.insert(name);
    return (*folder_ / name).string();
}

}  // namespace tesvan
