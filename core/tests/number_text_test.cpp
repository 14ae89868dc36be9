#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tesvan {
namespace {

struct TFormatCase {
    double x;
    int decimals;
    const char* text;
};

// The report's rule: 18 digits first, then half away from zero.
TEST(FormatDecimals, RoundsHalfAwayFromZeroAsTheReportDoes) {
    const TFormatCase cases[] = {
        {0.5, 0, "1"},
        {1.5, 0, "2"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.125, 2, "0.13"},
        {-0.125, 2, "-0.13"},
        {2.675, 2, "2.67"},
        {1.005, 2, "1.00"},
        {0.045, 2, "0.05"},
        {0.015, 2, "0.02"},
        {999.9996, 3, "1000.000"},
        {9.995, 2, "9.99"},
        {8, 2, "8.00"},
        {-0.004, 2, "0.00"},
        {-0.0, 1, "0.0"},
        {-0.05, 1, "-0.1"},
        {0.000494, 4, "0.0005"},
        {1e20, 0, "100000000000000000000"},
        {123.456, 1, "123.5"},
        {-7.25, 1, "-7.3"},
        {3840, 0, "3840"},
    };
    for (const TFormatCase& c : cases)
        EXPECT_EQ(FormatDecimals(c.x, c.decimals, "."), c.text) << c.x << " to " << c.decimals;
}

TEST(FormatDecimals, PutsTheCallersSeparator) {
    EXPECT_EQ(FormatDecimals(-12.375, 2, ","), "-12,38");
    EXPECT_EQ(FormatDecimals(12, 0, ","), "12");
    EXPECT_EQ(FormatDecimals(0.5, 3, "\xD9\xAB"),
              "0\xD9\xAB"
              "500");
}

TEST(FormatDecimals, NamesNonFiniteValues) {
    EXPECT_EQ(FormatDecimals(std::nan(""), 2, "."), "NAN");
    EXPECT_EQ(FormatDecimals(HUGE_VAL, 2, "."), "INF");
    EXPECT_EQ(FormatDecimals(-HUGE_VAL, 2, "."), "-INF");
}

TEST(FormatDecimals, HandlesTheWholeDoubleRange) {
    const double largest = std::numeric_limits<double>::max();
    EXPECT_EQ(FormatDecimals(largest, 2, ".").size(), 309u + 3u);
    EXPECT_EQ(FormatDecimals(std::numeric_limits<double>::denorm_min(), 20, "."), "0.00000000000000000000");
}

// Eight decimals without trailing zeros, as files have always held them; a value they would
// change is written as the shortest text that reads back as it, so that nothing is lost.
TEST(NumberToText, WritesEightDecimalsOrWhatReadsBack) {
    const std::pair<double, const char*> cases[] = {
        {30, "30"},
        {15.71, "15.71"},
        {0.000494, "0.000494"},
        {25550, "25550"},
        {0.8, "0.8"},
        {12.5, "12.5"},
        {250, "250"},
        {0, "0"},
        {-0.0, "0"},
        {-1e-9, "-1e-09"},
        {4e-9, "4e-09"},
        {5e-9, "5e-09"},
        {-5e-9, "-5e-09"},
        {-3.25, "-3.25"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3, "0.3333333333333333"},
        {2.0 / 3, "0.6666666666666666"},
        {100, "100"},
        {1e15, "1000000000000000"},
        {123456.123456789, "123456.123456789"},
        {1e-320, "1e-320"},
    };
    for (const auto& [x, text] : cases) {
        EXPECT_EQ(NumberToText(x), text) << x;
        EXPECT_EQ(TextToNumber(NumberToText(x)), x) << x;
    }
}

TEST(TextToNumber, ANulInsideIsNoNumber) {
    EXPECT_FALSE(TextToNumber(std::string_view("5\0 9", 4)));
    EXPECT_FALSE(TextToNumber(std::string_view("5\0", 2)));
}

TEST(TextToNumber, ReadsItsGrammar) {
    const std::pair<const char*, double> cases[] = {
        {"2.8", 2.8},
        {"2,8", 2.8},
        {"  2.8  ", 2.8},
        {"\t2,8\r\n", 2.8},
        {"1e3", 1000},
        {"1E3", 1000},
        {"1e+3", 1000},
        {"25e-1", 2.5},
        {"-4", -4},
        {"+4", 4},
        {"0", 0},
        {"007", 7},
        {".5", 0.5},
        {"5.", 5},
        {",5", 0.5},
        {"-0,25e2", -25},
        {"0.000494", 0.000494},
        {"15.71", 15.71},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"4e-320", 4e-320},
        {"0e999999", 0},
    };
    for (const auto& [text, value] : cases) {
        const std::optional<double> read = TextToNumber(text);
        ASSERT_TRUE(read.has_value()) << text;
        EXPECT_EQ(*read, value) << text;
    }
}

TEST(TextToNumber, RefusesEverythingElse) {
    const char* cases[] = {
        "",
        " ",
        "\t\r\n",
        "1e400",
        "-1e400",
        "1e-400",
        "nan",
        "NaN",
        "inf",
        "-inf",
        "infinity",
        "0x10",
        "1 000",
        "1.000,5",
        "1,000.5",
        "1..2",
        "1e",
        "1e+",
        "e5",
        ".",
        "-",
        "+",
        "+-1",
        "--1",
        "1-",
        "1e5.5",
        "1.2.3",
        "12a",
        "a12",
        "1_000",
        "١",
        "1\xA0"
        "000",
        "0b101",
        "1f",
        "1d",
        "$10",
        "(1)",
    };
    for (const char* text : cases) EXPECT_FALSE(TextToNumber(text).has_value()) << text;
    EXPECT_FALSE(TextToNumber(std::string_view("1\0"
                                               "2",
                                               3))
                     .has_value());
}

TEST(TextToNumber, ReadsBackEveryWrittenNumber) {
    const double values[] = {30, 15.71, 0.000494, -12.5, 1e-8, 123456789.12345678, 0.1};
    for (double x : values) {
        const std::optional<double> read = TextToNumber(NumberToText(x));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(NumberToText(*read), NumberToText(x));
    }
}

TEST(TextToNumber, CopesWithAMillionDigits) {
    std::string digits(1'000'000, '9');
    EXPECT_FALSE(TextToNumber(digits).has_value());  // above the double range
    digits.insert(0, "0.");
    EXPECT_EQ(TextToNumber(digits).value_or(0), 1.0);
}

// Checked against the value itself: the label reads back within half a unit of its third
// significant digit, and stays short, where the old 0 decimals gave "0" or 309 digits.
TEST(LimitDivisorText, NeverZeroNorHundredsOfDigits) {
    const std::pair<double, const char*> cases[] = {
        {250, "250"},
        {250.4, "250"},
        {1, "1"},
        {9999999.4, "9999999"},
        {1e7, "1e+07"},
        {12345678, "12300000"},
        {0.3, "0.3"},
        {0.4999, "0.5"},
        {1.0 / 3, "0.333"},
        {0.999, "0.999"},
        {0.9999, "1"},
        {1e-300, "1e-300"},
        {std::numeric_limits<double>::denorm_min(), "5e-324"},
        {1.7e308, "1.7e+308"},
        {std::numeric_limits<double>::max(), "1.8e+308"},
    };
    for (const auto& [x, text] : cases) {
        const std::string label = LimitDivisorText(x, ".");
        EXPECT_EQ(label, text) << x;
        EXPECT_LE(label.size(), 9u) << x;
        EXPECT_NE(label, "0") << x;
        // Only rounding up past the largest double leaves a label that reads as no number.
        const std::optional<double> read = TextToNumber(label);
        if (!read) {
            EXPECT_GT(x, 1.795e308) << x;
        } else if (x < 1 || x >= 1e7) {
            EXPECT_LE(std::fabs(*read - x), 0.005 * x) << x;
        }
    }
    EXPECT_EQ(LimitDivisorText(0.25, ","), "0,25");
    EXPECT_EQ(LimitDivisorText(2.5e-5, ","), "2,5e-05");
}

}  // namespace
}  // namespace tesvan
