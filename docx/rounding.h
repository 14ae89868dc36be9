// Rounding to whole twips, EMU and mantissa digits.
#pragma once

#include <cmath>

namespace tesvan {

// Nearest integer, an exact half going to the even neighbour. Written out rather than
// left to std::nearbyint so that it does not depend on the floating-point rounding mode.
inline double RoundHalfEven(double x) {
    if (std::fabs(x - std::trunc(x)) == 0.5) return 2.0 * std::round(x / 2.0);
    return std::round(x);
}

}  // namespace tesvan
