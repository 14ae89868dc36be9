// The decimal texts against std::to_chars and std::from_chars, which give the bytes the
// program has always written. Built with the printf path forced, this shows that the
// path Emscripten takes writes and reads exactly the same.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "base/decimal.h"

namespace tesvan {
namespace {

std::string Expected(double x, std::chars_format format, int decimals) {
    char text[1500];
    const auto end = std::to_chars(text, text + sizeof text, x, format, decimals).ptr;
    return std::string(text, end);
}

std::string ExpectedShortest(double x) {
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, x).ptr;
    return std::string(text, end);
}

std::optional<double> ExpectedValue(std::string_view text) {
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Every finite double is as likely as any other: all exponents, subnormals and both signs.
double AnyFiniteDouble(std::mt19937_64& random) {
    for (;;) {
        const double x = std::bit_cast<double>(random());
        if (std::isfinite(x)) return x;
    }
}

// Magnitudes an engineer types, including exact binary fractions whose rounding is a tie.
double EverydayDouble(std::mt19937_64& random) {
    std::uniform_int_distribution<int> kind(0, 2);
    std::uniform_real_distribution<double> mantissa(-1e4, 1e4);
    std::uniform_int_distribution<int> power(-9, 9);
    std::uniform_int_distribution<std::int64_t> whole(-1'000'000, 1'000'000);
    std::uniform_int_distribution<int> halvings(0, 12);
    switch (kind(random)) {
        case 0: return mantissa(random) * std::pow(10.0, power(random));
        case 1: return std::ldexp(static_cast<double>(whole(random)), -halvings(random));
        default: return static_cast<double>(whole(random)) / 1000.0;
    }
}

TEST(DecimalText, FixedAndScientificMatchToCharsOnRandomDoubles) {
    std::mt19937_64 random(20261215);
    std::uniform_int_distribution<int> decimals(0, 25);
    int mismatches = 0;
    for (int i = 0; i < 200'000 && mismatches < 10; ++i) {
        const double x = i % 2 == 0 ? AnyFiniteDouble(random) : EverydayDouble(random);
        const int d = i % 3 == 0 ? 17 : decimals(random);
        for (const auto format : {std::chars_format::fixed, std::chars_format::scientific}) {
            const std::string got = format == std::chars_format::fixed ? FixedDecimal(x, d) : ScientificDecimal(x, d);
            const std::string want = Expected(x, format, d);
            if (got != want) ++mismatches;
            EXPECT_EQ(got, want) << std::hexfloat << x << " with " << d;
        }
    }
}

TEST(DecimalText, WholeExpansionMatchesToChars) {
    std::mt19937_64 random(1074);
    const std::vector<double> extremes = {0.0,
                                          -0.0,
                                          std::numeric_limits<double>::denorm_min(),
                                          std::numeric_limits<double>::min(),
                                          std::numeric_limits<double>::max(),
                                          -std::numeric_limits<double>::max(),
                                          2.675,
                                          0.1};
    std::vector<double> values = extremes;
    for (int i = 0; i < 3000; ++i) values.push_back(i % 2 == 0 ? AnyFiniteDouble(random) : EverydayDouble(random));
    for (const double x : values) {
        EXPECT_EQ(FixedDecimal(x, MaxExactDecimals), Expected(x, std::chars_format::fixed, MaxExactDecimals))
            << std::hexfloat << x;
        EXPECT_EQ(ScientificDecimal(x, MaxExactDecimals), Expected(x, std::chars_format::scientific, MaxExactDecimals))
            << std::hexfloat << x;
    }
}

TEST(DecimalText, ShortestMatchesToChars) {
    // Every power of two, where the doubles below lie closer than those above, and both
    // neighbours of each; powers of ten, where the fixed and the scientific form compete.
    std::vector<double> values = {0.0, -0.0, std::numeric_limits<double>::max(), 0.1, 0.3, 2.675, 1e21, 1e22, 1e23};
    for (int e = -1074; e <= 1023; ++e) {
        const double p = std::ldexp(1.0, e);
        values.insert(values.end(), {p, -p, std::nextafter(p, 0.0), std::nextafter(p, 2 * p)});
    }
    for (int e = -325; e <= 308; ++e) {
        const double p = std::pow(10.0, e);
        values.insert(values.end(), {p, 5 * p, 123 * p, std::nextafter(p, 0.0), std::nextafter(p, 2 * p)});
    }
    std::mt19937_64 random(17);
    for (int i = 0; i < 60'000; ++i) values.push_back(i % 2 == 0 ? AnyFiniteDouble(random) : EverydayDouble(random));
    int mismatches = 0;
    for (const double x : values) {
        if (!std::isfinite(x) || mismatches >= 10) continue;
        const std::string got = ShortestDecimal(x);
        const std::string want = ExpectedShortest(x);
        if (got != want) ++mismatches;
        EXPECT_EQ(got, want) << std::hexfloat << x;
    }
}

// Random texts of the grammar: long mantissas, exponents past both ends of the range.
std::string RandomNumberText(std::mt19937_64& random) {
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> length(0, 25);
    std::uniform_int_distribution<int> choice(0, 3);
    std::uniform_int_distribution<int> exponent(0, 340);
    const char* signs[] = {"", "", "+", "-"};
    std::string text = signs[choice(random)];
    const int whole = length(random);
    const int fraction = choice(random) == 0 ? 0 : length(random);
    for (int i = 0; i < whole; ++i) text += static_cast<char>('0' + digit(random));
    if (fraction > 0 || choice(random) == 0) text += '.';
    for (int i = 0; i < fraction; ++i) text += static_cast<char>('0' + digit(random));
    if (whole + fraction == 0) text += '7';
    if (choice(random) != 0) {
        text += choice(random) < 2 ? 'e' : 'E';
        text += signs[choice(random)];
        text += std::to_string(exponent(random));
    }
    return text;
}

TEST(DecimalText, ParsingMatchesFromCharsOnRandomTexts) {
    std::mt19937_64 random(42);
    int mismatches = 0;
    for (int i = 0; i < 200'000 && mismatches < 10; ++i) {
        const std::string text = i % 2 == 0 ? RandomNumberText(random)
                                            : Expected(AnyFiniteDouble(random), std::chars_format::scientific, i % 20);
        const std::optional<double> got = ParseDecimal(text);
        const std::optional<double> want = ExpectedValue(text);
        const bool same = got.has_value() == want.has_value() &&
                          (!got || std::bit_cast<std::uint64_t>(*got) == std::bit_cast<std::uint64_t>(*want));
        if (!same) ++mismatches;
        EXPECT_TRUE(same) << text;
    }
}

TEST(DecimalText, ParsingKeepsSubnormalsAndRefusesWhatLeavesTheRange) {
    struct TCase {
        const char* text;
        std::optional<double> value;
    };
    const TCase cases[] = {
        {"5e-324", std::numeric_limits<double>::denorm_min()},
        {"2.4703282292062328e-324", std::numeric_limits<double>::denorm_min()},
        {"2.4703282292062327e-324", std::nullopt},
        {"1e-400", std::nullopt},
        {"0e-400", 0.0},
        {"-0.000e999", -0.0},
        {"1.7976931348623158e308", std::numeric_limits<double>::max()},
        {"1.797693134862315808e308", std::nullopt},
        {"-1e400", std::nullopt},
    };
    for (const TCase& c : cases) {
        const std::optional<double> got = ParseDecimal(c.text);
        ASSERT_EQ(got.has_value(), c.value.has_value()) << c.text;
        if (got) {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(*got), std::bit_cast<std::uint64_t>(*c.value)) << c.text;
        }
    }
}

// The one rounding rule of the report and the results list: 18 digits, then half away
// from zero; the same on both paths.
TEST(DecimalText, RoundedFixedRoundsTheEighteenDigitValueHalfAwayFromZero) {
    struct TCase {
        double x;
        int decimals;
        const char* text;
    };
    const TCase cases[] = {
        {0.015, 2, "0.02"},
        {0.045, 2, "0.05"},
        {2.675, 2, "2.67"},
        {1.005, 2, "1.00"},
        {-0.125, 2, "-0.13"},
        {-0.004, 2, "0.00"},
        {-0.0, 1, "0.0"},
        {9.995, 2, "9.99"},
        {999.9996, 3, "1000.000"},
        {99999.995, 2, "99999.99"},
        {0.5, 0, "1"},
        {2.5, 0, "3"},
        {1e20, 0, "100000000000000000000"},
        {123456789012345678.0, 0, "123456789012345680"},
        {0.000494, 4, "0.0005"},
        {12.5, 5, "12.50000"},
    };
    for (const TCase& c : cases) EXPECT_EQ(RoundedFixed(c.x, c.decimals), c.text) << c.x << " to " << c.decimals;
}

}  // namespace
}  // namespace tesvan
