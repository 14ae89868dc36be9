// Chapter 11: the minimum, the largest and the required tension reinforcement.
#include <string>

#include "core/number_text.h"
#include "docx/docx.h"
#include "engine/reinforcement.h"
#include "report/chapters.h"
#include "report/report_format.h"

namespace tesvan {

namespace {

const char* const AreaUnit = "cm\\sup2";

std::string SquareCentimetres(double cm2) { return MathQuantity(cm2, 2, AreaUnit); }

// max(a; b), the larger of two terms.
std::string Larger(const std::string& a, const std::string& b) {
    return Txt("max") + MathParen(a + Txt("; ") + b);
}

// What the required reinforcement must meet, in the accusative: the limit and, when
// on, the increment's.
std::string Limits(const TReportContext& c) {
    std::string limits = "granicu progiba L/" + LimitDivisorText(c.U.granica, ",");
    if (c.D.Prirast) limits += " i granicu prirasta progiba nakon ugradnje pregrada L/" + LimitDivisorText(c.U.granica2, ",");
    return limits;
}

}  // namespace

void AddReinforcementChapter(TReportContext& c) {
    const TUlaz& U = c.U;
    const TRezultat& R = c.R;
    const TDodatno& D = c.D;
    const std::string fctm = Sym("f", "ctm"), fyk = Sym("f", "yk");
    const double yield = SteelYieldStrength(U.Armatura);

    c.Doc.AddBody(ChapterHeading("11. Potrebna armatura"));
    c.Doc.AddBody(SentenceOf({
        TextRun(std::string("Minimalna vlačna armatura (9.2.1.1(1)), za armaturu ") + SteelGradeName(U.Armatura) +
                " s "),
        InlineMath(MathEquality({fyk, MathQuantity(yield, 0, "N/mm\\sup2")})),
        TextRun(":"),
    }));
    const std::string ratio = Sym("\\rho", "min");
    c.Doc.AddBody(EquationLine({
        ratio,
        Larger(Product({Txt("0,26"), MathFrac(fctm, fyk)}), Txt("0,0013")),
        Larger(Product({Txt("0,26"), MathFrac(MathValue(R.fctm, 3), MathValue(yield, 0))}), Txt("0,0013")),
        MathValue(D.As1min / (U.bw * R.d), 5),
    }));
    c.Doc.AddBody(EquationLine({
        Sym("A", "s1,min"),
        Product({ratio, Sym("b", "w"), Var("d")}),
        Product({MathValue(D.As1min / (U.bw * R.d), 5), MathValue(U.bw, 1), MathValue(R.d, 1)}),
        SquareCentimetres(D.As1min),
    }));
    c.Doc.AddBody(Sentence("Najveća vlačna armatura (9.2.1.1(3)):"));
    c.Doc.AddBody(EquationLine({Sym("A", "s,max"), Product({Txt("0,04"), Sym("A", "c")}),
                                Product({Txt("0,04"), MathValue(R.Ac, 1)}), SquareCentimetres(D.As1max)}));

    const std::string potr = Sym("A", "s1,potr");
    if (!D.As1potr) {
        c.Doc.AddBody(SentenceOf({
            TextRun("Nijedna vlačna armatura do "),
            InlineMath(MathEquality({Sym("A", "s,max"), Product({Txt("0,04"), Sym("A", "c")})})),
            TextRun(" ne postiže " + Limits(c) + "; poprečni presjek treba promijeniti."),
        }));
        return;
    }
    if (*D.As1potr == U.As1) {
        c.Doc.AddBody(SentenceOf({
            TextRun("Usvojena armatura zadovoljava " + Limits(c) + ", pa je potrebna armatura jednaka usvojenoj:"),
        }));
        c.Doc.AddBody(EquationLine({potr, Sym("A", "s1"), SquareCentimetres(*D.As1potr)}));
        return;
    }
    c.Doc.AddBody(SentenceOf({
        TextRun("Najmanja vlačna armatura (u koracima od 0,01 cm\\sup2, uz ostale podatke nepromijenjene) s "
                "kojom proračun zadovoljava " + Limits(c) + ":"),
    }));
    c.Doc.AddBody(DisplayEquation(MathEquality({potr, SquareCentimetres(*D.As1potr)}) + MathGreater() +
                                  MathEquality({Sym("A", "s1"), SquareCentimetres(U.As1)})));
}

}  // namespace tesvan
