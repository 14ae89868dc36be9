// Where the file dialogs start: the folder of the file used last, kept per user in the
// application's settings (QSettings, organization and application "Tesvan"), else the
// user's documents folder, else the home folder. Never the program's own folder, which is
// read-only once installed.
#pragma once

#include <QString>

namespace tesvan {

// An existing folder, absolute.
QString DialogStartFolder();

// fileName: a file chosen in a dialog or opened from outside (command line, drop),
// absolute or relative to the working folder; its folder is kept for the next dialog.
void RememberFileFolder(const QString& fileName);

}  // namespace tesvan
