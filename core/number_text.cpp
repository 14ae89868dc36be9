#include "core/number_text.h"

#include <algorithm>
#include <cmath>

#include "core/trim.h"
#include "base/decimal.h"

namespace tesvan {

std::string FormatDecimals(double x, int decimals, std::string_view separator) {
    if (std::isnan(x)) return "NAN";
    if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
    std::string text = RoundedFixed(x, std::clamp(decimals, 0, 20));
    if (const std::size_t point = text.find('.'); point != std::string::npos) text.replace(point, 1, separator);
    return text;
}

std::string NumberToText(double x) {
    std::string text = FormatDecimals(x, 8, ".");
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    if (text.empty() || text == "-0") text = "0";
    // Eight decimals are what files have always held; a value they would change (4e-9,
    // 0.123456789) is written in full instead, so that it reads back as it was.
    if (std::isfinite(x) && ParseDecimal(text) != x && x != 0) return ShortestDecimal(x);
    return text;
}

std::optional<double> TextToNumber(std::string_view text) {
    // A NUL inside would end the number early ("5\0 9" read as 5).
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    std::string s(Trim(text));
    std::replace(s.begin(), s.end(), ',', '.');
    return ParseDecimal(s);
}

std::string LimitDivisorText(double x, std::string_view separator) {
    if (!std::isfinite(x) || (x >= 1 && x < 1e7)) return FormatDecimals(x, 0, separator);
    return SignificantText(x, separator);
}

std::string SignificantText(double x, std::string_view separator) {
    if (!std::isfinite(x)) return FormatDecimals(x, 0, separator);
    // Three significant digits, in the shortest form that reads back as them; near the top
    // of the range they round beyond it, and the digits are taken as they are.
    const std::string digits = ScientificDecimal(x, 2);
    std::string text;
    if (const std::optional<double> rounded = ParseDecimal(digits)) {
        text = ShortestDecimal(*rounded);
    } else {
        std::string mantissa = digits.substr(0, digits.find('e'));
        while (mantissa.ends_with('0')) mantissa.pop_back();
        if (mantissa.ends_with('.')) mantissa.pop_back();
        text = mantissa + digits.substr(digits.find('e'));
    }
    if (const std::size_t point = text.find('.'); point != std::string::npos) text.replace(point, 1, separator);
    return text;
}

}  // namespace tesvan
