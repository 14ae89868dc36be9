#include "docx/decimal.h"

#include <algorithm>
#include <version>

// __cpp_lib_to_chars: the library converts doubles (libstdc++ does, Emscripten's libc++ not).
#if !defined(__cpp_lib_to_chars) || defined(TESVAN_DECIMAL_WITHOUT_CHARCONV)
#define TESVAN_DECIMAL_PRINTF 1
#include <locale.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#else
#include <charconv>
#endif

namespace tesvan {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view s, std::size_t i)
{
    while (i < s.size() && IsDigit(s[i])) ++i;
    return i;
}

// Whole text is [+|-] (digits [. [digits]] | . digits) [(E|e) [+|-] digits].
bool IsDecimalNumber(std::string_view s)
{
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

int ClampDecimals(int decimals) { return std::clamp(decimals, 0, kMaxExactDecimals); }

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
    static locale_t CLocale()
    {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
        if (c == locale_t{}) throw std::bad_alloc();  // "C" always exists: only memory can lack
        return c;
    }
    locale_t previous_;
};

std::string Printed(const char* format, double x, int decimals)
{
    const TCLocaleScope c;
    const int size = std::snprintf(nullptr, 0, format, decimals, x);
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, decimals, x);
    text.pop_back();
    return text;
}

#else

std::string Converted(double x, std::chars_format format, int decimals)
{
    char text[1500];  // sign, 309 integer digits, point and kMaxExactDecimals decimals
    const auto end = std::to_chars(text, text + sizeof text, x, format, decimals).ptr;
    return std::string(text, end);
}

#endif

}  // namespace

#ifdef TESVAN_DECIMAL_PRINTF

std::string FixedDecimal(double x, int decimals) { return Printed("%.*f", x, ClampDecimals(decimals)); }

std::string ScientificDecimal(double x, int decimals) { return Printed("%.*e", x, ClampDecimals(decimals)); }

std::optional<double> ParseDecimal(std::string_view text)
{
    if (!IsDecimalNumber(text)) return std::nullopt;
    const std::string terminated(text);
    double value = 0;
    {
        const TCLocaleScope c;
        value = std::strtod(terminated.c_str(), nullptr);
    }
    // std::from_chars refuses what overflows and what only rounds to zero; errno would
    // also flag subnormal results, which it keeps.
    const std::string_view mantissa = text.substr(0, text.find_first_of("eE"));
    const bool zeroSpelled = mantissa.find_first_of("123456789") == std::string_view::npos;
    if (std::isinf(value) || (value == 0 && !zeroSpelled)) return std::nullopt;
    return value;
}

#else

std::string FixedDecimal(double x, int decimals)
{
    return Converted(x, std::chars_format::fixed, ClampDecimals(decimals));
}

std::string ScientificDecimal(double x, int decimals)
{
    return Converted(x, std::chars_format::scientific, ClampDecimals(decimals));
}

std::optional<double> ParseDecimal(std::string_view text)
{
    if (!IsDecimalNumber(text)) return std::nullopt;
    // from_chars takes no "+"; the grammar check above already allowed one.
    const std::size_t start = text[0] == '+' ? 1 : 0;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), value,
                                              std::chars_format::general);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

#endif

}  // namespace tesvan
