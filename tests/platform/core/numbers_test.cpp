/*
 * Checks large numbers, kept as a coefficient times a power of 1000, and the functions that turn
 * numbers into text. Fixed tables cover stored forms, comparisons, extremes and names, while a
 * random walk compares sums with plain integers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

#include "platform/core/large_number.h"
#include "platform/core/number_format.h"

using namespace platform;

namespace {

// Equality of large numbers goes by value, so 0.3 at magnitude 1 equals 300. Tests of the stored
// form have to compare the two parts instead.
std::pair<double, int> FormOf(LargeNumber number) { return {number.Coefficient(), number.Magnitude()}; }

TEST(LargeNumber, KeepsItsCoefficientInRange) {
    EXPECT_EQ(FormOf(999), std::pair(999.0, 0));
    EXPECT_EQ(FormOf(-1500), std::pair(-1.5, 1));
    // 2500 times 1000^3 is 2.5 times 1000^4, so the magnitude goes up by one.
    EXPECT_EQ(FormOf({2500, 3}), std::pair(2.5, 4));
    EXPECT_EQ(FormOf({0.005, 2}), std::pair(5.0, 1));
    EXPECT_EQ(FormOf({0, 7}), std::pair(0.0, 0));
    // A difference may keep a coefficient below 1: 1.3 - 1 stays 0.3 at magnitude 1. The next one,
    // 0.005, is too small for that and becomes 5 at magnitude 0.
    EXPECT_EQ(FormOf(LargeNumber(1300) - 1000), std::pair(0.3, 1));
    EXPECT_EQ(FormOf(LargeNumber(1005) - 1000), std::pair(5.0, 0));
    EXPECT_EQ(FormOf(LargeNumber(1200) * 0.25), std::pair(300.0, 0));
}

TEST(LargeNumber, ComparesByValue) {
    EXPECT_TRUE(LargeNumber(0.3, 1) == 300);
    EXPECT_TRUE(LargeNumber(0.3, 1) < 301);
    EXPECT_TRUE(LargeNumber(0.5, 9) == LargeNumber(500, 8));
    // 1000^400 is far beyond a double and 1000^-400 would round to zero, so these hold only if the
    // comparison does without a conversion to double.
    EXPECT_TRUE(LargeNumber(-1, 400) < -5);
    EXPECT_TRUE(LargeNumber(1, -400) > 0);
    EXPECT_TRUE(LargeNumber(1, 400) > LargeNumber(999, 399));
}

TEST(LargeNumber, WholeAmountsAreExact) {
    // In doubles 1.15 - 1 comes out just under 0.15, which would leave a purse short of a price of
    // 150.
    EXPECT_TRUE(LargeNumber(1150) - 1000 >= 150);

    std::mt19937_64 random(1);
    for (int64_t limit = 10; limit <= 1'000'000'000'000; limit *= 10) {
        int64_t expected = 0;
        LargeNumber purse;
        for (int step = 0; step < 2000; ++step) {
            // The change leads to a fresh amount from 0 to limit - 1, so the purse goes up and
            // down but never below zero. With 7 in it and 3 drawn, the change is -4.
            const int64_t change = static_cast<int64_t>(random() % limit) - expected;
            expected += change;
            purse += change;
            ASSERT_EQ(purse.ToDouble(), expected);
            ASSERT_TRUE(purse == expected && purse < expected + 1 && purse > expected - 1) << expected;
        }
    }
}

TEST(LargeNumber, GoesBeyondADouble) {
    const LargeNumber huge(2, 200);
    // 2 times 2 at magnitude 400, times 500, is 2000, stored as 2 at 401.
    EXPECT_EQ(FormOf(huge * huge * 500), std::pair(2.0, 401));
    EXPECT_EQ(FormOf(huge / LargeNumber(4, 100)), std::pair(500.0, 99));
    // 500 at 199 is 0.5 at 200. The 1 is too small to change the coefficient.
    EXPECT_EQ(FormOf(huge + LargeNumber(500, 199) + 1), std::pair(2.5, 200));
    EXPECT_EQ(FormOf(huge - huge), std::pair(0.0, 0));
}

TEST(LargeNumber, EndsOnExtremeInput) {
    EXPECT_TRUE(LargeNumber(1) / 0 > LargeNumber(1, 400));
    EXPECT_TRUE(std::isnan((LargeNumber(NAN) + 1).ToDouble()));
    EXPECT_FALSE(LargeNumber(NAN) >= 0);
    // 1.7e308 is 170 times 1000^102.
    EXPECT_EQ(LargeNumber(1.7e308).Magnitude(), 102);
    EXPECT_EQ(LargeNumber(5e-324).Magnitude(), -108);
    // Bringing 5000 down to 5 would raise the magnitude past the largest int32_t, so it has to
    // stop at the maximum.
    EXPECT_EQ(LargeNumber(5000, INT32_MAX).Magnitude(), LargeNumber::MAX_MAGNITUDE);
}

TEST(LargeNumber, NamesItsMagnitudes) {
    // Single letters run from 5 to 30 and pairs from 31 to 706, which is 26 * 26 names, so three
    // letters begin at 707.
    const std::pair<int, const char*> cases[]{{0, ""},    {4, "T"},   {5, "a"},    {30, "z"},    {31, "aa"},
                                              {56, "az"}, {57, "ba"}, {706, "zz"}, {707, "aaa"}, {-1, "Kᵗʰ"}};
    for (const auto& [magnitude, name] : cases) EXPECT_EQ(MagnitudeName(magnitude), name);
}

TEST(NumberFormat, RoundsHalvesAwayFromZeroAsWritten) {
    // The double nearest to 1.005 lies slightly below it, yet it gives 1.01, because rounding
    // follows the shortest decimal form. The float 12.15f also lies below its decimal, and
    // AsWritten restores that before rounding.
    const std::pair<std::string, const char*> cases[]{
        {FormatGrouped(0), "0"},
        {FormatGrouped(0.5), "1"},
        {FormatGrouped(-0.4), "0"},
        {FormatGrouped(-2.5), "-3"},
        {FormatGrouped(999.5), "1,000"},
        {FormatGrouped(-123456), "-123,456"},
        {FormatGrouped(1e18), "1,000,000,000,000,000,000"},
        {FormatGrouped(1234.25, 1), "1,234.3"},
        {FormatGrouped(INFINITY), "Infinity"},
        {FormatGroupedOrEmpty(0), ""},
        {FormatGroupedOrEmpty(1200), "1,200"},
        {FormatFixed(0.825 * 100, 3), "82.500"},
        {FormatFixed(0.0005, 3), "0.001"},
        {FormatFixed(1e-9, 3), "0.000"},
        {FormatTrimmed(1.005, 2), "1.01"},
        {FormatTrimmed(1.5, 2), "1.5"},
        {FormatTrimmed(999.96, 1), "1000"},
        {FormatTrimmed(AsWritten(12.15f), 1), "12.2"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

}  // namespace
