#include "core/additional_lines.h"

#include <cmath>

#include "core/number_text.h"

namespace tesvan {

int DayDecimals(double days) { return days == std::round(days) ? 0 : 2; }

std::string DaysText(double days, std::string_view separator) {
    if (days >= 0.01 && days < 1e7) return FormatDecimals(days, DayDecimals(days), separator);
    return SignificantText(days, separator);
}

std::vector<std::string> AdditionalResultLines(const TUlaz& U, const TDodatno& D, std::string_view separator) {
    std::vector<std::string> lines;
    auto add = [&](const std::string& label, double value, std::string_view unit) {
        AddResultLine(lines, label, 2, value, unit, separator);
    };
    for (const TRazvojRed& row : D.Razvoj) add("Progib v_tot, t = " + DaysText(row.t, separator) + " dana", row.vtot, "cm");
    if (!D.RazvojUskracen.empty()) lines.push_back(D.RazvojUskracen);
    if (D.Prirast) {
        add("Progib pri ugradnji pregrada v_tp", D.Prirast->vtp, "cm");
        add("Prirast progiba nakon tp dv", D.Prirast->dv, "cm");
        add("Granicni prirast L/" + LimitDivisorText(U.granica2, separator), D.Prirast->dvlim, "cm");
    }
    add("Minimalna armatura As1,min", D.As1min, "cm2");
    add("Najveca armatura As1,max", D.As1max, "cm2");
    if (D.As1potr)
        add("Potrebna armatura As1,potr", *D.As1potr, "cm2");
    else
        AddResultTextLine(lines, "Potrebna armatura As1,potr", "nedostizna", "");
    return lines;
}

std::optional<TVerdict> FinishesVerdictLines(const TDodatno& D, std::string_view separator) {
    if (!D.PrirastUskracen.empty())
        return TVerdict{D.PrirastUskracen, "Prirast progiba nakon ugradnje pregrada nije moguce provjeriti!", false};
    if (!D.Prirast) return std::nullopt;
    const TPrirast& p = *D.Prirast;
    return TVerdict{"Prirast progiba nakon tp: " + FormatDecimals(p.dv, 2, separator) +
                        (p.Zadovoljava ? " cm  <=  " : " cm  >  ") + FormatDecimals(p.dvlim, 2, separator) + " cm",
                    p.Zadovoljava ? "Prirast progiba nakon ugradnje pregrada zadovoljava."
                                  : "Prirast progiba nakon ugradnje pregrada ne zadovoljava!",
                    p.Zadovoljava};
}

}  // namespace tesvan
