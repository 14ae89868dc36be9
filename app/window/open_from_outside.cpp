#include "app/window/open_from_outside.h"

#include <cstdio>

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include "app/window/form_glavna.h"

namespace tesvan {

void OpenCommandLineFile(TFormGlavna& form, const QStringList& arguments) {
    for (qsizetype i = 2; i < arguments.size(); ++i)
        std::fprintf(stderr, "tesvan: otvara se samo prva datoteka, ne %s\n", qUtf8Printable(arguments[i]));
    if (arguments.size() > 1) form.LoadInputFile(arguments[1]);
}

std::optional<QString> DroppedInputFile(const QMimeData* data) {
    if (!data || data->urls().size() != 1 || !data->urls().first().isLocalFile()) return std::nullopt;
    const QString file = data->urls().first().toLocalFile();
    if (QFileInfo(file).suffix().compare(QStringLiteral("tvn"), Qt::CaseInsensitive) != 0) return std::nullopt;
    return file;
}

namespace {

class TInputFileDrops final : public QObject {
public:
    explicit TInputFileDrops(TFormGlavna& form) : QObject(&form), form_(form) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::DragEnter && event->type() != QEvent::DragMove && event->type() != QEvent::Drop)
            return false;
        auto* drop = static_cast<QDropEvent*>(event);
        const std::optional<QString> file = DroppedInputFile(drop->mimeData());
        if (!file) return false;
        drop->acceptProposedAction();
        if (event->type() == QEvent::Drop) form_.LoadInputFile(*file);
        return true;
    }

private:
    TFormGlavna& form_;
};

}  // namespace

void AcceptDroppedInputFiles(TFormGlavna& form) {
    auto* drops = new TInputFileDrops(form);
    form.setAcceptDrops(true);
    form.installEventFilter(drops);
    for (QWidget* child : form.findChildren<QWidget*>())
        if (child->acceptDrops()) child->installEventFilter(drops);
}

}  // namespace tesvan
