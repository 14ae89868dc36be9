#include "base/decimal.h"

#include <algorithm>
#include <cmath>
#include <version>

// __cpp_lib_to_chars: the library converts doubles (libstdc++ does, Emscripten's libc++ not).
#if !defined(__cpp_lib_to_chars) || defined(TESVAN_DECIMAL_WITHOUT_CHARCONV)
#define TESVAN_DECIMAL_PRINTF 1
#include <locale.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "base/concat.h"
#else
#include <charconv>
#endif

namespace tesvan {

namespace {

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

int ClampDecimals(int decimals) { return std::clamp(decimals, 0, MaxExactDecimals); }

#ifdef TESVAN_DECIMAL_PRINTF

// The "C" locale for the calling thread while it lives: printf and strtod then use a point
// whatever locale the program or a library has set.
class TCLocaleScope {
public:
    TCLocaleScope() : previous_(uselocale(CLocale())) {}
    ~TCLocaleScope() { uselocale(previous_); }
    TCLocaleScope(const TCLocaleScope&) = delete;
    TCLocaleScope& operator=(const TCLocaleScope&) = delete;

private:
    static locale_t CLocale() {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
        if (c == locale_t{}) throw std::bad_alloc();  // "C" always exists: only memory can lack
        return c;
    }
    locale_t previous_;
};

std::string Printed(const char* format, double x, int decimals) {
    const TCLocaleScope c;
    const int size = std::snprintf(nullptr, 0, format, decimals, x);
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, decimals, x);
    text.pop_back();
    return text;
}

double ReadInCLocale(const std::string& text) {
    const TCLocaleScope c;
    return std::strtod(text.c_str(), nullptr);
}

// A positive number as significant digits d1 d2 ... dn and the exponent of d1.
struct TSignificant {
    std::string digits;
    int exponent = 0;
};

TSignificant Significant(double magnitude, int digits) {
    const std::string text = Printed("%.*e", magnitude, digits - 1);  // d.ddde+XX
    const std::size_t e = text.find('e');
    std::string all = text.substr(0, 1);
    if (e > 1) all += text.substr(2, e - 2);
    return {all, std::atoi(text.c_str() + e + 1)};
}

bool ReadsBackAs(const TSignificant& n, double magnitude) {
    const int lastDigitExponent = n.exponent - static_cast<int>(n.digits.size()) + 1;
    return ReadInCLocale(Concat(n.digits, "e", std::to_string(lastDigitExponent))) == magnitude;
}

// The same number of digits, one unit in the last place more.
TSignificant NextUp(TSignificant n) {
    auto digit = n.digits.rbegin();
    for (; digit != n.digits.rend() && *digit == '9'; ++digit) *digit = '0';
    if (digit != n.digits.rend()) {
        ++*digit;
        return n;
    }
    n.digits.insert(n.digits.begin(), '1');
    n.digits.pop_back();
    ++n.exponent;
    return n;
}

// The fewest digits that read back as the magnitude, nearest first. At a power of two the
// doubles below lie twice as close as those above, so the nearest decimal can fall just
// outside below while the next one above still reads back.
TSignificant ShortestSignificant(double magnitude) {
    for (int digits = 1;; ++digits) {
        const TSignificant nearest = Significant(magnitude, digits);
        if (ReadsBackAs(nearest, magnitude)) return nearest;
        const TSignificant above = NextUp(nearest);
        if (ReadsBackAs(above, magnitude)) return above;
    }
}

// A whole number shows its exact digits, as "%.0f" does, not the shortest ones padded with
// zeros: 2^57 + 16 gives 144115188075855904, not 144115188075855900.
std::string FixedForm(const TSignificant& n, double magnitude) {
    const auto count = static_cast<int>(n.digits.size());
    if (n.exponent + 1 >= count) return Printed("%.*f", magnitude, 0);
    const std::string_view digits = n.digits;
    if (n.exponent < 0) return Concat("0.", std::string(static_cast<std::size_t>(-n.exponent - 1), '0'), digits);
    const auto point = static_cast<std::size_t>(n.exponent + 1);
    return Concat(digits.substr(0, point), ".", digits.substr(point));
}

std::string ScientificForm(const TSignificant& n) {
    const int e = std::abs(n.exponent);
    const std::string_view digits = n.digits;
    return Concat(digits.substr(0, 1), digits.size() > 1 ? "." : "", digits.substr(1), n.exponent < 0 ? "e-" : "e+",
                  e < 10 ? "0" : "", std::to_string(e));
}

#else

std::string Converted(double x, std::chars_format format, int decimals) {
    char text[1500];  // sign, 309 integer digits, point and MaxExactDecimals decimals
    const auto end = std::to_chars(text, text + sizeof text, x, format, decimals).ptr;
    return std::string(text, end);
}

#endif

// Adds one unit in the last digit of "ddd.ddd", carrying over the point.
void Increment(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit == '.') continue;
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(digits.begin(), '1');
}

// The magnitude rounded to 18 digits as "ddd.ddd".
std::string EighteenDigits(double magnitude) {
    if (magnitude < 10) return FixedDecimal(magnitude, 17);
    const std::string s = ScientificDecimal(magnitude, 17);  // d.ddddddddddddddddde+XX
    const std::size_t e = s.find('e');
    std::string digits = s.substr(0, 1) + s.substr(2, e - 2);
    const auto integerDigits = static_cast<std::size_t>(std::stoi(s.substr(e + 1)) + 1);  // positive here
    if (digits.size() <= integerDigits) return digits.append(integerDigits - digits.size(), '0');
    return digits.insert(integerDigits, ".");
}

}  // namespace

std::string RoundedFixed(double x, int decimals) {
    const auto kept = static_cast<std::size_t>(ClampDecimals(decimals));
    std::string digits = EighteenDigits(std::fabs(x));
    std::size_t point = digits.find('.');
    if (point == std::string::npos) {
        point = digits.size();
        digits += '.';
    }
    const std::size_t fraction = digits.size() - point - 1;
    if (fraction <= kept) {
        digits.append(kept - fraction, '0');
    } else {
        const bool up = digits[point + 1 + kept] >= '5';
        digits.resize(point + 1 + kept);
        if (up) Increment(digits);
    }
    if (kept == 0) digits.pop_back();
    const bool zero = digits.find_first_not_of("0.") == std::string::npos;
    return x < 0 && !zero ? "-" + digits : digits;
}

#ifdef TESVAN_DECIMAL_PRINTF

std::string FixedDecimal(double x, int decimals) { return Printed("%.*f", x, ClampDecimals(decimals)); }

std::string ScientificDecimal(double x, int decimals) { return Printed("%.*e", x, ClampDecimals(decimals)); }

std::string ShortestDecimal(double x) {
    const std::string_view sign = std::signbit(x) ? "-" : "";
    if (x == 0) return Concat(sign, "0");
    const TSignificant n = ShortestSignificant(std::fabs(x));
    const std::string fixed = FixedForm(n, std::fabs(x));
    const std::string scientific = ScientificForm(n);
    return Concat(sign, fixed.size() <= scientific.size() ? fixed : scientific);
}

std::optional<double> ParseDecimal(std::string_view text) {
    if (!IsDecimalNumber(text)) return std::nullopt;
    const double value = ReadInCLocale(std::string(text));
    // std::from_chars refuses what overflows and what only rounds to zero; errno would
    // also flag subnormal results, which it keeps.
    const std::string_view mantissa = text.substr(0, text.find_first_of("eE"));
    const bool zeroSpelled = mantissa.find_first_of("123456789") == std::string_view::npos;
    if (std::isinf(value) || (value == 0 && !zeroSpelled)) return std::nullopt;
    return value;
}

#else

std::string FixedDecimal(double x, int decimals) {
    return Converted(x, std::chars_format::fixed, ClampDecimals(decimals));
}

std::string ScientificDecimal(double x, int decimals) {
    return Converted(x, std::chars_format::scientific, ClampDecimals(decimals));
}

std::string ShortestDecimal(double x) {
    char text[32];  // "-d.ddddddddddddddddde-XXX" at most
    const auto end = std::to_chars(text, text + sizeof text, x).ptr;
    return std::string(text, end);
}

std::optional<double> ParseDecimal(std::string_view text) {
    if (!IsDecimalNumber(text)) return std::nullopt;
    // from_chars takes no "+"; the grammar check above already allowed one.
    const std::size_t start = text[0] == '+' ? 1 : 0;
    double value = 0;
    const auto [end, error] =
        std::from_chars(text.data() + start, text.data() + text.size(), value, std::chars_format::general);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

#endif

}  // namespace tesvan
