// Controls that follow the section type, the creep mode and the statical system.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/window/form_glavna.h"
#include "app/window/svg_picture.h"
#include "pictures/pictures.h"

namespace tesvan {
namespace {

void SetReadOnlyLook(QLineEdit* edit, bool readOnly, const QPalette& window) {
    edit->setReadOnly(readOnly);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, window.color(readOnly ? QPalette::Window : QPalette::Base));
    edit->setPalette(palette);
}

}  // namespace

void TFormGlavna::LoadPicture(TSvgPicture* image, const QString& name) {
    const std::string bytes = FPictures(name.toStdString());
    if (bytes.empty())
        image->Clear();
    else
        image->SetPicture(name, bytes);
}

void TFormGlavna::rbPravClick() {
    UpdateSectionControls();
    InputChanged();
}

void TFormGlavna::rbPuzENClick() {
    UpdateCreepControls();
    InputChanged();
}

void TFormGlavna::cbSustavChange() {
    UpdateSystemControls();
    InputChanged();
}

void TFormGlavna::UpdateSectionControls() {
    const bool tSection = rbT->isChecked();
    for (QWidget* flange : std::initializer_list<QWidget*>{lblBeff, edBeff, lblHf, edHf})
        flange->setVisible(tSection);
    lblBw->setText(tSection ? QStringLiteral("bw (cm):") : QStringLiteral("b (cm):"));
    lblBw->adjustSize();
    UpdateSectionPicture();
}

void TFormGlavna::UpdateSectionPicture() {
    const bool cantilever = IsCantilever(cbSustav->currentIndex() + 1);
    const std::string_view name = SectionPictureName(rbT->isChecked(), cantilever, false);
    LoadPicture(imgPresjek, QString::fromLatin1(name.data(), qsizetype(name.size())));
    const QString top = QStringLiteral("gornjeg"), bottom = QStringLiteral("donjeg");
    const QString tensionEdge = cantilever ? top : bottom, compressionEdge = cantilever ? bottom : top;
    lblAs1->setToolTip(QStringLiteral("Vlacna armatura, %1").arg(cantilever ? "gore" : "dolje"));
    lblD1->setToolTip(QStringLiteral("Udaljenost tezista As1 od %1 ruba").arg(tensionEdge));
    lblAs2->setToolTip(QStringLiteral("Tlacna armatura, %1").arg(cantilever ? "dolje" : "gore"));
    lblD2->setToolTip(QStringLiteral("Udaljenost tezista As2 od %1 ruba").arg(compressionEdge));
}

void TFormGlavna::UpdateCreepControls() {
    const bool computed = rbPuzEN->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{
             edRH, lblRH, cbCement, lblCement, edT0, lblT0, edTs, lblTs, edT, lblT, edTp, lblTp,
             edGran2, lblGran2, btnPuz})
        control->setEnabled(computed);
    SetReadOnlyLook(edFi, computed, palette());
    SetReadOnlyLook(edEps, computed, palette());
}

void TFormGlavna::UpdateSystemControls() {
    const int n = cbSustav->currentIndex() + 1;
    if (n < 1 || n > int(StaticalSystems.size()))
        return;
    const TStaticalSystem& system = StaticalSystems[std::size_t(n - 1)];

    LoadPicture(imgSustav, QStringLiteral("WSTAT%1").arg(n));
    UpdateSectionPicture();

    switch (system.Load) {
    case LoadKind::Moments:
        lblOpt->setText(QStringLiteral("Moment M (kNm):"));
        break;
    case LoadKind::Force:
        lblOpt->setText(QStringLiteral("Sila F (kN):"));
        break;
    case LoadKind::LineLoad:
        lblOpt->setText(QStringLiteral("Kont. opter. g,q (kN/m):"));
        break;
    }
    lblOpt->adjustSize();

    lblA->setVisible(system.UsesA);
    edA->setVisible(system.UsesA);
    if (n == 9)
        lblA->setText(QStringLiteral("Duljina opter. a (m):"));
    else if (n == 11)
        lblA->setText(QStringLiteral("Duljina a (m):"));
    else
        lblA->setText(QStringLiteral("Polozaj sile a (m):"));
    lblA->adjustSize();

    for (QWidget* row : std::initializer_list<QWidget*>{lblMa, edMaG, edMaQ, lblMb, edMbG, edMbQ})
        row->setVisible(system.UsesSupportMoments);
}

}  // namespace tesvan
