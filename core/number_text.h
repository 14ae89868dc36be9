// Numbers as text, independent of the user's locale: the edits and the input-data file
// write a point and read a point or a comma; the results list uses fixed decimals with a
// separator chosen by the caller.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tesvan {

// x with `decimals` digits (0..20) after the separator, rounded as the report rounds
// (RoundedFixed: 0.015 gives 0.02, 2.675 gives 2.67), at least one digit before the
// separator, no thousands separator, a minus sign only when the rounded value is not zero.
// NaN gives "NAN", infinities "INF" and "-INF".
std::string FormatDecimals(double x, int decimals, std::string_view separator);

// The x of a deflection limit L/x as a label shows it: from 1 to below 1e7 rounded to a
// whole number (250.4 -> "250"), as ever; anything else with three significant digits in
// the shorter of the fixed and the exponent form ("0.3", "5e-324", "1.8e+308"), so that a
// label never reads "L/0" nor carries hundreds of digits. The separator as the caller gives it.
std::string LimitDivisorText(double x, std::string_view separator);

// x with three significant digits, as LimitDivisorText outside 1..1e7: "0.333", "1.8e+308",
// "12300000". For a number of any size where a label has room for a few characters.
std::string SignificantText(double x, std::string_view separator);

// x with 8 decimals and a point, trailing zeros and then a trailing point removed:
// 30 -> "30", 15.71 -> "15.71", 0.000494 -> "0.000494", 0 and -0 -> "0"; where that text
// would not read back as x (4e-9, 0.123456789), the shortest text that does (ShortestDecimal:
// "4e-09", "0.123456789"). Non-finite values give FormatDecimals' texts, which TextToNumber
// does not accept.
std::string NumberToText(double x);

// The number in `text`, or nothing. Bytes 0..32 at both ends are ignored and every comma
// reads as a point; what is left must be, as a whole,
//     [+|-] mantissa [(E|e) [+|-] digits]
// where the mantissa is digits, digits "." digits, digits "." or "." digits. No blanks,
// thousands separators, "inf", "nan" or hexadecimal. A value outside the double range
// (1e400, also 1e-400, which would only round to zero) is not a number.
std::optional<double> TextToNumber(std::string_view text);

}  // namespace tesvan
