#include "docx/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "base/concat.h"
#include "base/decimal.h"
#include "docx/equations.h"
#include "docx/rounding.h"

namespace tesvan {

namespace {

constexpr int MaxDecimals = 50;

int ClampDecimals(int decimals) { return std::clamp(decimals, 0, MaxDecimals); }

// A space before every complete group of three from the right, from five digits on.
std::string GroupThousands(std::string_view digits) {
    if (digits.size() <= 4) return std::string(digits);
    std::size_t lead = digits.size() % 3;
    if (lead == 0) lead = 3;
    std::string out(digits.substr(0, lead));
    for (std::size_t i = lead; i < digits.size(); i += 3) out += Concat(" ", digits.substr(i, 3));
    return out;
}

std::string NonFinite(double x) {
    if (std::isnan(x)) return "NaN";
    return x < 0 ? "\\minus{}\\inf" : "\\inf";
}

std::string ExponentText(int e) { return e < 0 ? Concat("\\minus{}", std::to_string(-e)) : std::to_string(e); }

}  // namespace

std::string FormatNumber(double x, int decimals) {
    if (!std::isfinite(x)) return NonFinite(x);
    const std::string rounded = RoundedFixed(x, ClampDecimals(decimals));
    const bool negative = rounded.front() == '-';
    const std::string_view digits = std::string_view(rounded).substr(negative ? 1 : 0);
    const std::size_t point = digits.find('.');
    std::string text = GroupThousands(digits.substr(0, point));
    if (point != std::string_view::npos) text += Concat(",", digits.substr(point + 1));
    return negative ? Concat("\\minus{}", text) : text;
}

std::string MathNumber(double x, int decimals) { return MathText(FormatNumber(x, decimals)); }

TMantissa NormalizeMantissa(double x, int decimals) {
    if (x == 0) return {0, 0};
    if (!std::isfinite(x)) return {x, 0};  // the loops below would never end on an infinity
    double m = std::fabs(x);
    int e = 0;
    while (m >= 10) {
        m /= 10;
        ++e;
    }
    while (m < 1) {
        m *= 10;
        --e;
    }
    const double p = std::pow(10.0, ClampDecimals(decimals));
    m = RoundHalfEven(m * p) / p;
    if (m >= 10) {
        m /= 10;
        ++e;
    }
    return {x < 0 ? -m : m, e};
}

std::string MathNumberAuto(double x, int decimals) {
    const TMantissa n = NormalizeMantissa(x, decimals);
    if (n.e >= -2 && n.e <= 3) return MathNumber(x, n.e < 0 ? decimals - n.e : decimals);
    return Concat(MathNumber(n.m, decimals), MathText("\\cdot{}"),
                  MathSup(MathText("10"), MathText(ExponentText(n.e))));
}

std::string FormatNumberSci(double x, int decimals) {
    const TMantissa n = NormalizeMantissa(x, decimals);
    return Concat(FormatNumber(n.m, decimals), "\\cdot{}10^{", ExponentText(n.e), "}");
}

std::string ShortestNumber(double x) { return ShortestDecimal(x); }

}  // namespace tesvan
