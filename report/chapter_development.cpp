// Chapter 10: the deflection in time and the check after the partitions and finishes.
#include <string>
#include <vector>

#include "core/additional_lines.h"
#include "core/development_chart.h"
#include "docx/docx.h"
#include "report/chapters.h"
#include "report/report_format.h"

namespace tesvan {

namespace {

constexpr double ChartWidthCm = 15;
constexpr double ChartHeightCm = 8.5;

std::string Centimetres(double cm) { return MathQuantity(cm, 2, "cm"); }
std::string Tp() { return Sym("t", "p"); }
std::string DeltaV() { return Var("\\Delta{}v"); }

std::vector<std::string> DevelopmentRows(const TDodatno& D) {
    // The header is plain bold text: no subscripts there.
    std::vector<std::string> rows{
        "t (dana)|Puzanje \\phi|Skupljanje \\eps|Progib od opt. (cm)|Progib od skup. (cm)|Ukupni progib (cm)"};
    for (const TRazvojRed& row : D.Razvoj)
        rows.push_back(FormatNumber(row.t, DayDecimals(row.t)) + "|" + FormatNumber(row.fi, 3) + "|" +
                       FormatNumberSci(row.epscs, 3) + "|" + FormatNumber(row.vm, 2) + "|" +
                       FormatNumber(row.vcs, 2) + "|" + FormatNumber(row.vtot, 2));
    return rows;
}

void AddFinishesCheck(TReportContext& c, const TPrirast& p) {
    const std::string Lcm = MathValue(c.SpanM * 100, 0), limit = MathValue(c.U.granica2, 0);
    const std::string vtp = Sym("v", "tp"), vtot = Sym("v", "tot"), dvlim = Sym("\\Delta{}v", "lim");
    c.Doc.AddBody(SentenceOf({
        TextRun("Pregrade i završni slojevi ugrađuju se u starosti betona "),
        InlineMath(MathEquality({Tp(), MathQuantity(p.tp, DayDecimals(p.tp), "dana")})),
        TextRun("; progib u tom trenutku i njegov prirast do promatranog trenutka t (7.4.1(5)):"),
    }));
    c.Doc.AddBody(EquationLine({vtp, vtot + MathParen(Tp()), Centimetres(p.vtp)}));
    c.Doc.AddBody(EquationLine({DeltaV(), MathDifference(vtot, vtp),
                                MathDifference(MathValue(c.R.vtot, 2), MathValue(p.vtp, 2)), Centimetres(p.dv)}));
    c.Doc.AddBody(Sentence("Granični prirast progiba nakon ugradnje pregrada:"));
    c.Doc.AddBody(EquationLine({dvlim, MathFrac(Var("L"), limit), MathFrac(Lcm, limit), Centimetres(p.dvlim)}));
    c.Doc.AddBody(DisplayEquation(MathEquality({Txt("|") + DeltaV() + Txt("|"), Centimetres(std::abs(p.dv))}) +
                                  (p.Zadovoljava ? MathLessEqual() : MathGreater()) +
                                  MathEquality({dvlim, Centimetres(p.dvlim)})));
    c.Doc.AddBody(Paragraph(p.Zadovoljava
                                ? RunBoldColor(Markup("Prirast progiba nakon ugradnje pregrada zadovoljava."), "00803C")
                                : RunBoldColor(Markup("Prirast progiba nakon ugradnje pregrada ne zadovoljava!"),
                                               "C00000")));
}

}  // namespace

void AddDevelopmentChapter(TReportContext& c) {
    c.Doc.AddBody(ChapterHeading("10. Razvoj progiba u vremenu"));
    const std::optional<TLineChart> chart = DevelopmentChart(c.U, c.R, c.D);
    if (!chart && !c.D.RazvojUskracen.empty()) {
        c.Doc.AddBody(Sentence("Razvoj progiba u vremenu nije prikazan: progib u nekoj starosti betona nije konačan "
                               "broj, pa se ni prirast progiba nakon ugradnje pregrada ne prikazuje."));
        return;
    }
    if (!chart) {
        c.Doc.AddBody(Sentence(
            "Koeficijent puzanja i skupljanje zadani su bez vremenske funkcije, pa se razvoj progiba u "
            "vremenu i prirast progiba nakon ugradnje pregrada ne određuju (računaju se samo uz puzanje i "
            "skupljanje prema Dodatku B)."));
        return;
    }
    c.Doc.AddBody(SentenceOf({
        TextRun("Progib u starosti betona t između "),
        InlineMath(Sym("t", "0")),
        TextRun(" i promatranog trenutka računa se istim postupkom s vrijednostima "),
        InlineMath(Var("\\phi") + MathParen(Var("t") + Txt(",") + Sym("t", "0"))),
        TextRun(" i "),
        InlineMath(Sym("\\eps", "cs") + MathParen(Var("t"))),
        TextRun(" prema Dodatku B za tu starost:"),
    }));
    c.Doc.AddBody(ReportTable(DevelopmentRows(c.D), {2.2, 2.3, 2.8, 2.9, 2.9, 2.9}));
    c.Doc.AddBody(ParagraphCentered(c.Doc.AddChart(*chart, ChartWidthCm, ChartHeightCm)));
    if (c.D.Prirast) AddFinishesCheck(c, *c.D.Prirast);
    if (!c.D.PrirastUskracen.empty())
        c.Doc.AddBody(Sentence("Prirast progiba nakon ugradnje pregrada nije određen: granični prirast ili progib pri "
                               "ugradnji pregrada nije konačan broj, pa se prirast ne može provjeriti."));
}

}  // namespace tesvan
