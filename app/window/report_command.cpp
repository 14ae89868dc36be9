// "Word": the calculation report of the shown result.
#include <exception>

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include "app/window/form_glavna.h"
#include "app/window/start_folder.h"

namespace tesvan {
namespace {

// The hourglass for as long as the report is being written, on every way out.
class TBusyCursor {
public:
    TBusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusyCursor() { Restore(); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
    void Restore() {
        if (active_) QGuiApplication::restoreOverrideCursor();
        active_ = false;
    }

private:
    bool active_ = true;
};

// ".docx" unless the file name itself already ends in it, in any case.
QString WithDocxExtension(const QString& fileName) {
    const QString name = QFileInfo(fileName).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot < 0 ? QString() : name.mid(dot).toLower();
    return extension == QStringLiteral(".docx") ? fileName : fileName + QStringLiteral(".docx");
}

}  // namespace

void TFormGlavna::btnWordClick() {
    if (!hasResult_) {
        btnProracunClick();
        if (!hasResult_) return;
    }
    const TFileDialogSpec spec{QStringLiteral("Spremi izvještaj"), QStringLiteral("Word dokument (*.docx)"),
                               QStringLiteral("docx"), DialogStartFolder(),
                               QString::fromStdString(ReportFileName(case_))};
    const std::optional<QString> chosen = seams_->SaveFileName(this, spec);
    if (!chosen) return;
    RememberFileFolder(*chosen);
    const QString fileName = WithDocxExtension(*chosen);
    {
        TBusyCursor busy;
        try {
            WriteReport(case_, result_, dodatno_, QFile::encodeName(fileName).toStdString(), pictures_);
        } catch (const std::exception& error) {
            busy.Restore();
            seams_->Error(this, QStringLiteral("Izvještaj nije moguće spremiti:\n") + fileName +
                                    QStringLiteral("\n\nAko je dokument otvoren u Wordu, "
                                                   "zatvorite ga i pokušajte ponovno.\n(") +
                                    QString::fromUtf8(error.what()) + QStringLiteral(")"));
            return;
        }
    }
    seams_->OpenFile(QUrl::fromLocalFile(fileName));
}

}  // namespace tesvan
