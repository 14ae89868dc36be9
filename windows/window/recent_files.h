// The recently used input-data files (form/form_session.h keeps their order), kept for the
// user in the registry under HKCU\Software\Tesvan, which the uninstaller removes.
#pragma once

#include <string>
#include <vector>

namespace tesvan {

// Full paths, UTF-8, latest first.
std::vector<std::string> StoredRecentFiles();
// Puts `file` (any path, UTF-8) first in the stored list.
void RememberRecentFile(const std::string& file);

}  // namespace tesvan
