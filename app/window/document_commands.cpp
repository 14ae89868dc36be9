// The work in the window as a document: its title, the question before unsaved work would
// go, "Novi", the recently used files and the keyboard shortcuts. The rules are the shared
// ones (form/form_session.h); here they meet the widgets.
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QToolButton>

#include "app/window/form_glavna.h"

namespace tesvan {
namespace {

const QString RecentFilesKey = QStringLiteral("files/recent");

std::vector<std::string> StoredRecentFiles() {
    std::vector<std::string> files;
    for (const QString& file : QSettings().value(RecentFilesKey).toStringList()) files.push_back(file.toStdString());
    return files;
}

}  // namespace

bool TFormGlavna::Unsaved() const { return document_.Unsaved(Values()); }

void TFormGlavna::UpdateTitle() {
    setWindowTitle(QString::fromStdString(WindowTitle(document_.FileName(), Unsaved())));
}

void TFormGlavna::DocumentSaved(const QString& fileName) {
    document_.Saved(Values(), QFileInfo(fileName).fileName().toStdString());
    UpdateTitle();
    if (fileName.isEmpty()) return;
    QStringList files;
    for (const std::string& file :
         WithRecentFile(StoredRecentFiles(), QFileInfo(fileName).absoluteFilePath().toStdString()))
        files << QString::fromStdString(file);
    QSettings().setValue(RecentFilesKey, files);
}

QStringList TFormGlavna::RecentFiles() const {
    QStringList files;
    for (const std::string& file : StoredRecentFiles()) files << QString::fromStdString(file);
    return files;
}

bool TFormGlavna::MaySetAsideWork() {
    if (!Unsaved()) return true;
    switch (seams_->AskSaveChanges(this)) {
        case TSaveAnswer::Save: return SaveWithDialog();
        case TSaveAnswer::Discard: return true;
        case TSaveAnswer::Cancel: break;
    }
    return false;
}

void TFormGlavna::reject() {
    if (MaySetAsideWork()) QDialog::reject();
}

void TFormGlavna::btnNoviClick() {
    if (!MaySetAsideWork()) return;
    TUlaz defaults;
    SetDefaults(defaults);
    ClearOutlines();
    ShowCase(defaults);
    ClearResult();
    DocumentSaved(QString());
}

void TFormGlavna::FillRecentMenu() {
    mnuNedavne->clear();
    const QStringList files = RecentFiles();
    for (int i = 0; i < files.size(); ++i) {
        QAction* action = mnuNedavne->addAction(QString::fromStdString(RecentFileCaption(i, files[i].toStdString())));
        action->setToolTip(files[i]);
        const QString file = files[i];
        connect(action, &QAction::triggered, this, [this, file] { Guarded([&] { LoadInputFile(file); }); });
    }
    if (files.isEmpty()) mnuNedavne->addAction(QStringLiteral("(nema)"))->setEnabled(false);
}

void TFormGlavna::CreateShortcuts() {
    const std::pair<QKeySequence, QPushButton*> keys[] = {{QKeySequence(Qt::CTRL | Qt::Key_N), btnNovi},
                                                          {QKeySequence(Qt::CTRL | Qt::Key_O), btnUcitaj},
                                                          {QKeySequence(Qt::CTRL | Qt::Key_S), btnSpremi},
                                                          {QKeySequence(Qt::Key_F9), btnProracun},
                                                          {QKeySequence(Qt::CTRL | Qt::Key_W), btnWord}};
    for (const auto& [key, button] : keys) {
        auto* shortcut = new QShortcut(key, this);
        shortcut->setObjectName(QStringLiteral("sc") + button->objectName().mid(3));
        // A disabled button (Word without a result) ignores its key as it ignores a click.
        connect(shortcut, &QShortcut::activated, button, [button] {
            if (button->isEnabled()) button->click();
        });
        button->setToolTip(key.toString(QKeySequence::NativeText));
    }
    connect(mnuNedavne, &QMenu::aboutToShow, this, [this] { FillRecentMenu(); });
}

}  // namespace tesvan
