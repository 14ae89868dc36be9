#include "app/window/start_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace tesvan {
namespace {

const QString LastFolderKey = QStringLiteral("dialogs/lastFolder");

bool IsFolder(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

}  // namespace

QString DialogStartFolder() {
    // A folder removed or unmounted since is skipped, so the dialog never opens on nothing.
    const QString last = QSettings().value(LastFolderKey).toString();
    if (IsFolder(last)) return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (IsFolder(documents)) return documents;
    return QDir::homePath();
}

void RememberFileFolder(const QString& fileName) {
    QSettings().setValue(LastFolderKey, QFileInfo(fileName).absolutePath());
}

}  // namespace tesvan
