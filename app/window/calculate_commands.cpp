// "Izracunaj fi i eps", "Proracun" and the results they show.
#include <cmath>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>

#include <stdexcept>

#include "core/additional_lines.h"
#include "core/development_chart.h"
#include "core/line_chart_svg.h"
#include "core/number_text.h"
#include "core/result_lines.h"
#include "app/window/form_glavna.h"
#include "app/window/svg_picture.h"
#include "docx/cp1250.h"

namespace tesvan {
namespace {

// To the nearest multiple of 10^-decimals, a tie to the even one.
double RoundTo(double x, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(x * scale) / scale;
}

// The user's decimal separator as one Windows-1250 byte; a point when the code page
// cannot hold it.
std::string DecimalSeparator() {
    const std::string separator = Utf8ToCp1250(QLocale().decimalPoint().toStdString());
    return separator.size() == 1 && separator != "?" ? separator : std::string(".");
}

QString Text(const std::string& cp1250) { return QString::fromStdString(Cp1250ToUtf8(cp1250)); }

void SetColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// Both verdict lines in green or red.
void ShowVerdict(QLabel* line1, QLabel* line2, const TVerdict& verdict) {
    line1->setText(Text(verdict.Line1));
    line2->setText(Text(verdict.Line2));
    const QColor colour = verdict.Satisfies ? QColor(0, 128, 0) : QColor(255, 0, 0);
    SetColour(line1, colour);
    SetColour(line2, colour);
}

QString Lines(const std::vector<std::string>& lines) {
    QString text;
    for (const std::string& line : lines) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += Text(line);
    }
    return text;
}


}  // namespace

void TFormGlavna::WriteCreepEdits(double fi, double epscs) {
    TUpdating updating(FUpdating);
    edFi->setText(QString::fromLatin1(NumberToText(RoundTo(fi, 3))));
    edEps->setText(QString::fromLatin1(NumberToText(RoundTo(epscs, 7))));
}

void TFormGlavna::ShowH0(double h0) {
    lblH0->setText(QStringLiteral("h0 = ") + Text(FormatDecimals(h0, 1, DecimalSeparator())) +
                   QStringLiteral(" mm"));
    lblH0->adjustSize();
}

void TFormGlavna::btnPuzClick() {
    TUlaz U;
    if (!ReadCase(U))
        return;
    if (U.Beton < 0 || U.Beton >= int(ConcreteClasses.size())) {
        ShowWarning(QStringLiteral("Odaberite razred betona."));
        return;
    }
    TAreaPerimeter section = SectionAreaPerimeter(U);
    if (U.u > 0)
        section.u = U.u;
    if (!(section.Ac > 0 && section.u > 0)) {
        ShowWarning(QStringLiteral("Provjerite dimenzije presjeka."));
        return;
    }
    if (!(U.t > U.t0 && U.t > U.ts && U.t0 > 0 && U.ts > 0)) {
        ShowWarning(QStringLiteral("Provjerite starosti betona t0, ts i t (t > t0, t > ts)."));
        return;
    }
    if (!(U.RH >= 20 && U.RH <= 100)) {
        ShowWarning(QStringLiteral("Relativna vlaznost RH mora biti 20-100 %."));
        return;
    }
    TRezultat R;
    const double h0 = 2 * section.Ac / section.u * 10;
    CreepShrinkage(U.Cement, R.Puz, ConcreteClasses[std::size_t(U.Beton)].fck, h0, U.RH, U.t0,
                   U.ts, U.t);
    WriteCreepEdits(R.Puz.fi, R.Puz.epsCs);
    ShowH0(R.Puz.h0);
}

void TFormGlavna::btnProracunClick() {
    ClearResult();
    if (!ReadCase(FCase))
        return;
    Calculate(FCase, FResult);
    if (!FResult.Ok) {
        ShowWarning(Text(FResult.Greska));
        return;
    }
    if (FCase.PuzanjeEN)
        WriteCreepEdits(FResult.fi, FResult.epscs);
    ShowH0(FResult.h0);
    FDodatno = CalculateAdditional(FCase, FResult);
    FHasResult = true;
    btnWord->setEnabled(true);
    ShowResult();
}

void TFormGlavna::ShowResult() {
    const std::string separator = DecimalSeparator();
    mmRez->setUpdatesEnabled(false);
    mmRez->setPlainText(Lines(ResultLines(FCase, FResult, separator)));
    mmRez->setUpdatesEnabled(true);
    ShowVerdict(lblRez1, lblRez2, VerdictLines(FResult, separator));
    ShowAdditional(separator);
}

void TFormGlavna::ShowAdditional(const std::string& separator) {
    const std::optional<TLineChart> chart = DevelopmentChart(FCase, FResult, FDodatno);
    try {
        if (chart)
            imgRazvoj->SetPicture(QStringLiteral("Razvoj"),
                                  LineChartSvg(*chart, imgRazvoj->width(), imgRazvoj->height()));
        else
            imgRazvoj->Clear();
    } catch (const std::invalid_argument&) {
        imgRazvoj->Clear();  // values no chart can show; the list below still gives them
    }
    if (const std::optional<TVerdict> finishes = FinishesVerdictLines(FDodatno, separator)) {
        ShowVerdict(lblPrirast1, lblPrirast2, *finishes);
    } else {
        lblPrirast1->setText(chart ? QStringLiteral("Prirast nakon ugradnje pregrada ne provjerava se (tp = 0).")
                                   : QStringLiteral("Razvoj progiba samo uz puzanje prema Dodatku B."));
        SetColour(lblPrirast1, palette().color(QPalette::WindowText));
        lblPrirast2->clear();
    }
    lblAs1Potr->setText(
        FDodatno.As1potr
            ? QStringLiteral("Potrebna armatura As1,potr = ") +
                  Text(FormatDecimals(*FDodatno.As1potr, 2, separator)) + QStringLiteral(" cm2")
            : QStringLiteral("Potrebna armatura: nedostizna do As1,max - promijenite presjek."));
    mmDodatno->setPlainText(Lines(AdditionalResultLines(FCase, FDodatno, separator)));
}

void TFormGlavna::ClearAdditional() {
    imgRazvoj->Clear();
    lblPrirast1->clear();
    lblPrirast2->clear();
    lblAs1Potr->clear();
    mmDodatno->clear();
}

}  // namespace tesvan
