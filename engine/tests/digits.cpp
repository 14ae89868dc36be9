#include "engine/tests/digits.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace tesvan {

::testing::AssertionResult RoundsTo(double actual, std::string_view printed) {
    const std::string text(printed);
    const double expected = std::strtod(text.c_str(), nullptr);
    const std::size_t e = text.find_first_of("eE");
    const std::string mantissa = text.substr(0, e);
    const std::size_t point = mantissa.find('.');
    const int decimals = point == std::string::npos ? 0 : int(mantissa.size() - point - 1);
    const int exponent = e == std::string::npos ? 0 : std::atoi(text.c_str() + e + 1);
    // A hair over half a unit, so that the binary neighbours of a boundary pass.
    const double tolerance = 0.5 * std::pow(10.0, exponent - decimals) * (1 + 1e-9);
    if (std::fabs(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
    char shown[64];
    std::snprintf(shown, sizeof shown, "%.17g", actual);
    return ::testing::AssertionFailure() << shown << " does not round to " << printed;
}

}  // namespace tesvan
