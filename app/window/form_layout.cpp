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
#include <QTabBar>
#include <QTabWidget>
#include <QBoxLayout>
#include <QGridLayout>

#include <cctype>

#include "app/window/form_glavna.h"
#include "app/window/svg_picture.h"
#include "app/window/window_fit.h"
#include "core/ini_file.h"
#include "engine/statical_systems.h"
#include "form/form_fields.h"

namespace tesvan {
namespace {

template <class W>
W* Place(W* widget, const char* name, int x, int y, int w, int h) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

void MakeBold(QWidget* widget, int pixelSize = 0) {
    QFont font = widget->font();
    font.setBold(true);
    if (pixelSize > 0) font.setPixelSize(pixelSize);
    widget->setFont(font);
}

// The key with its first letter in capitals, as the controls' names take it.
std::string ObjectName(std::string key) {
    key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    return key;
}

// Room for the characters a number's field shows, and the edit's frame.
int EditWidth(const QWidget& edit, const TInputField& field) {
    return field.Place.Chars * edit.fontMetrics().averageCharWidth() + 14;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, int x, int y, int w, int h) {
    return Place(new QPushButton(QString::fromUtf8(caption), parent), name, x, y, w, h);
}

QGroupBox* Group(QWidget* parent, const char* name, const char* caption, int x, int y, int w, int h) {
    return Place(new QGroupBox(QString::fromUtf8(caption), parent), name, x, y, w, h);
}

// The groups' layouts sit tight inside their frames, as the classic fixed layout did.
template <class L>
L* Compact(L* layout) {
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(4);
    return layout;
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
    sbxGlavna = ScrolledContent(*this, QSize(960, 1010));
    pnlGlavna = sbxGlavna->widget();
    CreateFields();
    auto* title = new QHBoxLayout;
    AddLine(title, TFormGroup::Title, 0);
    auto* titleBox = Place(new QWidget(pnlGlavna), "pnlNaslov", 8, 8, 944, 24);
    title->setContentsMargins(0, 0, 0, 0);
    titleBox->setLayout(title);
    MakeBold(labels_.at("Naslov"));
    MakeBold(fields_.at("Naslov"));
    CreateGradiva();
    CreatePresjek();
    CreatePuzanje();
    CreateSustav();
    CreateCommands();
    CreateDodatno();
    SetTabOrder();
}

// Every field of the form, its label and, for a radio group, its buttons, named after the
// key: "edL", "cbSustav", "lblL", "rbPresjekT".
void TFormGlavna::CreateFields() {
    for (const TInputField* field : FormFields()) {
        const std::string key(field->Key);
        const QString name = QString::fromStdString(ObjectName(key));
        if (field->Kind == TFieldKind::Radio) {
            const std::vector<TChoice> choices = FieldChoices(key);
            for (const TChoice& choice : choices) {
                auto* radio = new QRadioButton(QString::fromStdString(choice.Caption), pnlGlavna);
                radio->setObjectName(QStringLiteral("rb") + name + QString::fromStdString(choice.Value));
                radios_[key].push_back(radio);
            }
            continue;
        }
        QWidget* control = nullptr;
        if (field->Kind == TFieldKind::Choice) {
            auto* combo = new QComboBox(pnlGlavna);
            combo->setObjectName(QStringLiteral("cb") + name);
            control = combo;
        } else {
            auto* edit = new QLineEdit(pnlGlavna);
            edit->setObjectName(QStringLiteral("ed") + name);
            edit->setMaxLength(int(MaxIniValue));  // no more than the file keeps of a value
            if (field->Kind == TFieldKind::Number) edit->setFixedWidth(EditWidth(*edit, *field));
            control = edit;
        }
        fields_[key] = control;
        if (!field->Caption.empty()) {
            auto* label =
                new QLabel(QString::fromUtf8(field->Caption.data(), qsizetype(field->Caption.size())), pnlGlavna);
            label->setObjectName(QStringLiteral("lbl") + name);
            label->setBuddy(control);
            labels_[key] = label;
        } else {
            control->setAccessibleName(QString::fromUtf8(field->Name.data(), qsizetype(field->Name.size())));
        }
    }
}

// The fields of one line of a group, each after its label, then the rest of the row empty.
void TFormGlavna::AddLine(QBoxLayout* into, TFormGroup group, int line) {
    for (const TInputField* field : FormFields()) {
        if (field->Place.Group != group || field->Place.Line != line) continue;
        const std::string key(field->Key);
        if (const auto radios = radios_.find(key); radios != radios_.end()) {
            for (QRadioButton* radio : radios->second) into->addWidget(radio);
            continue;
        }
        if (const auto label = labels_.find(key); label != labels_.end()) into->addWidget(label->second);
        // A text takes the rest of the row; numbers and lists keep their size.
        if (field->Kind == TFieldKind::Text) {
            into->addWidget(fields_.at(key), 1);
            return;
        }
        into->addWidget(fields_.at(key));
    }
    into->addStretch(1);
}

// Lines of a group as rows of a grid from `row` on: the label in column 0, the fields of the
// line in the next columns.
void TFormGlavna::AddGridLines(QGridLayout* grid, TFormGroup group, int firstLine, int lastLine, int row) {
    for (int line = firstLine; line <= lastLine; ++line, ++row) {
        int column = 1;
        for (const TInputField* field : FormFields()) {
            if (field->Place.Group != group || field->Place.Line != line) continue;
            const std::string key(field->Key);
            if (const auto label = labels_.find(key); label != labels_.end()) grid->addWidget(label->second, row, 0);
            grid->addWidget(fields_.at(key), row, column++, Qt::AlignLeft);
        }
    }
}

void TFormGlavna::CreateGradiva() {
    gbGradiva = Group(pnlGlavna, "gbGradiva", " Gradiva ", 8, 38, 470, 52);
    auto* line = Compact(new QHBoxLayout(gbGradiva));
    AddLine(line, TFormGroup::Materials, 0);
}

void TFormGlavna::CreatePresjek() {
    gbPresjek = Group(pnlGlavna, "gbPresjek", " Poprečni presjek ", 8, 96, 470, 264);
    auto* layout = Compact(new QGridLayout(gbPresjek));
    auto* radios = new QVBoxLayout;
    AddLine(radios, TFormGroup::Section, 0);
    layout->addLayout(radios, 0, 0, 1, 3);
    AddGridLines(layout, TFormGroup::Section, 1, 4, 1);
    pnlPresjek = PicturePanel(gbPresjek, "pnlPresjek", 0, 0, 282, 166);
    imgPresjek = Picture(pnlPresjek, "imgPresjek");
    pnlPresjek->setFixedSize(282, 166);
    layout->addWidget(pnlPresjek, 0, 3, 5, 1, Qt::AlignRight | Qt::AlignTop);
    auto* bars = new QHBoxLayout;
    AddLine(bars, TFormGroup::Section, 5);
    layout->addLayout(bars, 5, 0, 1, 4);
    auto* tensionBars = new QHBoxLayout;
    AddLine(tensionBars, TFormGroup::Section, 6);
    layout->addLayout(tensionBars, 6, 0, 1, 4);
    layout->setColumnStretch(2, 1);
}

void TFormGlavna::CreatePuzanje() {
    gbPuzanje = Group(pnlGlavna, "gbPuzanje", " Puzanje i skupljanje betona ", 8, 366, 470, 232);
    auto* layout = Compact(new QVBoxLayout(gbPuzanje));
    for (int line = 0; line <= 6; ++line) {
        auto* row = new QHBoxLayout;
        if (line == 6) {
            btnPuz = Button(gbPuzanje, "btnPuz", "Izračunaj φ i ε", 0, 0, 120, 25);
            row->addWidget(btnPuz);
        }
        AddLine(row, TFormGroup::Creep, line);
        if (line == 3) {
            lblH0 = new QLabel(QStringLiteral("h0 = "), gbPuzanje);
            lblH0->setObjectName(QStringLiteral("lblH0"));
            row->insertWidget(row->count() - 1, lblH0);
        }
        layout->addLayout(row);
    }
}

void TFormGlavna::CreateSustav() {
    gbSustav = Group(pnlGlavna, "gbSustav", " Statički sustav i opterećenja ", 488, 38, 464, 330);
    auto* layout = Compact(new QVBoxLayout(gbSustav));
    auto* system = new QHBoxLayout;
    AddLine(system, TFormGroup::System, 0);
    layout->addLayout(system);
    static_cast<QComboBox*>(fields_.at("Sustav"))->setMaxVisibleItems(int(StaticalSystems.size()));
    pnlSustav = PicturePanel(gbSustav, "pnlSustav", 0, 0, 276, 104);
    pnlSustav->setFixedSize(276, 104);
    imgSustav = Picture(pnlSustav, "imgSustav");
    layout->addWidget(pnlSustav, 0, Qt::AlignRight);
    auto* span = new QHBoxLayout;
    AddLine(span, TFormGroup::System, 1);
    layout->addLayout(span);
    auto* actions = new QGridLayout;
    lblHdrG = new QLabel(QStringLiteral("G - stalno"), gbSustav);
    lblHdrG->setObjectName(QStringLiteral("lblHdrG"));
    MakeBold(lblHdrG);
    lblHdrQ = new QLabel(QStringLiteral("Q - korisno"), gbSustav);
    lblHdrQ->setObjectName(QStringLiteral("lblHdrQ"));
    MakeBold(lblHdrQ);
    actions->addWidget(lblHdrG, 0, 1);
    actions->addWidget(lblHdrQ, 0, 2);
    AddGridLines(actions, TFormGroup::System, 2, 5, 1);
    actions->setColumnStretch(3, 1);
    layout->addLayout(actions);
    auto* topBars = new QHBoxLayout;
    AddLine(topBars, TFormGroup::System, 6);
    layout->addLayout(topBars);
    auto* factors = new QHBoxLayout;
    AddLine(factors, TFormGroup::System, 7);
    layout->addLayout(factors);
    layout->addStretch(1);
}

void TFormGlavna::CreateCommands() {
    btnProracun = Button(pnlGlavna, "btnProracun", "Proračun", 488, 378, 110, 30);
    MakeBold(btnProracun);
    btnProracun->setDefault(true);
    btnWord = Button(pnlGlavna, "btnWord", "Word", 606, 378, 110, 30);
    btnSpremi = Button(pnlGlavna, "btnSpremi", "Spremi ulaz...", 724, 378, 110, 30);
    btnUcitaj = Button(pnlGlavna, "btnUcitaj", "Učitaj ulaz...", 842, 378, 110, 30);

    lblRez1 = Place(new QLabel(pnlGlavna), "lblRez1", 488, 418, 464, 16);
    MakeBold(lblRez1, 13);
    lblRez2 = Place(new QLabel(pnlGlavna), "lblRez2", 488, 438, 464, 16);
    MakeBold(lblRez2, 13);

    mmRez = ResultMemo(pnlGlavna, "mmRez", 488, 460, 464, 150);

    lblInfo = Place(new QLabel(pnlGlavna), "lblInfo", 8, 602, 470, 60);
    lblInfo->setWordWrap(true);
    lblInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblInfo->setText(QString::fromUtf8(FormInfoText.data(), qsizetype(FormInfoText.size())));
    QPalette info = lblInfo->palette();
    info.setColor(QPalette::WindowText, QColor(0x6D, 0x6D, 0x6D));  // grey, yet easy to read
    lblInfo->setPalette(info);

    btnZatvori = Button(pnlGlavna, "btnZatvori", "Zatvori", 842, 974, 110, 28);
}

void TFormGlavna::CreateDodatno() {
    gbDodatno = Group(pnlGlavna, "gbDodatno",
                      " Razvoj progiba u vremenu, progib po duljini, potrebna armatura, naprezanja i pukotine ", 8, 664,
                      944, 306);
    // The two charts take turns in one place, so that the window still fits a screen 1080
    // pixels high; each needs 200 pixels of height at least.
    tabGrafovi = Place(new QTabWidget(gbDodatno), "tabGrafovi", 12, 18, 470, 0);
    pnlRazvoj = PicturePanel(tabGrafovi, "pnlRazvoj", 0, 0, 466, 208);
    imgRazvoj = Picture(pnlRazvoj, "imgRazvoj");
    tabGrafovi->addTab(pnlRazvoj, QStringLiteral("Razvoj u vremenu"));
    pnlPoDuljini = PicturePanel(tabGrafovi, "pnlPoDuljini", 0, 0, 466, 208);
    imgPoDuljini = Picture(pnlPoDuljini, "imgPoDuljini");
    tabGrafovi->addTab(pnlPoDuljini, QStringLiteral("Progib po duljini"));
    tabGrafovi->resize(470, 208 + tabGrafovi->tabBar()->sizeHint().height() + 4);
    // The tab bar alone takes the focus for the tabs (the widget's policy passes on to it,
    // so it is set first); its scroll buttons are for the mouse.
    tabGrafovi->setFocusPolicy(Qt::NoFocus);
    tabGrafovi->tabBar()->setFocusPolicy(Qt::TabFocus);
    tabGrafovi->tabBar()->setObjectName(QStringLiteral("tbGrafovi"));
    for (QWidget* button : tabGrafovi->tabBar()->findChildren<QWidget*>()) button->setFocusPolicy(Qt::NoFocus);
    lblPrirast1 = Place(new QLabel(gbDodatno), "lblPrirast1", 494, 20, 438, 16);
    MakeBold(lblPrirast1, 13);
    lblPrirast2 = Place(new QLabel(gbDodatno), "lblPrirast2", 494, 40, 438, 16);
    MakeBold(lblPrirast2, 13);
    lblAs1Potr = Place(new QLabel(gbDodatno), "lblAs1Potr", 494, 60, 438, 16);
    MakeBold(lblAs1Potr);
    lblPoDuljini1 = Place(new QLabel(gbDodatno), "lblPoDuljini1", 494, 80, 438, 16);
    MakeBold(lblPoDuljini1, 13);
    lblPoDuljini2 = Place(new QLabel(gbDodatno), "lblPoDuljini2", 494, 100, 438, 16);
    MakeBold(lblPoDuljini2, 13);
    mmDodatno = ResultMemo(gbDodatno, "mmDodatno", 494, 120, 438, 124);
    // Under the charts and the list, as wide as the group, so that every failing check fits.
    lblPukotine1 = Place(new QLabel(gbDodatno), "lblPukotine1", 12, 262, 920, 16);
    MakeBold(lblPukotine1, 13);
    lblPukotine2 = Place(new QLabel(gbDodatno), "lblPukotine2", 12, 282, 920, 16);
    MakeBold(lblPukotine2, 13);
}

void TFormGlavna::SetTabOrder() {
    std::vector<QWidget*> order;
    for (const TInputField* field : FormFields()) {
        const std::string key(field->Key);
        if (const auto radios = radios_.find(key); radios != radios_.end())
            order.insert(order.end(), radios->second.begin(), radios->second.end());
        else
            order.push_back(fields_.at(key));
        if (key == "Gp") order.push_back(btnPuz);  // the button stands before fi and epscs
    }
    order.insert(order.end(),
                 {btnProracun, btnWord, btnSpremi, btnUcitaj, mmRez, tabGrafovi->tabBar(), mmDodatno, btnZatvori});
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

}  // namespace tesvan
