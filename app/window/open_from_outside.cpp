#include "app/window/open_from_outside.h"

#include <cstdio>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include "app/window/form_glavna.h"

namespace tesvan {

void OpenCommandLineFile(TFormGlavna& form, const QStringList& arguments) {
    for (qsizetype i = 2; i < arguments.size(); ++i)
        std::fprintf(stderr, "tesvan: otvara se samo prva datoteka, ne %s\n",
                     qUtf8Printable(arguments[i]));
    if (arguments.size() > 1)
        form.OpenInputFile(arguments[1]);
}

std::optional<QString> DroppedInputFile(const QMimeData* data) {
    if (!data || data->urls().size() != 1 || !data->urls().first().isLocalFile())
        return std::nullopt;
    const QString file = data->urls().first().toLocalFile();
    if (QFileInfo(file).suffix().compare(QStringLiteral("tvn"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return file;
}

void TFormGlavna::dragEnterEvent(QDragEnterEvent* event) {
    if (DroppedInputFile(event->mimeData()))
        event->acceptProposedAction();
}

void TFormGlavna::dropEvent(QDropEvent* event) {
    const std::optional<QString> file = DroppedInputFile(event->mimeData());
    if (!file)
        return;
    event->acceptProposedAction();
    OpenInputFile(*file);
}

}  // namespace tesvan
