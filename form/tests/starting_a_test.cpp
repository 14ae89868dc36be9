// Where a starts when a system is chosen, against values worked out by hand for L = 6 m.
#include "form/starting_a.h"

#include <gtest/gtest.h>

namespace tesvan {
namespace {

TEST(StartingA, EverySystemFromZero) {
    // Expected text of a for a = 0 and L = 6; nullptr: the system does not use a.
    const char* const expected[11] = {nullptr, "3", nullptr, "1.5",   nullptr, nullptr,
                                      nullptr, "6", "6",     nullptr, "1.5"};
    for (int n = 1; n <= 11; ++n) {
        const auto a = StartingA({{"Sustav", std::to_string(n)}, {"L", "6"}, {"a", "0"}});
        if (expected[n - 1])
            EXPECT_EQ(a, std::optional<std::string>(expected[n - 1])) << "system " << n;
        else
            EXPECT_EQ(a, std::nullopt) << "system " << n;
    }
}

TEST(StartingA, OnlyWhenANeedsIt) {
    struct Row {
        const char *sustav, *L, *a;
        std::optional<std::string> expected;
    };
    const Row rows[] = {
        {"8", "2,5", "", "2.5"},                                            // empty a, a comma in L
        {"8", "2.5", "3", "2.5"},                                           // beyond L
        {"8", "2.5", "-1", "2.5"},                                          // negative
        {"8", "2.5", "x", "2.5"},                                           // no number
        {"8", "2.5", "1,2", std::nullopt},                                  // in range: kept
        {"8", "2.5", "2.5", std::nullopt},                                  // a = L is allowed
        {"4", "8", "4", std::nullopt},                                      // a = L/2 is allowed where a <= L/2
        {"4", "8", "4.01", "2"},                                            // just beyond L/2
        {"2", "8", "7.9", std::nullopt},                                    // system 2 takes up to L
        {"2", "0", "0", std::nullopt},                                      // no span to start from
        {"2", "osam", "0", std::nullopt},  {"12", "8", "0", std::nullopt},  // no such system
    };
    for (const Row& r : rows)
        EXPECT_EQ(StartingA({{"Sustav", r.sustav}, {"L", r.L}, {"a", r.a}}), r.expected)
            << r.sustav << " " << r.L << " " << r.a;
}

}  // namespace
}  // namespace tesvan
