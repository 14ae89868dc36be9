// Chapters 10 and 11, the summary's new rows and the chart part, read back from written
// reports, and the reader's view through LibreOffice.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <string>
#include <vector>

#include "docx/docx.h"
#include "engine/additional_results.h"
#include "report/tests/report_harness.h"

// Units follow their value after a no-break space.
#define NB "\u00a0"

namespace tesvan::test {
namespace {

TUlaz WithFinishes(double tp, double granica2 = 500) {
    TUlaz U;
    U.tp = tp;
    U.granica2 = granica2;
    return U;
}

std::vector<std::string> Chapter(const TUlaz& U, std::string_view stem, std::string_view heading) {
    return BlockLines(ChapterBlocks(WriteAndRead(U, stem), heading));
}

const char* const Development = "10. Razvoj progiba u vremenu";
const char* const Reinforcement = "11. Potrebna armatura";

TEST(DevelopmentChapter, TableChartAndTheCheckAfterFinishes) {
    const std::vector<std::string> expected{
        "Naslov2: 10. Razvoj progiba u vremenu",
        "P: Progib u starosti betona t između t_{0} i promatranog trenutka računa se istim postupkom s "
        "vrijednostima φparen{t,t_{0}} i ε_{cs}paren{t} prema Dodatku B za tu starost:",
        "Table: t (dana)|Puzanje φ|Skupljanje ε|Progib od opt. (cm)|Progib od skup. (cm)|Ukupni progib (cm)\n"
        "28|0,000|1,321·10^{−4}|1,78|0,19|1,97\n"
        "60|1,216|2,314·10^{−4}|1,95|0,35|2,29\n"
        "90|1,457|2,868·10^{−4}|1,98|0,43|2,41\n"
        "180|1,820|3,709·10^{−4}|2,02|0,56|2,58\n"
        "365|2,138|4,327·10^{−4}|2,05|0,66|2,71\n"
        "730|2,383|4,698·10^{−4}|2,08|0,72|2,80\n"
        "1825|2,592|4,949·10^{−4}|2,10|0,76|2,86\n"
        "3650|2,679|5,037·10^{−4}|2,11|0,77|2,88\n"
        "7300|2,728|5,083·10^{−4}|2,12|0,78|2,89\n"
        "18 250|2,758|5,111·10^{−4}|2,12|0,78|2,90\n"
        "25 550|2,764|5,116·10^{−4}|2,12|0,78|2,90",
        "P: ",
        "Centered: [chart 15 x 8.5 cm]",
        "P: Pregrade i završni slojevi ugrađuju se u starosti betona t_{p} = 60" NB "dana; progib u tom trenutku "
        "i njegov prirast do promatranog trenutka t (7.4.1(5)):",
        "Equation: v_{tp} = v_{tot}paren{t_{p}} = 2,29" NB "cm",
        "Equation: Δv = v_{tot} − v_{tp} = 2,90 − 2,29 = 0,61" NB "cm",
        "P: Granični prirast progiba nakon ugradnje pregrada:",
        "Equation: Δv_{lim} = frac{L}{500} = frac{800}{500} = 1,60" NB "cm",
        "Equation: |Δv| = 0,61" NB "cm ≤ Δv_{lim} = 1,60" NB "cm",
        "P: Prirast progiba nakon ugradnje pregrada zadovoljava.",
    };
    EXPECT_EQ(Chapter(WithFinishes(60), "development", Development), expected);
}

TEST(DevelopmentChapter, FailingIncrementAndNoFinishes) {
    const std::vector<std::string> failing = Chapter(WithFinishes(60, 2000), "development-failing", Development);
    ASSERT_GE(failing.size(), 2u);
    EXPECT_EQ(failing[failing.size() - 2], "Equation: |Δv| = 0,61" NB "cm > Δv_{lim} = 0,40" NB "cm");
    EXPECT_EQ(failing.back(), "P: Prirast progiba nakon ugradnje pregrada ne zadovoljava!");

    const std::vector<std::string> plain = Chapter(TUlaz{}, "development-plain", Development);
    ASSERT_GE(plain.size(), 1u);
    EXPECT_EQ(plain.back(), "Centered: [chart 15 x 8.5 cm]");
}

TEST(DevelopmentChapter, GivenCreepSaysWhyThereIsNoDevelopment) {
    TUlaz U = WithFinishes(60);
    U.PuzanjeEN = false;
    const std::vector<std::string> expected{
        "Naslov2: 10. Razvoj progiba u vremenu",
        "P: Koeficijent puzanja i skupljanje zadani su bez vremenske funkcije, pa se razvoj progiba u vremenu i "
        "prirast progiba nakon ugradnje pregrada ne određuju (računaju se samo uz puzanje i skupljanje prema "
        "Dodatku B).",
    };
    EXPECT_EQ(Chapter(U, "development-given", Development), expected);
}

const std::string MinimumLines[] = {
    "Equation: ρ_{min} = maxparen{0,26 · frac{f_{ctm}}{f_{yk}}; 0,0013} = maxparen{0,26 · frac{2,565}{500}; 0,0013}"
    " = 0,00133",
    "Equation: A_{s1,min} = ρ_{min} · b_{w} · d = 0,00133 · 30,0 · 55,0 = 2,20" NB "cm²",
};

TEST(ReinforcementChapter, TheCasesOwnReinforcementWhenItPasses) {
    const std::vector<std::string> expected{
        "Naslov2: 11. Potrebna armatura",
        "P: Minimalna vlačna armatura (9.2.1.1(1)), za armaturu B500B s f_{yk} = 500" NB "N/mm²:",
        MinimumLines[0],
        MinimumLines[1],
        "P: Najveća vlačna armatura (9.2.1.1(3)):",
        "Equation: A_{s,max} = 0,04 · A_{c} = 0,04 · 3840,0 = 153,60" NB "cm²",
        "P: Usvojena armatura zadovoljava granicu progiba L/250 i granicu prirasta progiba nakon ugradnje "
        "pregrada L/500, pa je potrebna armatura jednaka usvojenoj:",
        "Equation: A_{s1,potr} = A_{s1} = 15,71" NB "cm²",
    };
    EXPECT_EQ(Chapter(WithFinishes(60), "reinforcement-passing", Reinforcement), expected);
}

TEST(ReinforcementChapter, MoreSteelOrAnotherSection) {
    TUlaz rectangle;
    rectangle.Presjek = false;
    rectangle.Armatura = 3;
    TRezultat R;
    Calculate(rectangle, R);
    const TDodatno D = CalculateAdditional(rectangle, R);
    ASSERT_TRUE(D.As1potr.has_value());
    const std::vector<std::string> found = Chapter(rectangle, "reinforcement-found", Reinforcement);
    ASSERT_EQ(found.size(), 8u);
    EXPECT_EQ(found[1], "P: Minimalna vlačna armatura (9.2.1.1(1)), za armaturu B450C s f_{yk} = 450" NB "N/mm²:");
    EXPECT_EQ(found[6], "P: Najmanja vlačna armatura (u koracima od 0,01 cm², uz ostale podatke nepromijenjene) s "
                        "kojom proračun zadovoljava granicu progiba L/250:");
    EXPECT_EQ(found[7], "Equation: A_{s1,potr} = " + FormatNumber(*D.As1potr, 2) + NB "cm² > A_{s1} = 15,71" NB "cm²");

    TUlaz strict;
    strict.granica = 5000;
    const std::vector<std::string> unreachable = Chapter(strict, "reinforcement-unreachable", Reinforcement);
    ASSERT_EQ(unreachable.size(), 7u);
    EXPECT_EQ(unreachable[6], "P: Nijedna vlačna armatura do A_{s,max} = 0,04 · A_{c} ne postiže granicu progiba "
                              "L/5000; poprečni presjek treba promijeniti.");
}

TEST(SummarySection, AddsTheCheckAfterFinishesAndTheRequiredReinforcement) {
    const std::vector<TBlock> summary = ChapterBlocks(WriteAndRead(WithFinishes(60, 2000), "summary"), "Sažetak rezultata");
    ASSERT_EQ(summary.size(), 3u);
    const std::string& rows = summary[1].Text;
    EXPECT_NE(rows.find("\nOcjena|zadovoljava\n"
                        "Prirast progiba nakon ugradnje pregrada Δv|0,61 cm\n"
                        "Granični prirast L/2000|0,40 cm\n"
                        "Ocjena prirasta|NE ZADOVOLJAVA\n"
                        "Potrebna armatura A_{s1,potr}|nedostižna"),
              std::string::npos)
        << rows;
}

// The chart part is a real DrawingML chart whose cached values are the table's.
TEST(DevelopmentChapter, ChartPartHoldsTheDevelopment) {
    const TUlaz U = WithFinishes(60);
    TRezultat R;
    Calculate(U, R);
    const TDodatno D = CalculateAdditional(U, R);
    const TReadReport r = WriteAndRead(U, "chart-part");
    EXPECT_TRUE(r.BadParts.empty());
    ASSERT_EQ(r.Entries.count("word/charts/chart1.xml"), 1u);
    pugi::xml_document chart;
    const std::string& xml = r.Entries.at("word/charts/chart1.xml");
    ASSERT_TRUE(chart.load_buffer(xml.data(), xml.size()));
    const pugi::xpath_node_set series = chart.select_nodes("//c:scatterChart/c:ser");
    ASSERT_EQ(series.size(), 4u);
    const pugi::xml_node first = series[0].node();
    EXPECT_STREQ(first.select_node("c:tx/c:v").node().text().get(), "Ukupni progib");
    const pugi::xpath_node_set x = first.select_nodes("c:xVal/c:numLit/c:pt/c:v");
    const pugi::xpath_node_set y = first.select_nodes("c:yVal/c:numLit/c:pt/c:v");
    ASSERT_EQ(x.size(), D.Razvoj.size());
    ASSERT_EQ(y.size(), D.Razvoj.size());
    for (std::size_t i = 0; i < D.Razvoj.size(); ++i) {
        EXPECT_EQ(x[i].node().text().as_double(), D.Razvoj[i].t);
        EXPECT_EQ(y[i].node().text().as_double(), D.Razvoj[i].vtot);
    }
    EXPECT_TRUE(chart.select_node("//c:valAx/c:scaling/c:logBase"));
}

// LibreOffice renders the table, the chart with its legend and titles, and the new rows.
TEST(DevelopmentChapter, LibreOfficeRendersTableAndChart) {
    TUlaz given = WithFinishes(60);
    given.PuzanjeEN = false;
    const std::vector<std::string> texts =
        PdfTexts({WriteAndRead(WithFinishes(60), "lo-development").Path, WriteAndRead(given, "lo-given").Path});
    ASSERT_EQ(texts.size(), 2u);
    const std::string& computed = texts[0];
    ASSERT_FALSE(computed.empty());
    for (const char* text : {"10. Razvoj progiba u vremenu", "25 550", "5,116", "Ukupni progib", "Granični progib L/250",
                             "Ugradnja pregrada tp = 60 dana", "Starost betona t (dana)", "Progib v (cm)",
                             "Prirast progiba nakon ugradnje pregrada zadovoljava.", "11. Potrebna armatura",
                             "Ocjena prirasta", "Potrebna armatura"})
        EXPECT_NE(computed.find(text), std::string::npos) << text;
    ASSERT_FALSE(texts[1].empty());
    EXPECT_NE(texts[1].find("bez vremenske funkcije"), std::string::npos);
    EXPECT_EQ(texts[1].find("Starost betona t (dana)"), std::string::npos);
}

}  // namespace
}  // namespace tesvan::test
