#include "core/additional_lines.h"

#include <gtest/gtest.h>

namespace tesvan {
namespace {

TDodatno SomeAdditional() {
    TDodatno D;
    D.Razvoj = {{28, 0, 0.000132, 0.9, 0.18, 1.08, 1}, {60.5, 1.2, 0.00023, 1.0, 0.2, 1.2, 1},
                {60.5, 0.55, 0.00023, 1.9, 0.3, 2.2, 2}, {25550, 2.56, 0.00051, 2.1, 0.78, 2.88, 2}};
    D.Prirast = TPrirast{60.5, 1.2, 2.2, 2.88, 1.68, 2.0, {12.5, 15, 10000, 12000}, 2.56, true};
    D.As1min = 2.200739;
    D.As1max = 153.6;
    D.As1potr = 15.71;
    return D;
}

TEST(AdditionalResultLines, ListsTheDevelopmentTheIncrementAndTheReinforcement) {
    TUlaz U;
    U.granica2 = 500;
    const std::vector<std::string> expected{
        "Progib v_tot, t = 28 dana                  1,08 cm",
        "Progib v_tot, t = 60,50- dana              1,20 cm",
        "Progib v_tot, t = 60,50+ dana              2,20 cm",
        "Progib v_tot, t = 25550 dana               2,88 cm",
        "Moment faze 1 (od t0) M1                 100,00 kNm",
        "Moment faze 2 (od tp) M2                 120,00 kNm",
        "Koef. puzanja u fazama fi_ef              2,560 ",
        "Progib prije pregrada v(tp-)               1,20 cm",
        "Progib nakon pregrada v(tp+)               2,20 cm",
        "Progib u fazama v(t)                       2,88 cm",
        "Prirast progiba nakon tp dv                1,68 cm",
        "Granicni prirast L/500                     2,00 cm",
        "Minimalna armatura As1,min                 2,20 cm2",
        "Najveca armatura As1,max                 153,60 cm2",
        "Potrebna armatura As1,potr                15,71 cm2",
        "Usvojena armatura As1                     15,71 cm2",
    };
    EXPECT_EQ(AdditionalResultLines(U, SomeAdditional(), ","), expected);
}

TEST(AdditionalResultLines, WithoutDevelopmentOrIncrementAndUnreachable) {
    TDodatno D = SomeAdditional();
    D.Razvoj.clear();
    D.Prirast.reset();
    D.As1potr.reset();
    const std::vector<std::string> expected{
        "Minimalna armatura As1,min                 2.20 cm2",
        "Najveca armatura As1,max                 153.60 cm2",
        "Potrebna armatura As1,potr           nedostizna ",
        "Usvojena armatura As1                     15.71 cm2",
    };
    EXPECT_EQ(AdditionalResultLines(TUlaz{}, D, "."), expected);
}

TEST(FinishesVerdictLines, SaysWhetherTheIncrementSatisfies) {
    TDodatno D = SomeAdditional();
    std::optional<TVerdict> verdict = FinishesVerdictLines(D, ".");
    ASSERT_TRUE(verdict.has_value());
    EXPECT_EQ(verdict->Line1, "Prirast progiba nakon tp: 1.68 cm  <=  2.00 cm");
    EXPECT_EQ(verdict->Line2, "Prirast progiba nakon ugradnje pregrada zadovoljava.");
    EXPECT_TRUE(verdict->Satisfies);

    D.Prirast->dv = 2.1;
    D.Prirast->Zadovoljava = false;
    verdict = FinishesVerdictLines(D, ",");
    ASSERT_TRUE(verdict.has_value());
    EXPECT_EQ(verdict->Line1, "Prirast progiba nakon tp: 2,10 cm  >  2,00 cm");
    EXPECT_EQ(verdict->Line2, "Prirast progiba nakon ugradnje pregrada ne zadovoljava!");
    EXPECT_FALSE(verdict->Satisfies);

    D.Prirast.reset();
    EXPECT_FALSE(FinishesVerdictLines(D, ".").has_value());
}

}  // namespace
}  // namespace tesvan
