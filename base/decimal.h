// Decimal texts of doubles and back, in the form of the "C" locale whatever the user's
// locale, with the same bytes from every standard library: std::to_chars and
// std::from_chars where the library has them for doubles, otherwise printf and strtod
// under a "C" locale object, which glibc and musl (Emscripten) compute exactly as well.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tesvan {

// The largest `decimals` the texts below take: a double's exact expansion has at most
// 1074 digits after the point.
constexpr int MaxExactDecimals = 1074;

// x as printf's "%.*f": "-" for a negative x (also -0), the integer digits, then a point
// and `decimals` digits (0..MaxExactDecimals; outside, the nearer end), the exact binary
// value rounded to nearest, ties to even. x must be finite.
std::string FixedDecimal(double x, int decimals);

// x as printf's "%.*e": "d.ddd" with `decimals` digits after the point (as above; no point
// for 0), "e", a sign and at least two exponent digits, "-" before a negative x, rounded
// as above. x must be finite.
std::string ScientificDecimal(double x, int decimals);

// x as std::to_chars(x) writes it: the fewest significant digits that read back as exactly
// x (of those, the nearest to x), in printf's "%f" or "%e" form, whichever is shorter (the
// "%f" form when equal): 0.1 gives "0.1", 100 "100", 1e5 "1e+05", -0 "-0". x must be finite.
std::string ShortestDecimal(double x);

// x with `decimals` digits after a point (as above), by the one rule for every number a
// person reads (the report, the results list): x is first rounded to 18 digits (the units
// digit and 17 decimals below 10, 18 significant digits from 10 on), then half away from
// zero. So 0.015 (stored as 0.01499999999999999944...) gives "0.02", while 2.675 (stored
// as 2.67499999999999982...) gives "2.67". "-" before a negative x unless the text is all
// zeros. x must be finite.
std::string RoundedFixed(double x, int decimals);

// The number that the whole `text` spells as
//     [+|-] mantissa [(E|e) [+|-] digits]
// with the mantissa digits, digits "." digits, digits "." or "." digits, rounded to the
// nearest double; nothing for any other text (blanks, commas, "inf", "nan", hexadecimal)
// and for a value outside the double range (1e400, and 1e-400, which would only round to
// zero; a subnormal result is kept).
std::optional<double> ParseDecimal(std::string_view text);

}  // namespace tesvan
