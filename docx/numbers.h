// Numbers for the report: decimal comma, a space between thousands from five integer
// digits on, a true minus sign ("\minus{}") and never a sign on a value shown as zero.
// `decimals` below 0 counts as 0, above 50 as 50.
#pragma once

#include <string>

namespace tesvan {

struct TMantissa {
    double m = 0;  // mantissa, 1 <= |m| < 10 (0 for zero)
    int e = 0;     // decimal exponent
};

// Fixed decimals as report markup, rounded as RoundedFixed (base/decimal.h) rounds the
// results list's numbers: 2.675 gives "2,67", 0.015 gives "0,02", 99999.995 gives
// "99 999,99".
// Not-a-number gives "NaN", infinities "\inf" and "\minus{}\inf".
std::string FormatNumber(double x, int decimals);

// FormatNumber as a normal-text math run.
std::string MathNumber(double x, int decimals);

// x = m * 10^e with the mantissa rounded to `decimals` decimals, halves to even.
// Infinities and not-a-number come back as the mantissa with exponent 0.
TMantissa NormalizeMantissa(double x, int decimals);

// OMML: plain when the exponent lies in -2..3 (numbers below 1 keep decimals + 1
// significant digits), otherwise mantissa, a dot and a power of ten.
std::string MathNumberAuto(double x, int decimals);

// Report markup m\cdot{}10^{e}, always in this form (also for e = 0).
std::string FormatNumberSci(double x, int decimals);

// A finite x as the shortest text that reads back as exactly x, for XML values: a point,
// "-" for negatives, an exponent where shorter ("1e+22"). Independent of the locale.
std::string ShortestNumber(double x);

}  // namespace tesvan
