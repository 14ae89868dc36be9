// Comparison with a value printed to a given number of digits.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

namespace tesvan {

// Success when actual rounds to printed, i.e. lies within half a unit of its last
// digit: "1.9459" accepts [1.94585, 1.94595]; "3.1791e-5" and "1584410.5" work alike.
::testing::AssertionResult RoundsTo(double actual, std::string_view printed);

}  // namespace tesvan
