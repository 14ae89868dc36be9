// Chapter 6: the plain concrete section, the uncracked transformed section (state I)
// and the cracked section (state II).
#include <string>

#include "docx/docx.h"
#include "report/chapters.h"
#include "report/report_format.h"

namespace tesvan {

namespace {

// Symbols of the section, as in the picture of chapter 2.
struct TSectionSymbols {
    std::string h = Var("h"), d = Var("d"), x = Var("x"), b = Var("b");
    std::string beff = Sym("b", "eff"), bw = Sym("b", "w"), hf = Sym("h", "f");
    std::string Ac = Sym("A", "c"), As1 = Sym("A", "s1"), As2 = Sym("A", "s2"), d2 = Sym("d", "2");
    std::string y0g = Sym("y", "0g"), y1g = Sym("y", "1g"), I0 = Sym("I", "0");
    std::string half = Txt("2");
};

// The T-section as two rectangles from the compression edge, as the calculation takes it:
// F x E on that edge, then B x hw. In a span the flange is on the compression edge, in a
// cantilever the web.
struct TRectangleSymbols {
    std::string F, E, B;  // E bare, for fractions and comparisons
    std::string Et;       // E as a factor or a term of a difference
    std::string hw;       // depth of the second rectangle, as a factor
    std::string y2;       // centroid of the second rectangle from the compression edge, in S0
    std::string y2I;      // the same, in I0
    const char* first;    // "u ...": the first rectangle, where a one-rectangle compression zone lies
    const char* second;   // "u ...": the second rectangle, which a deeper neutral axis reaches
};

TRectangleSymbols Rectangles(const TSectionSymbols& s, bool cantilever) {
    const std::string web = MathParen(MathDifference(s.h, s.hf));
    if (cantilever) {
        const std::string y2 = MathDifference(s.h, MathFrac(s.hf, s.half));
        return {s.bw, MathDifference(s.h, s.hf), s.beff, web, s.hf, MathParen(y2), y2, "rebru", "ploči"};
    }
    return {s.beff,
            s.hf,
            s.bw,
            s.hf,
            web,
            MathParen(Sum({s.hf, MathFrac(MathDifference(s.h, s.hf), s.half)})),
            MathFrac(Sum({s.h, s.hf}), s.half),
            "ploči",
            "rebru"};
}

// S = formula, then S = numbers = result: on one line it is wider than the page in
// renderers that do not break display equations (LibreOffice), and a line that starts
// with "=" renders there as an error mark.
void AddFirstMomentEquation(TReportContext& c, const std::string& symbol, const std::string& formula,
                            const std::string& numbers, double value) {
    c.Doc.AddBody(EquationLine({symbol, formula}));
    c.Doc.AddBody(EquationLine({symbol, numbers, MathQuantity(value, 1, "cm\\sup3")}));
}

// (α_e − 1) · A_s2 · (x − d2) = α_e · A_s1 · (d − x): the bars in the equilibrium of
// first moments about the cracked neutral axis.
std::string ReinforcementEquilibrium(const TSectionSymbols& s) {
    return MathEquality({Product({MathAlphaEMinus1(), s.As2, MathParen(MathDifference(s.x, s.d2))}),
                         Product({MathAlphaE(), s.As1, MathParen(MathDifference(s.d, s.x))})});
}

// α_e · A_s1 · (d − x)² + (α_e − 1) · A_s2 · (x − d2)²: the bars in I_II.
std::string ReinforcementInertiaII(const TSectionSymbols& s) {
    return Sum({Product({MathAlphaE(), s.As1, MathSquared(MathParen(MathDifference(s.d, s.x)))}),
                Product({MathAlphaEMinus1(), s.As2, MathSquared(MathParen(MathDifference(s.x, s.d2)))})});
}

// A_s1 · (d − y) − A_s2 · (y − d2), the first moment of the bars about an axis at depth y.
std::string ReinforcementFirstMoment(const std::string& As1, const std::string& d, const std::string& y,
                                     const std::string& As2, const std::string& d2) {
    return MathDifference(Product({As1, MathParen(MathDifference(d, y))}),
                          Product({As2, MathParen(MathDifference(y, d2))}));
}

// A cantilever's hogging moment turns the section over: the top is in tension.
void AddCompressionEdge(TReportContext& c, const TSectionSymbols& s) {
    c.Doc.AddBody(SentenceOf({
        TextRun("Konzola je opterećena negativnim momentom: gornji rub presjeka je vlačni, a donji tlačni. "
                "Udaljenosti "),
        InlineMath(s.y0g),
        TextRun(", "),
        InlineMath(s.y1g),
        TextRun(", "),
        InlineMath(s.x),
        TextRun(" i "),
        InlineMath(s.d),
        TextRun(std::string(" mjere se od donjeg (tlačnog) ruba.") +
                (c.U.Presjek ? " Uz tlačni rub je rebro, a uz vlačni ploča." : "")),
    }));
}

void AddPlainSection(TReportContext& c, const TSectionSymbols& s) {
    const TUlaz& U = c.U;
    const TRezultat& R = c.R;
    c.Doc.AddBody(SectionHeading("Betonski presjek (bez armature)"));
    if (U.Presjek) {
        const bool cantilever = IsCantilever(U.Sustav);
        const TRectangleSymbols t = Rectangles(s, cantilever);
        c.Doc.AddBody(EquationLine({
            s.y0g,
            MathFrac(Sum({Product({t.F, MathFrac(MathSquared(t.Et), s.half)}), Product({t.B, t.hw, t.y2})}), s.Ac),
            MathQuantity(R.y0g, 2, "cm"),
        }));
        const std::string first =
            Sum({MathFrac(Product({t.F, MathCubed(t.Et)}), Txt("12")),
                 Product({t.F, t.Et, MathSquared(MathParen(MathDifference(s.y0g, MathFrac(t.E, s.half))))})});
        const std::string secondOwn = MathFrac(Product({t.B, MathCubed(t.hw)}), Txt("12"));
        const std::string secondShift = Product({t.B, t.hw, MathSquared(MathParen(MathDifference(t.y2I, s.y0g)))});
        const std::string I0 = MathQuantity(R.I0, 0, "cm\\sup4");
        if (cantilever) {
            // Too wide for one line (see the five-term I_II below); the second line starts
            // with a plain term.
            c.Doc.AddBody(EquationLine({s.I0, first}));
            c.Doc.AddBody(DisplayEquation(MathPlus() + MathEquality({Sum({secondShift, secondOwn}), I0})));
        } else {
            c.Doc.AddBody(EquationLine({s.I0, Sum({first, secondOwn, secondShift}), I0}));
        }
    } else {
        c.Doc.AddBody(EquationLine(
            {s.y0g, MathFrac(s.h, s.half), MathFrac(MathValue(U.h, 1), s.half), MathQuantity(R.y0g, 2, "cm")}));
        c.Doc.AddBody(EquationLine({
            s.I0,
            MathFrac(Product({s.b, MathCubed(s.h)}), Txt("12")),
            MathFrac(Product({MathValue(U.bw, 1), MathCubed(MathValue(U.h, 1))}), Txt("12")),
            MathQuantity(R.I0, 0, "cm\\sup4"),
        }));
    }
    c.Doc.AddBody(EquationLine({Sym("y", "0d"), MathDifference(s.h, s.y0g),
                                MathDifference(MathValue(U.h, 1), MathValue(R.y0g, 2)), MathQuantity(R.y0d, 2, "cm")}));
}

void AddStateI(TReportContext& c, const TSectionSymbols& s) {
    const TUlaz& U = c.U;
    const TRezultat& R = c.R;
    c.Doc.AddBody(SectionHeading("Stanje naprezanja I (presjek bez pukotina)"));
    c.Doc.AddBody(SentenceOf(
        {TextRun("Idealni presjek: površina armature množi se s "), InlineMath(MathAlphaEMinus1()), TextRun(":")}));
    c.Doc.AddBody(EquationLine({
        Sym("A", "I"),
        Sum({s.Ac, Product({MathAlphaEMinus1(), MathParen(Sum({s.As1, s.As2}))})}),
        Sum({MathValue(R.Ac, 1), Product({MathParen(MathDifference(MathValue(R.alfae, 2), Txt("1"))),
                                          MathParen(Sum({MathValue(U.As1, 2), MathValue(U.As2, 2)}))})}),
        MathQuantity(R.AI, 1, "cm\\sup2"),
    }));
    c.Doc.AddBody(EquationLine({
        s.y1g,
        MathFrac(Sum({Product({s.Ac, s.y0g}),
                      Product({MathAlphaEMinus1(), MathParen(Sum({Product({s.As1, s.d}), Product({s.As2, s.d2})}))})}),
                 Sym("A", "I")),
        MathQuantity(R.y1g, 2, "cm"),
    }));
    c.Doc.AddBody(EquationLine({
        Sym("I", "I"),
        Sum({s.I0, Product({s.Ac, MathSquared(MathParen(MathDifference(s.y1g, s.y0g)))}),
             Product({MathAlphaEMinus1(),
                      MathBrackets(Sum({Product({s.As1, MathSquared(MathParen(MathDifference(s.d, s.y1g)))}),
                                        Product({s.As2, MathSquared(MathParen(MathDifference(s.y1g, s.d2)))})}))})}),
        MathQuantity(R.II, 0, "cm\\sup4"),
    }));
    c.Doc.AddBody(Sentence("Statički moment površine armature oko težišta idealnog presjeka:"));
    AddFirstMomentEquation(c, Sym("S", "I"), ReinforcementFirstMoment(s.As1, s.d, s.y1g, s.As2, s.d2),
                           ReinforcementFirstMoment(MathValue(U.As1, 2), MathValue(R.d, 1), MathValue(R.y1g, 2),
                                                    MathValue(U.As2, 2), MathValue(U.d2, 1)),
                           R.SI);
}

void AddStateII(TReportContext& c, const TSectionSymbols& s) {
    const TUlaz& U = c.U;
    const TRezultat& R = c.R;
    const bool webT = U.Presjek && !R.UPloci;
    c.Doc.AddBody(SectionHeading("Stanje naprezanja II (raspucali presjek)"));
    c.Doc.AddBody(SentenceOf({
        TextRun("Beton u vlačnoj zoni ne sudjeluje. Položaj neutralne osi "),
        InlineMath(MathEquality({s.x, Sym("y", "2g")})),
        TextRun(" određuje se iz jednakosti statičkih momenata tlačne i vlačne zone oko neutralne osi:"),
    }));
    const TRectangleSymbols t = Rectangles(s, IsCantilever(U.Sustav));
    const std::string first = Product({t.F, t.Et, MathParen(MathDifference(s.x, MathFrac(t.E, s.half)))});
    const std::string secondDepth = MathParen(MathDifference(s.x, t.Et));
    // The compression zone's width when it is one rectangle.
    const std::string width = U.Presjek ? t.F : s.b;
    if (webT) {
        c.Doc.AddBody(DisplayEquation(
            Sum({first, MathFrac(Product({t.B, MathSquared(secondDepth)}), s.half), ReinforcementEquilibrium(s)})));
        c.Doc.AddBody(SentenceOf({TextRun(std::string("Neutralna os nalazi se u ") + t.second + " ("),
                                  InlineMath(s.x + MathGreater() + t.E), TextRun(").")}));
    } else {
        c.Doc.AddBody(
            DisplayEquation(Sum({MathFrac(Product({width, MathSquared(s.x)}), s.half), ReinforcementEquilibrium(s)})));
        if (U.Presjek) {
            c.Doc.AddBody(
                SentenceOf({TextRun(std::string("Neutralna os nalazi se u ") + t.first + " ("),
                            InlineMath(s.x + MathLessEqual() + t.E),
                            TextRun("), presjek se računa kao pravokutni širine "), InlineMath(t.F), TextRun(".")}));
        }
    }
    c.Doc.AddBody(EquationLine({s.x, Sym("y", "2g"), MathQuantity(R.y2g, 2, "cm")}));
    const std::string IIISymbol = Sym("I", "II"), III = MathQuantity(R.III, 0, "cm\\sup4");
    if (webT) {
        const std::string concrete =
            Sum({MathFrac(Product({t.F, MathCubed(t.Et)}), Txt("12")),
                 Product({t.F, t.Et, MathSquared(MathParen(MathDifference(s.x, MathFrac(t.E, s.half))))}),
                 MathFrac(Product({t.B, MathCubed(secondDepth)}), Txt("3"))});
        // Five terms are wider than the page where display equations do not break: the bars
        // continue on a second line, which starts with "+" and a plain term (a leading
        // fraction would be read into the operator there).
        c.Doc.AddBody(EquationLine({IIISymbol, concrete}));
        c.Doc.AddBody(DisplayEquation(MathPlus() + MathEquality({ReinforcementInertiaII(s), III})));
    } else {
        c.Doc.AddBody(EquationLine(
            {IIISymbol, Sum({MathFrac(Product({width, MathCubed(s.x)}), Txt("3")), ReinforcementInertiaII(s)}), III}));
    }
    AddFirstMomentEquation(c, Sym("S", "II"), ReinforcementFirstMoment(s.As1, s.d, s.x, s.As2, s.d2),
                           ReinforcementFirstMoment(MathValue(U.As1, 2), MathValue(R.d, 1), MathValue(R.y2g, 2),
                                                    MathValue(U.As2, 2), MathValue(U.d2, 1)),
                           R.SII);
}

}  // namespace

void AddSectionPropertiesChapter(TReportContext& c) {
    const TSectionSymbols s;
    c.Doc.AddBody(ChapterHeading("6. Geometrijske karakteristike poprečnog presjeka"));
    if (IsCantilever(c.U.Sustav)) AddCompressionEdge(c, s);
    AddPlainSection(c, s);
    AddStateI(c, s);
    AddStateII(c, s);
}

}  // namespace tesvan
