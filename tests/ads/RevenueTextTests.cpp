// The revenue as "af_revenue" writes it: rewarded ads through a 15-digit decimal,
// interstitials as the double itself.
#include "game/ads/RevenueText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(RevenueText, RewardedRevenueIsA15DigitDecimalInPlainNotation) {
    struct Case {
        double revenue;
        const char* text;
    };
    const Case cases[] = {
        {0.0123456789012345678, "0.0123456789012346"},   // rounded at the 15th digit
        {0.1 + 0.2, "0.3"},                              // the double's noise goes
        {1.5, "1.5"},
        {0.05, "0.05"},
        {1e-7, "0.0000001"},                             // never an exponent
        {0.0009999999999999996, "0.001"},                // rounding carries into a new digit
        {123456.789, "123456.789"},
        {12345678901234567890.0, "12345678901234600000"},
        {-0.25, "-0.25"},
        {0.0, "0"},
        {1e-30, "0"},                                    // beyond the decimal's 28 places
        {std::numeric_limits<double>::quiet_NaN(), "0"},
        {std::numeric_limits<double>::infinity(), "0"},
        {1e30, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(RevenueAsDecimalText(c.revenue), c.text) << c.revenue;
}

TEST(RevenueText, InterstitialRevenueIsTheShortestRoundTripDouble) {
    EXPECT_EQ(RevenueAsNumberText(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(RevenueAsNumberText(0.0123456789012345678), "0.012345678901234568");
    EXPECT_EQ(RevenueAsNumberText(1.5), "1.5");
    EXPECT_EQ(RevenueAsNumberText(std::nan("")), "0");
}

} // namespace
