#include "app/window/seams.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>

namespace tesvan {
namespace {

const QString BoxTitle = QStringLiteral("Tesvan");

std::optional<QString> RunDialog(QWidget* owner, const TFileDialogSpec& spec, bool save) {
    QFileDialog dialog(owner, spec.Title, spec.Folder);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(spec.Filter.split(QStringLiteral(";;")));
    dialog.setDefaultSuffix(spec.DefaultSuffix);
    if (!spec.FileName.isEmpty()) dialog.selectFile(spec.FileName);
    dialog.setSizeGripEnabled(true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

// Plain text always: messages carry file names and texts from files, which must show as
// they are, never as HTML.
void ShowBox(QWidget* owner, QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, BoxTitle, text, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

class TQtSeams final : public TSeams {
public:
    void Warning(QWidget* owner, const QString& text) override { ShowBox(owner, QMessageBox::Warning, text); }
    void Error(QWidget* owner, const QString& text) override { ShowBox(owner, QMessageBox::Critical, text); }
    std::optional<QString> SaveFileName(QWidget* owner, const TFileDialogSpec& spec) override {
        return RunDialog(owner, spec, true);
    }
    std::optional<QString> OpenFileName(QWidget* owner, const TFileDialogSpec& spec) override {
        return RunDialog(owner, spec, false);
    }
    void OpenFile(const QUrl& url) override { QDesktopServices::openUrl(url); }
};

}  // namespace

std::unique_ptr<TSeams> MakeQtSeams() { return std::make_unique<TQtSeams>(); }

}  // namespace tesvan
