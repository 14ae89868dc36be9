// Numbers for the report: decimal comma, grouped thousands, true minus sign.
#pragma once

#include <string>

namespace tesvan {

struct TMantissa {
    double m = 0;  // mantissa, 1 <= |m| < 10 (0 for zero)
    int e = 0;     // decimal exponent
};

std::string FormatNumber(double x, int decimals);        // report markup
std::string MathNumber(double x, int decimals);          // OMML
TMantissa NormalizeMantissa(double x, int decimals);
std::string MathNumberAuto(double x, int decimals);      // OMML
std::string FormatNumberSci(double x, int decimals);     // report markup

}  // namespace tesvan
