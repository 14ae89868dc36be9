#include "core/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "core/trim.h"

namespace tesvan {

namespace {

// A double has at most 1074 digits after the point, so with that precision its expansion
// is exact and rounding can look at the first dropped digit alone.
constexpr int ExactDecimals = 1074;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view s, std::size_t i) {
    while (i < s.size() && IsDigit(s[i])) ++i;
    return i;
}

// Whole text is [+|-] (digits [. [digits]] | . digits) [(E|e) [+|-] digits].
bool IsDecimalNumber(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t intEnd = SkipDigits(s, i);
    std::size_t mantissaDigits = intEnd - i;
    i = intEnd;
    if (i < s.size() && s[i] == '.') {
        const std::size_t fracEnd = SkipDigits(s, i + 1);
        mantissaDigits += fracEnd - (i + 1);
        i = fracEnd;
    }
    if (mantissaDigits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        const std::size_t expEnd = SkipDigits(s, i);
        if (expEnd == i) return false;
        i = expEnd;
    }
    return i == s.size();
}

}  // namespace

std::string FormatDecimals(double x, int decimals, std::string_view separator) {
    if (std::isnan(x)) return "NAN";
    if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
    decimals = std::clamp(decimals, 0, 20);

    std::array<char, 1400> buffer;
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                       std::fabs(x), std::chars_format::fixed, ExactDecimals);
    const std::string_view exact(buffer.data(), written.ptr - buffer.data());
    const std::size_t point = exact.find('.');

    std::string digits(exact.substr(0, point));
    digits.append(exact.substr(point + 1, decimals));
    if (exact[point + 1 + decimals] >= '5') {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i - 1];
    }

    std::string text;
    if (x < 0 && digits.find_first_not_of('0') != std::string::npos) text = "-";
    const std::size_t intDigits = digits.size() - decimals;
    text.append(digits, 0, intDigits);
    if (decimals > 0) {
        text.append(separator);
        text.append(digits, intDigits);
    }
    return text;
}

std::string NumberToText(double x) {
    std::string text = FormatDecimals(x, 8, ".");
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    if (text.empty() || text == "-0") return "0";
    return text;
}

std::optional<double> TextToNumber(std::string_view text) {
    std::string s(Trim(text));
    std::replace(s.begin(), s.end(), ',', '.');
    if (!IsDecimalNumber(s)) return std::nullopt;

    // from_chars takes no "+"; the grammar check above already allowed one.
    const std::size_t start = s[0] == '+' ? 1 : 0;
    double value = 0;
    const auto [end, error] = std::from_chars(s.data() + start, s.data() + s.size(), value,
                                              std::chars_format::general);
    if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

}  // namespace tesvan
