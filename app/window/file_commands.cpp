// "Spremi ulaz..." and "Ucitaj ulaz...": the input-data file.
#include <filesystem>

#include <QFile>
#include <QLineEdit>

#include "core/case_file.h"
#include "core/number_text.h"
#include "app/window/form_glavna.h"
#include "docx/cp1250.h"

namespace tesvan {
namespace {

const QString InputFilter = QStringLiteral("Podaci za progib (*.tvn);;Sve datoteke (*.*)");

std::filesystem::path LocalPath(const QString& fileName) {
    return std::filesystem::path(QFile::encodeName(fileName).toStdString());
}

std::optional<double> EditNumber(const QLineEdit* edit) {
    return TextToNumber(edit->text().toStdString());
}

QString FallbackWarning(const QString& fileName, const std::vector<TFallback>& fallbacks) {
    QString text = QStringLiteral("Datoteka %1 je ucitana, ali ove vrijednosti u njoj nisu "
                                  "valjane pa su uzete zadane:").arg(fileName);
    for (const TFallback& fallback : fallbacks)
        text += QStringLiteral("\n") + QString::fromStdString(Cp1250ToUtf8(FallbackText(fallback)));
    return text;
}

}  // namespace

void TFormGlavna::SaveInputFile(const QString& fileName) {
    TUlaz U;
    if (!ReadCase(U))
        return;
    const TEditValues edits{EditNumber(edBeff), EditNumber(edHf), EditNumber(edFi),
                            EditNumber(edEps)};
    WriteInputFile(LocalPath(fileName), U, edits);
}

bool TFormGlavna::LoadInputFile(const QString& fileName) {
    TLoadedCase loaded;
    try {
        loaded = ReadInputFile(LocalPath(fileName));
    } catch (const std::exception& error) {
        FSeams->Error(this, QString::fromUtf8(error.what()));
        return false;
    }
    ShowCase(loaded.Case);
    ClearResult();
    if (!loaded.Fallbacks.empty())
        ShowWarning(FallbackWarning(fileName, loaded.Fallbacks));
    return true;
}

void TFormGlavna::btnSpremiClick() {
    const std::string title = Utf8ToCp1250(edNaslov->text().toStdString());
    const TFileDialogSpec spec{
        QStringLiteral("Spremi ulazne podatke"), InputFilter, QStringLiteral("tvn"), StartFolder(),
        QString::fromStdString(FileNameFromTitle(title, ".tvn"))};
    const std::optional<QString> fileName = FSeams->SaveFileName(this, spec);
    if (!fileName)
        return;
    try {
        SaveInputFile(*fileName);
    } catch (const std::exception& error) {
        // The old file, if any, is still whole: the new one replaces it only when complete.
        FSeams->Error(this, QString::fromUtf8(error.what()));
    }
}

void TFormGlavna::btnUcitajClick() {
    const TFileDialogSpec spec{QStringLiteral("Ucitaj ulazne podatke"), InputFilter,
                               QStringLiteral("tvn"), StartFolder(), QString()};
    const std::optional<QString> fileName = FSeams->OpenFileName(this, spec);
    if (fileName)
        LoadInputFile(*fileName);
}

}  // namespace tesvan
