// Chapter 3: the creep coefficient and the shrinkage strain, computed per Annex B or given.
#include <string>

#include "docx/docx.h"
#include "report/chapters.h"
#include "report/report_format.h"

namespace tesvan {

const char* CementName(int cement) {
    return CementClasses[cement >= 0 && cement < static_cast<int>(CementClasses.size()) ? cement : 1];
}

namespace {

const char* const Days = "dana";

// A symbol followed directly by its arguments: β(f_cm), φ(t,t0).
std::string Applied(const std::string& symbol, std::initializer_list<std::string> arguments) {
    std::string inside;
    for (const std::string& a : arguments) {
        if (!inside.empty()) inside += Txt(",");
        inside += a;
    }
    return symbol + MathParen(inside);
}

std::string Phi() { return Var("\\phi"); }
std::string Beta() { return Var("\\beta"); }
std::string T0() { return Sym("t", "0"); }
std::string Fcm() { return Sym("f", "cm"); }
std::string CreepCoefficient() { return Applied(Phi(), {Var("t"), T0()}); }
std::string Infinity() { return Txt("\\inf{}"); }
std::string TenToMinus6() { return MathSup(Txt("10"), Txt("\\minus{}6")); }

// (35 / f_cm)^exponent, the α factors of (B.8c).
std::string StrengthRatio(const TConstant& exponent) {
    return MathSup(MathParen(MathFrac(MathConstant(creep::ReferenceStrength), Fcm())), MathConstant(exponent));
}

// (1 − RH/100) / (0,1 · ∛h0), the humidity term of (B.3).
std::string HumidityFraction(const std::string& rh, const std::string& h0) {
    return MathFrac(MathDifference(Txt("1"), MathFrac(rh, Txt("100"))),
                    Product({MathConstant(creep::HumidityDivisor), MathRoot(Txt("3"), h0)}));
}

// min(1,5 · [1 + (0,012 · RH)^18] · h0 + 250·α3; 1500·α3) with the numbers.
std::string BetaHNumbers(bool strong, double rh, const TPuzanjeSkupljanje& P) {
    using namespace creep;
    const std::string humidity = MathParen(Product({MathConstant(BetaHHumidity), MathValue(rh, 0)}));
    const std::string base =
        Product({MathConstant(BetaHFactor),
                 MathBrackets(Sum({Txt("1"), MathSup(humidity, MathConstant(BetaHExponent))})), MathValue(P.h0, 1)});
    const std::string alpha3 = MathValue(P.alfa3, 3);
    const std::string grown =
        strong ? Sum({base, Product({MathConstant(BetaHAddend), alpha3})}) : Sum({base, MathConstant(BetaHAddend)});
    const std::string limit = strong ? Product({MathConstant(BetaHLimit), alpha3}) : MathConstant(BetaHLimit);
    return Txt("min") + MathParen(grown + Txt("; ") + limit);
}

// 1,5 · [1 + (0,012 · RH)^18] · h0 + 250·α3 ≤ 1500·α3, α3 left out for f_cm ≤ 35.
std::string BetaHFormula(bool strong) {
    const std::string alpha3 = Sym("\\alpha", "3");
    using namespace creep;
    const std::string humidity = MathParen(Product({MathConstant(BetaHHumidity), Var("RH")}));
    const std::string base =
        Product({MathConstant(BetaHFactor),
                 MathBrackets(Sum({Txt("1"), MathSup(humidity, MathConstant(BetaHExponent))})), Sym("h", "0")});
    if (strong)
        return Sum({base, Product({MathConstant(BetaHAddend), alpha3})}) + MathLessEqual() +
               Product({MathConstant(BetaHLimit), alpha3});
    return Sum({base, MathConstant(BetaHAddend)}) + MathLessEqual() + MathConstant(BetaHLimit);
}

void AddGivenValues(TReportContext& c) {
    c.Doc.AddBody(Sentence("Koeficijent puzanja i skupljanje betona zadani su (nisu računati prema Dodatku B):"));
    c.Doc.AddBody(EquationLine({Applied(Phi(), {Infinity(), T0()}), MathValue(c.R.fi, 3)}));
    c.Doc.AddBody(EquationLine({Sym("\\eps", "cs"), MathValueAuto(c.R.epscs)}));
}

void AddInputSentence(TReportContext& c) {
    const TUlaz& U = c.U;
    c.Doc.AddBody(SentenceOf({
        TextRun("Ulazni podaci: relativna vlažnost okoliša "),
        InlineMath(MathEquality({Var("RH"), MathQuantity(U.RH, 0, "%")})),
        TextRun(std::string(", cement razreda ") + CementName(U.Cement) + ", starost betona u trenutku opterećenja "),
        InlineMath(MathEquality({T0(), MathQuantity(U.t0, 0, Days)})),
        TextRun(", na početku sušenja "),
        InlineMath(MathEquality({Sym("t", "s"), MathQuantity(U.ts, 0, Days)})),
        TextRun(" i promatrani trenutak "),
        InlineMath(MathEquality({Var("t"), MathQuantity(U.t, 0, Days)})),
        TextRun("."),
    }));
}

void AddHumidityFactor(TReportContext& c, bool strong) {
    const TPuzanjeSkupljanje& P = c.R.Puz;
    const std::string fiRH = Sym("\\phi", "RH");
    const std::string relation = strong ? MathGreater() : MathLessEqual();
    c.Doc.AddBody(SentenceOf({
        TextRun("Utjecaj relativne vlažnosti (za "),
        InlineMath(Fcm() + relation + MathConstant(creep::ReferenceStrength) + MathUnit("N/mm\\sup2")),
        TextRun("):"),
    }));
    if (strong) {
        const std::string alpha1 = Sym("\\alpha", "1"), alpha2 = Sym("\\alpha", "2");
        c.Doc.AddBody(EquationLine({alpha1, StrengthRatio(creep::Alpha1Exponent), MathValue(P.alfa1, 3)}));
        c.Doc.AddBody(EquationLine({alpha2, StrengthRatio(creep::Alpha2Exponent), MathValue(P.alfa2, 3)}));
        c.Doc.AddBody(EquationLine({
            fiRH,
            Product(
                {MathBrackets(Sum({Txt("1"), Product({HumidityFraction(Var("RH"), Sym("h", "0")), alpha1})})), alpha2}),
            MathValue(P.fiRH, 3),
        }));
        return;
    }
    c.Doc.AddBody(EquationLine({fiRH, Sum({Txt("1"), HumidityFraction(Var("RH"), Sym("h", "0"))}),
                                Sum({Txt("1"), HumidityFraction(MathValue(c.U.RH, 0), MathValue(P.h0, 1))}),
                                MathValue(P.fiRH, 3)}));
}

void AddCreepSection(TReportContext& c, bool strong) {
    const TUlaz& U = c.U;
    const TPuzanjeSkupljanje& P = c.R.Puz;
    const std::string fi0 = Sym("\\phi", "0");
    const std::string betaC = Applied(Sym("\\beta", "c"), {Var("t"), T0()});
    const std::string betaT0 = Applied(Beta(), {T0()});
    const std::string betaFcm = Applied(Beta(), {Fcm()});

    c.Doc.AddBody(SectionHeading("Koeficijent puzanja \\phi(t,t_{0}) (Dodatak B.1)"));
    c.Doc.AddBody(EquationLine({CreepCoefficient(), Product({fi0, betaC})}));
    c.Doc.AddBody(EquationLine({fi0, Product({Sym("\\phi", "RH"), betaFcm, betaT0})}));
    AddHumidityFactor(c, strong);

    c.Doc.AddBody(Sentence("Utjecaj čvrstoće betona:"));
    c.Doc.AddBody(EquationLine({betaFcm, MathFrac(MathConstant(creep::StrengthFactor), MathSqrt(Fcm())),
                                MathFrac(MathConstant(creep::StrengthFactor), MathSqrt(MathValue(P.fcm, 0))),
                                MathValue(P.betaFcm, 3)}));

    c.Doc.AddBody(Sentence("Utjecaj starosti betona u trenutku opterećenja:"));
    const std::string t0T = Sym("t", "0,T");
    if (P.alfaCem != 0) {
        c.Doc.AddBody(SentenceOf({
            TextRun("Utjecaj vrste cementa (B.9), "),
            InlineMath(MathEquality({Var("\\alpha"), MathValue(P.alfaCem, 0)})),
            TextRun(":"),
        }));
        c.Doc.AddBody(EquationLine({
            T0(),
            Product({t0T, MathSup(MathParen(Sum({MathFrac(MathConstant(creep::CementNumerator),
                                                          Sum({MathConstant(creep::CementBase),
                                                               MathSup(t0T, MathConstant(creep::CementExponent))})),
                                                 Txt("1")})),
                                  Var("\\alpha"))}),
            MathQuantity(P.t0T, 2, Days) + Txt("  ") + MathGreaterEqual() + Txt(" ") + MathConstant(creep::MinimumAge),
        }));
    }
    auto betaT0Formula = [](const std::string& age) {
        return MathFrac(Txt("1"), Sum({MathConstant(creep::LoadingAgeBase),
                                       MathSup(age, MathConstant(creep::LoadingAgeExponent))}));
    };
    c.Doc.AddBody(EquationLine(
        {betaT0, betaT0Formula(T0()), betaT0Formula(MathValue(P.t0T, c.T0TDecimals)), MathValue(P.betaT0, 3)}));
    c.Doc.AddBody(EquationLine(
        {fi0, Product({MathValue(P.fiRH, 3), MathValue(P.betaFcm, 3), MathValue(P.betaT0, 3)}), MathValue(P.fi0, 3)}));

    c.Doc.AddBody(Sentence("Razvoj puzanja u vremenu:"));
    if (strong)
        c.Doc.AddBody(EquationLine({Sym("\\alpha", "3"), StrengthRatio(creep::Alpha3Exponent), MathValue(P.alfa3, 3)}));
    c.Doc.AddBody(EquationLine({Sym("\\beta", "H"), BetaHFormula(strong)}));
    c.Doc.AddBody(EquationLine({Sym("\\beta", "H"), BetaHNumbers(strong, U.RH, P), MathValue(P.betaH, 1)}));
    auto development = [](const std::string& t, const std::string& t0, const std::string& betaH) {
        return MathSup(MathParen(MathFrac(MathDifference(t, t0), MathDifference(Sum({betaH, t}), t0))),
                       MathConstant(creep::DevelopmentExponent));
    };
    c.Doc.AddBody(EquationLine({betaC, development(Var("t"), T0(), Sym("\\beta", "H")),
                                development(MathValue(U.t, 0), MathValue(U.t0, 0), MathValue(P.betaH, 1)),
                                MathValue(P.betaC, 3)}));

    c.Doc.AddBody(BoldSentence("Koeficijent puzanja:"));
    c.Doc.AddBody(
        EquationLine({CreepCoefficient(), Product({MathValue(P.fi0, 3), MathValue(P.betaC, 3)}), MathValue(P.fi, 3)}));
}

void AddShrinkageSection(TReportContext& c) {
    const TUlaz& U = c.U;
    const TRezultat& R = c.R;
    const TPuzanjeSkupljanje& P = R.Puz;
    const std::string epsCd = Sym("\\eps", "cd"), epsCa = Sym("\\eps", "ca"), epsCd0 = Sym("\\eps", "cd,0");
    const std::string epsCaInf = Applied(epsCa, {Infinity()});
    const std::string betaDs = Sym("\\beta", "ds"), betaAs = Sym("\\beta", "as"), kh = Sym("k", "h");
    const std::string ts = Sym("t", "s");

    c.Doc.AddBody(SectionHeading("Skupljanje betona \\eps_{cs} (3.1.4(6) i Dodatak B.2)"));
    c.Doc.AddBody(Sentence("Ukupno skupljanje sastoji se od skupljanja sušenjem i autogenog skupljanja:"));
    c.Doc.AddBody(EquationLine({Sym("\\eps", "cs"), Sum({epsCd, epsCa})}));
    c.Doc.AddBody(SentenceOf({
        TextRun(std::string("Osnovno skupljanje sušenjem (B.11), za cement razreda ") + CementName(U.Cement) + ": "),
        InlineMath(MathEquality({Sym("\\alpha", "ds1"), MathValue(P.alfaDs1, 0)})),
        TextRun(", "),
        InlineMath(MathEquality({Sym("\\alpha", "ds2"), MathValue(P.alfaDs2, 2)})),
    }));

    auto betaRH = [](const std::string& rh, const std::string& rh0) {
        return Product({MathConstant(creep::BetaRHFactor),
                        MathBrackets(MathDifference(Txt("1"), MathCubed(MathParen(MathFrac(rh, rh0)))))});
    };
    c.Doc.AddBody(EquationLine({Sym("\\beta", "RH"), betaRH(Var("RH"), Sym("RH", "0")),
                                betaRH(MathValue(U.RH, 0), Txt("100")), MathValue(P.betaRH, 3)}));
    const auto basicDrying = [](const std::string& alphaDs1, const std::string& alphaDs2, const std::string& fcm,
                                const std::string& fcm0, const std::string& betaRH) {
        return Product(
            {MathConstant(creep::DryingFactor),
             MathBrackets(Product({MathParen(Sum({MathConstant(creep::DryingBase),
                                                  Product({MathConstant(creep::DryingCement), alphaDs1})})),
                                   Txt("exp") + MathParen(MathMinus() + Product({alphaDs2, MathFrac(fcm, fcm0)}))})),
             TenToMinus6(), betaRH});
    };
    c.Doc.AddBody(EquationLine({epsCd0, basicDrying(Sym("\\alpha", "ds1"), Sym("\\alpha", "ds2"), Fcm(),
                                                    Sym("f", "cm0"), Sym("\\beta", "RH"))}));
    c.Doc.AddBody(EquationLine({epsCd0,
                                basicDrying(MathValue(P.alfaDs1, 0), MathValue(P.alfaDs2, 2), MathValue(P.fcm, 0),
                                            Txt("10"), MathValue(P.betaRH, 3)),
                                MathValueAuto(P.epsCd0)}));
    auto dryingDevelopment = [](const std::string& elapsed, const std::string& h0) {
        return MathFrac(elapsed,
                        Sum({elapsed, Product({MathConstant(creep::DryingDevelopment), MathSqrt(MathCubed(h0))})}));
    };
    c.Doc.AddBody(EquationLine(
        {Applied(betaDs, {Var("t"), ts}), dryingDevelopment(MathParen(MathDifference(Var("t"), ts)), Sym("h", "0")),
         dryingDevelopment(MathValue(U.t - U.ts, 0), MathValue(P.h0, 1)), MathValue(P.betaDs, 3)}));

    c.Doc.AddBody(SentenceOf({
        TextRun("Koeficijent ovisan o nazivnoj veličini "),
        InlineMath(MathEquality({Sym("h", "0"), MathQuantity(P.h0, 1, "mm")})),
        TextRun(" (tablica 3.3, linearna interpolacija):"),
    }));
    c.Doc.AddBody(EquationLine({kh, MathValue(P.kh, 3)}));
    c.Doc.AddBody(EquationLine({epsCd, Product({betaDs, kh, epsCd0}),
                                Product({MathValue(P.betaDs, 3), MathValue(P.kh, 3), MathValueAuto(P.epsCd0)}),
                                MathValueAuto(P.epsCd)}));

    c.Doc.AddBody(Sentence("Autogeno skupljanje (3.11) \\minus{} (3.13):"));
    auto finalAutogenous = [](const std::string& fck) {
        return Product({MathConstant(creep::AutogenousFactor),
                        MathParen(MathDifference(fck, MathConstant(creep::AutogenousStrength))), TenToMinus6()});
    };
    c.Doc.AddBody(EquationLine(
        {epsCaInf, finalAutogenous(Sym("f", "ck")), finalAutogenous(MathValue(R.fck, 0)), MathValueAuto(P.epsCaInf)}));
    auto autogenousDevelopment = [](const std::string& t) {
        return MathDifference(Txt("1"),
                              Txt("exp") + MathParen(MathMinus() + Product({MathConstant(creep::AutogenousDevelopment),
                                                                            MathSup(t, Txt("0,5"))})));
    };
    c.Doc.AddBody(EquationLine({Applied(betaAs, {Var("t")}), autogenousDevelopment(Var("t")),
                                autogenousDevelopment(MathValue(U.t, 0)), MathValue(P.betaAs, 3)}));
    c.Doc.AddBody(EquationLine({epsCa, Product({betaAs, epsCaInf}),
                                Product({MathValue(P.betaAs, 3), MathValueAuto(P.epsCaInf)}), MathValueAuto(P.epsCa)}));

    c.Doc.AddBody(BoldSentence("Ukupno skupljanje:"));
    c.Doc.AddBody(EquationLine(
        {Sym("\\eps", "cs"), Sum({MathValueAuto(P.epsCd), MathValueAuto(P.epsCa)}), MathValueAuto(P.epsCs)}));
}

}  // namespace

void AddCreepShrinkageChapter(TReportContext& c) {
    c.Doc.AddBody(ChapterHeading("3. Puzanje i skupljanje betona"));
    if (!c.U.PuzanjeEN) {
        AddGivenValues(c);
        return;
    }
    const bool strong = c.R.Puz.fcm > 35;
    AddInputSentence(c);
    AddCreepSection(c, strong);
    AddShrinkageSection(c);
}

}  // namespace tesvan
