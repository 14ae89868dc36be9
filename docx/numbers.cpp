#include "docx/numbers.h"

#include <algorithm>
#include <charconv>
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

// A non-negative number as its integer and fraction digits.
struct TDigits {
    std::string integer;
    std::string fraction;
};

int ClampDecimals(int decimals) { return std::clamp(decimals, 0, MaxDecimals); }

// The magnitude rounded to 18 digits: the units digit and 17 decimals below 10,
// 18 significant digits from 10 on.
TDigits EighteenDigits(double magnitude) {
    if (magnitude < 10) {
        const std::string s = FixedDecimal(magnitude, 17);
        const std::size_t point = s.find('.');
        return {s.substr(0, point), s.substr(point + 1)};
    }
    const std::string text = ScientificDecimal(magnitude, 17);
    const std::string_view s = text;  // d.ddddddddddddddddde+XX
    const std::size_t e = s.find('e');
    std::string digits = Concat(s.substr(0, 1), s.substr(2, e - 2));
    int exponent = 0;
    std::from_chars(s.data() + e + 2, s.data() + s.size(), exponent);  // always positive here
    const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() < integerDigits) digits.append(integerDigits - digits.size(), '0');
    return {digits.substr(0, integerDigits), digits.substr(integerDigits)};
}

// Adds one unit in the last place, carrying into the integer digits.
void Increment(TDigits& n) {
    for (std::string* part : {&n.fraction, &n.integer})
        for (auto digit = part->rbegin(); digit != part->rend(); ++digit) {
            if (*digit != '9') {
                ++*digit;
                return;
            }
            *digit = '0';
        }
    n.integer.insert(n.integer.begin(), '1');
}

void RoundHalfAwayFromZero(TDigits& n, std::size_t decimals) {
    if (n.fraction.size() <= decimals) {
        n.fraction.append(decimals - n.fraction.size(), '0');
        return;
    }
    const bool up = n.fraction[decimals] >= '5';
    n.fraction.resize(decimals);
    if (up) Increment(n);
}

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
    TDigits n = EighteenDigits(std::fabs(x));
    RoundHalfAwayFromZero(n, static_cast<std::size_t>(ClampDecimals(decimals)));
    std::string text = GroupThousands(n.integer);
    if (!n.fraction.empty()) text += Concat(",", n.fraction);
    const bool shownAsZero = (n.integer + n.fraction).find_first_not_of('0') == std::string::npos;
    return x < 0 && !shownAsZero ? Concat("\\minus{}", text) : text;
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
