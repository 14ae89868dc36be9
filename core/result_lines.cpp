#include "core/result_lines.h"

#include "core/number_text.h"

namespace tesvan {

namespace {

constexpr std::size_t LabelWidth = 34;
constexpr std::size_t ValueWidth = 12;

// Characters of UTF-8 text: the bytes that start one.
std::size_t Characters(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

std::string RightAligned(std::string text) {
    if (const std::size_t n = Characters(text); n < ValueWidth) text.insert(0, ValueWidth - n, ' ');
    return text;
}

std::string AlignedValue(double value, int decimals, std::string_view separator) {
    std::string text = RightAligned(FormatDecimals(value, decimals, "."));
    if (const std::size_t point = text.find('.'); point != std::string::npos) text.replace(point, 1, separator);
    return text;
}

void AddLine(std::vector<std::string>& lines, std::string_view label, std::string_view value, std::string_view unit) {
    std::string line(label);
    if (const std::size_t n = Characters(line); n < LabelWidth) line.append(LabelWidth - n, ' ');
    line += ' ';
    line += value;
    line += ' ';
    line += unit;
    lines.push_back(std::move(line));
}

}  // namespace

void AddResultLine(std::vector<std::string>& lines, std::string_view label, int decimals, double value,
                   std::string_view unit, std::string_view separator) {
    AddLine(lines, label, AlignedValue(value, decimals, separator), unit);
}

void AddResultTextLine(std::vector<std::string>& lines, std::string_view label, std::string_view text,
                       std::string_view unit) {
    AddLine(lines, label, RightAligned(std::string(text)), unit);
}

std::vector<std::string> ResultLines(const TUlaz& U, const TRezultat& R, std::string_view separator) {
    std::vector<std::string> lines;
    auto add = [&](std::string_view label, int decimals, double value, std::string_view unit) {
        AddResultLine(lines, label, decimals, value, unit, separator);
    };
    add("Koeficijent puzanja fi", 3, R.fi, "");
    add("Skupljanje eps_cs", 4, R.epscs * 1000, "promila");
    add("Efektivni modul Ec,eff", 0, R.Eceff, "N/mm2");
    add("Odnos modula alfa_e", 2, R.alfae, "");
    add("Neutralna os stanje II  x", 2, R.y2g, "cm");
    add("Moment tromosti I_I", 0, R.II, "cm4");
    add("Moment tromosti I_II", 0, R.III, "cm4");
    add("Moment M_Ed (kvazi-stalno)", 2, R.MEd / 100, "kNm");
    add("Moment pukotine M_cr", 2, R.Mcr / 100, "kNm");
    add("Naprezanje armature sigma_s", 1, R.sigmas * 10, "N/mm2");
    add("Koef. raspodjele zeta", 3, R.zeta, "");
    add("Koeficijent k", 4, R.k, "");
    add("Progib od opterećenja v_m", 2, R.vm, "cm");
    add("Progib od skupljanja v_cs", 2, R.vcs, "cm");
    add("Ukupni progib v_tot", 2, R.vtot, "cm");
    add("Granični progib L/" + LimitDivisorText(U.granica, separator), 2, R.vlim, "cm");
    add("Elastični progib v_el", 2, R.vel, "cm");
    if (!R.Napomene.empty()) {
        lines.emplace_back();
        lines.emplace_back("Napomene:");
        for (const TNote& note : R.Napomene) lines.push_back(note.Text);
    }
    return lines;
}

std::string DeflectionComparison(double v, double limit, bool satisfies, std::string_view separator) {
    // The limit bounds the magnitude: an upward deflection is shown in |...|.
    const std::string deflection = FormatDecimals(v, 2, separator);
    return (v < 0 ? "|" + deflection + "|" : deflection) + (satisfies ? " cm  <=  " : " cm  >  ") +
           FormatDecimals(limit, 2, separator) + " cm";
}

TVerdict VerdictLines(const TRezultat& R, std::string_view separator) {
    return TVerdict{"Ukupni progib: " + DeflectionComparison(R.vtot, R.vlim, R.Zadovoljava, separator),
                    R.Zadovoljava ? "Proračun progiba zadovoljava." : "Proračun progiba ne zadovoljava!",
                    R.Zadovoljava};
}

}  // namespace tesvan
