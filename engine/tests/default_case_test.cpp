#include <gtest/gtest.h>

#include <cstdio>

#include "engine/proracun.h"

namespace tesvan {
namespace {

TEST(DefaultCase, Smoke) {
    TRezultat R;
    Calculate(TUlaz{}, R);
    ASSERT_TRUE(R.Ok) << R.Greska;
    std::printf("%.10g %.10g %.10g %.10g %.10g %.10g\n", R.fi, R.epscs, R.y2g, R.III, R.vtot, R.vel);
}

}  // namespace
}  // namespace tesvan
