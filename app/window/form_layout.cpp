// The controls at their places. Positions are pixels at 96 dpi relative to the
// parent; a few labels and edits sit slightly apart from the classic layout so that
// the wider stock sans-serif font never cuts a caption.
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>

#include "app/window/form_glavna.h"
#include "app/window/svg_picture.h"
#include "app/window/window_fit.h"
#include "form/form_fields.h"

namespace tesvan {
namespace {

template <class W> W* Place(W* widget, const char* name, int x, int y, int w, int h) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

void MakeBold(QWidget* widget, int pixelSize = 0) {
    QFont font = widget->font();
    font.setBold(true);
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    widget->setFont(font);
}

// A field's caption as the shared field list gives it.
const char* Caption(std::string_view key) { return InputField(key).Caption.data(); }

// A radio button's caption: the entry of its group.
std::string Choice(std::string_view key, std::size_t index) { return FieldChoices(key).at(index).Caption; }

// Labels size themselves to their text, as the classic auto-size labels do.
QLabel* Label(QWidget* parent, const char* name, const char* caption, int x, int y,
              bool bold = false) {
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    if (bold)
        MakeBold(label);
    Place(label, name, x, y, 0, 13);
    label->adjustSize();
    label->resize(label->width(), 13);
    return label;
}

QLineEdit* Edit(QWidget* parent, const char* name, int x, int y, int w) {
    return Place(new QLineEdit(parent), name, x, y, w, 21);
}

QComboBox* Combo(QWidget* parent, const char* name, int x, int y, int w) {
    auto* combo = Place(new QComboBox(parent), name, x, y, w, 21);
    combo->setEditable(false);
    return combo;
}

QRadioButton* Radio(QWidget* parent, const char* name, const std::string& caption, int x, int y,
                    int w) {
    return Place(new QRadioButton(QString::fromStdString(caption), parent), name, x, y, w, 17);
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, int x, int y,
                    int w, int h) {
    return Place(new QPushButton(QString::fromLatin1(caption), parent), name, x, y, w, h);
}

QGroupBox* Group(QWidget* parent, const char* name, const char* caption, int x, int y, int w,
                 int h) {
    return Place(new QGroupBox(QString::fromLatin1(caption), parent), name, x, y, w, h);
}

QFrame* PicturePanel(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* panel = Place(new QFrame(parent), name, x, y, w, h);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    panel->setPalette(palette);
    return panel;
}

TSvgPicture* Picture(QFrame* panel, const char* name) {
    return Place(new TSvgPicture(panel), name, 4, 4, panel->width() - 8, panel->height() - 8);
}

// A read-only list in a fixed-pitch font on the tooltip colours, so that its columns line up.
QPlainTextEdit* ResultMemo(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* memo = Place(new QPlainTextEdit(parent), name, x, y, w, h);
    memo->setReadOnly(true);
    memo->setTabChangesFocus(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPointSize(8);
    memo->setFont(mono);
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::Text, palette.color(QPalette::ToolTipText));
    memo->setPalette(palette);
    return memo;
}

}  // namespace

void TFormGlavna::CreateControls() {
    sbxGlavna = ScrolledContent(*this, QSize(960, 928));
    pnlGlavna = sbxGlavna->widget();
    lblNaslov = Label(pnlGlavna, "lblNaslov", Caption("Naslov"), 8, 13, true);
    edNaslov = Edit(pnlGlavna, "edNaslov", 60, 9, 892);
    MakeBold(edNaslov);
    CreateGradiva();
    CreatePresjek();
    CreatePuzanje();
    CreateSustav();
    CreateCommands();
    CreateDodatno();
    MapFields();
    SetTabOrder();
}

void TFormGlavna::CreateGradiva() {
    gbGradiva = Group(pnlGlavna, "gbGradiva", " Gradiva ", 8, 38, 470, 52);
    lblBeton = Label(gbGradiva, "lblBeton", Caption("Beton"), 12, 24);
    cbBeton = Combo(gbGradiva, "cbBeton", 56, 20, 100);
    lblArmatura = Label(gbGradiva, "lblArmatura", Caption("Armatura"), 184, 24);
    cbArmatura = Combo(gbGradiva, "cbArmatura", 246, 20, 100);
}

void TFormGlavna::CreatePresjek() {
    gbPresjek = Group(pnlGlavna, "gbPresjek", " Poprecni presjek ", 8, 96, 470, 236);
    rbPrav = Radio(gbPresjek, "rbPrav", Choice("Presjek", 0), 12, 20, 110);
    rbT = Radio(gbPresjek, "rbT", Choice("Presjek", 1), 12, 40, 110);
    rbT->setChecked(true);
    lblBw = Label(gbPresjek, "lblBw", Caption("bw"), 12, 76);
    edBw = Edit(gbPresjek, "edBw", 84, 72, 70);
    lblH = Label(gbPresjek, "lblH", Caption("h"), 12, 104);
    edH = Edit(gbPresjek, "edH", 84, 100, 70);
    lblBeff = Label(gbPresjek, "lblBeff", Caption("beff"), 12, 132);
    edBeff = Edit(gbPresjek, "edBeff", 84, 128, 70);
    lblHf = Label(gbPresjek, "lblHf", Caption("hf"), 12, 160);
    edHf = Edit(gbPresjek, "edHf", 84, 156, 70);
    pnlPresjek = PicturePanel(gbPresjek, "pnlPresjek", 176, 16, 282, 166);
    imgPresjek = Picture(pnlPresjek, "imgPresjek");
    lblAs1 = Label(gbPresjek, "lblAs1", Caption("As1"), 12, 204);
    edAs1 = Edit(gbPresjek, "edAs1", 76, 200, 52);
    lblD1 = Label(gbPresjek, "lblD1", Caption("d1"), 136, 204);
    edD1 = Edit(gbPresjek, "edD1", 186, 200, 44);
    lblAs2 = Label(gbPresjek, "lblAs2", Caption("As2"), 240, 204);
    edAs2 = Edit(gbPresjek, "edAs2", 304, 200, 52);
    lblD2 = Label(gbPresjek, "lblD2", Caption("d2"), 364, 204);
    edD2 = Edit(gbPresjek, "edD2", 414, 200, 44);
}

void TFormGlavna::CreatePuzanje() {
    gbPuzanje = Group(pnlGlavna, "gbPuzanje", " Puzanje i skupljanje betona ", 8, 338, 470, 204);
    rbPuzEN = Radio(gbPuzanje, "rbPuzEN", Choice("PuzanjeEN", 0), 12,
                    20, 292);
    rbPuzEN->setChecked(true);
    rbPuzZad = Radio(gbPuzanje, "rbPuzZad", Choice("PuzanjeEN", 1), 310, 20, 148);
    lblRH = Label(gbPuzanje, "lblRH", Caption("RH"), 12, 52);
    edRH = Edit(gbPuzanje, "edRH", 70, 48, 40);
    lblCement = Label(gbPuzanje, "lblCement", Caption("Cement"), 130, 52);
    cbCement = Combo(gbPuzanje, "cbCement", 182, 48, 110);
    lblT0 = Label(gbPuzanje, "lblT0", Caption("t0"), 12, 80);
    edT0 = Edit(gbPuzanje, "edT0", 70, 76, 40);
    lblTs = Label(gbPuzanje, "lblTs", Caption("ts"), 130, 80);
    edTs = Edit(gbPuzanje, "edTs", 188, 76, 40);
    lblT = Label(gbPuzanje, "lblT", Caption("t"), 248, 80);
    edT = Edit(gbPuzanje, "edT", 300, 76, 58);
    lblU = Label(gbPuzanje, "lblU", Caption("u"), 12, 108);
    edU = Edit(gbPuzanje, "edU", 194, 104, 40);
    lblH0 = Label(gbPuzanje, "lblH0", "h0 = ", 250, 108);
    // The check after finishes belongs to the ages and, like them, to computed creep.
    lblTp = Label(gbPuzanje, "lblTp", Caption("tp"), 12, 138);
    edTp = Edit(gbPuzanje, "edTp", 176, 134, 50);
    lblGran2 = Label(gbPuzanje, "lblGran2", Caption("granica2"), 250, 138);
    edGran2 = Edit(gbPuzanje, "edGran2", 358, 134, 50);
    btnPuz = Button(gbPuzanje, "btnPuz", "Izracunaj fi i eps", 12, 166, 120, 25);
    lblFi = Label(gbPuzanje, "lblFi", Caption("fi"), 146, 172);
    edFi = Edit(gbPuzanje, "edFi", 214, 168, 60);
    lblEps = Label(gbPuzanje, "lblEps", Caption("epscs"), 286, 172);
    edEps = Edit(gbPuzanje, "edEps", 374, 168, 80);
}

void TFormGlavna::CreateSustav() {
    gbSustav = Group(pnlGlavna, "gbSustav", " Staticki sustav i opterecenja ", 488, 38, 464, 330);
    // The longest system caption needs the whole row, so the list sits beside its label
    // and the picture below it, as large as in the classic layout.
    lblSustav = Label(gbSustav, "lblSustav", Caption("Sustav"), 12, 24);
    cbSustav = Combo(gbSustav, "cbSustav", 100, 20, 352);
    cbSustav->setMaxVisibleItems(11);
    pnlSustav = PicturePanel(gbSustav, "pnlSustav", 176, 48, 276, 104);
    imgSustav = Picture(pnlSustav, "imgSustav");
    lblL = Label(gbSustav, "lblL", Caption("L"), 12, 78);
    edL = Edit(gbSustav, "edL", 96, 74, 60);
    lblHdrG = Label(gbSustav, "lblHdrG", "G - stalno", 150, 160, true);
    lblHdrQ = Label(gbSustav, "lblHdrQ", "Q - korisno", 240, 160, true);
    lblOpt = Label(gbSustav, "lblOpt", Caption("G"), 12, 184);
    edG = Edit(gbSustav, "edG", 150, 180, 70);
    edQ = Edit(gbSustav, "edQ", 240, 180, 70);
    lblMa = Label(gbSustav, "lblMa", Caption("MAg"), 12, 212);
    edMaG = Edit(gbSustav, "edMaG", 150, 208, 70);
    edMaQ = Edit(gbSustav, "edMaQ", 240, 208, 70);
    lblMb = Label(gbSustav, "lblMb", Caption("MBg"), 12, 240);
    edMbG = Edit(gbSustav, "edMbG", 150, 236, 70);
    edMbQ = Edit(gbSustav, "edMbQ", 240, 236, 70);
    lblA = Label(gbSustav, "lblA", Caption("a"), 12, 268);
    edA = Edit(gbSustav, "edA", 150, 264, 70);
    lblPsi = Label(gbSustav, "lblPsi", Caption("psi2"), 12, 300);
    edPsi2 = Edit(gbSustav, "edPsi2", 74, 296, 44);
    lblBeta = Label(gbSustav, "lblBeta", Caption("beta"), 130, 300);
    edBeta = Edit(gbSustav, "edBeta", 164, 296, 40);
    lblGran = Label(gbSustav, "lblGran", Caption("granica"), 218, 300);
    edGran = Edit(gbSustav, "edGran", 326, 296, 50);
}

void TFormGlavna::CreateCommands() {
    btnProracun = Button(pnlGlavna, "btnProracun", "Proracun", 488, 378, 110, 30);
    MakeBold(btnProracun);
    btnProracun->setDefault(true);
    btnWord = Button(pnlGlavna, "btnWord", "Word", 606, 378, 110, 30);
    btnSpremi = Button(pnlGlavna, "btnSpremi", "Spremi ulaz...", 724, 378, 110, 30);
    btnUcitaj = Button(pnlGlavna, "btnUcitaj", "Ucitaj ulaz...", 842, 378, 110, 30);

    lblRez1 = Place(new QLabel(pnlGlavna), "lblRez1", 488, 418, 464, 16);
    MakeBold(lblRez1, 13);
    lblRez2 = Place(new QLabel(pnlGlavna), "lblRez2", 488, 438, 464, 16);
    MakeBold(lblRez2, 13);

    mmRez = ResultMemo(pnlGlavna, "mmRez", 488, 460, 464, 150);

    lblInfo = Place(new QLabel(pnlGlavna), "lblInfo", 8, 552, 470, 80);
    lblInfo->setWordWrap(true);
    lblInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblInfo->setText(QString::fromLatin1(FormInfoText.data(), qsizetype(FormInfoText.size())));
    QPalette info = lblInfo->palette();
    info.setColor(QPalette::WindowText, QColor(0x6D, 0x6D, 0x6D));  // grey, yet easy to read
    lblInfo->setPalette(info);

    btnZatvori = Button(pnlGlavna, "btnZatvori", "Zatvori", 842, 892, 110, 28);
}

void TFormGlavna::CreateDodatno() {
    gbDodatno = Group(pnlGlavna, "gbDodatno", " Razvoj progiba u vremenu i potrebna armatura ", 8, 640, 944, 244);
    // The chart needs 200 pixels of height at least.
    pnlRazvoj = PicturePanel(gbDodatno, "pnlRazvoj", 12, 20, 470, 212);
    imgRazvoj = Picture(pnlRazvoj, "imgRazvoj");
    lblPrirast1 = Place(new QLabel(gbDodatno), "lblPrirast1", 494, 20, 438, 16);
    MakeBold(lblPrirast1, 13);
    lblPrirast2 = Place(new QLabel(gbDodatno), "lblPrirast2", 494, 40, 438, 16);
    MakeBold(lblPrirast2, 13);
    lblAs1Potr = Place(new QLabel(gbDodatno), "lblAs1Potr", 494, 60, 438, 16);
    MakeBold(lblAs1Potr);
    mmDodatno = ResultMemo(gbDodatno, "mmDodatno", 494, 80, 438, 152);
}

void TFormGlavna::SetTabOrder() {
    QWidget* const order[] = {
        edNaslov, cbBeton, cbArmatura,
        rbPrav, rbT, edBw, edH, edBeff, edHf, edAs1, edD1, edAs2, edD2,
        rbPuzEN, rbPuzZad, edRH, cbCement, edT0, edTs, edT, edU, edTp, edGran2, btnPuz, edFi, edEps,
        cbSustav, edL, edG, edQ, edMaG, edMaQ, edMbG, edMbQ, edA, edPsi2, edBeta, edGran,
        btnProracun, btnWord, btnSpremi, btnUcitaj, mmRez, mmDodatno, btnZatvori};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

}  // namespace tesvan
