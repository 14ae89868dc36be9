// Input-data files that reach the window from outside it: the command line (and so a
// double-click in the file manager) and a drop on the window.
#pragma once

#include <optional>

#include <QString>
#include <QStringList>

class QMimeData;

namespace tesvan {

class TFormGlavna;

// arguments: the program's, its name first (QCoreApplication::arguments()). The first
// argument after the name is opened as "Ucitaj ulaz..." opens a file; further ones are
// named on standard error and left alone, since one window shows one case.
void OpenCommandLineFile(TFormGlavna& form, const QStringList& arguments);

// The local file of a drag, when it carries exactly one and its name ends in .tvn (any case).
std::optional<QString> DroppedInputFile(const QMimeData* data);

// Such a file dropped anywhere on the window opens as LoadInputFile opens it, also over an
// edit, which would otherwise take the file's name as text. Other drops stay as they were.
void AcceptDroppedInputFiles(TFormGlavna& form);

}  // namespace tesvan
