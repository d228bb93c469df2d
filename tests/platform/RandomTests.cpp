// The game's random generator: the same seed replays the same run on every machine.
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/Random.h"

#include <cfloat>
#include <climits>
#include <cstdint>
#include <vector>

namespace vz {
namespace {

// Outputs of xoshiro256** seeded through splitmix64, computed independently from the
// published algorithm. A change here changes every seeded replay.
TEST(Random, SeededOutputMatchesThePublishedGenerator) {
    Random::Seed(1);
    EXPECT_EQ(Random::NextBits(), 0xb3f2af6d0fc710c5ULL);
    EXPECT_EQ(Random::NextBits(), 0x853b559647364ceaULL);
    EXPECT_EQ(Random::NextBits(), 0x92f89756082a4514ULL);
    // Several draws in a row check how the state advances, not just how the seed fills it.
    EXPECT_EQ(Random::NextBits(), 0x642e1c7bc266a3a7ULL);
    Random::Seed(12345);
    EXPECT_EQ(Random::NextBits(), 0xbe6a36374160d49bULL);
    Random::Seed(7);
    std::vector<int> draws;
    // Pins the step from raw bits to a bounded integer too. Changing that mapping would alter
    // replays even with the same bits.
    for (int i = 0; i < 8; ++i) draws.push_back(Random::Range(0, 10));
    EXPECT_EQ(draws, (std::vector<int>{7, 2, 8, 9, 9, 8, 0, 1}));
}

TEST(Random, ReseedingRepeatsTheSequence) {
    // Mixes the four kinds of draw, 800 values in all, so they must repeat together in order. Int
    // and float convert to double exactly, so the comparison loses nothing.
    const auto draw = [] {
        std::vector<double> values;
        for (int i = 0; i < 200; ++i) {
            values.push_back(Random::Range(-5, 50));
            values.push_back(Random::Range(-1.5f, 2.5f));
            values.push_back(Random::Value());
            values.push_back(Random::Value01());
        }
        return values;
    };
    Random::Seed(2024);
    const auto first = draw();
    Random::Seed(2024);
    EXPECT_EQ(draw(), first);
    Random::Seed(2025);
    EXPECT_NE(draw(), first);
}

TEST(Random, IntegersStayBelowTheUpperBoundAndReachEveryValue) {
    Random::Seed(3);
    struct Case { int a, b; };
    // The upper bound is excluded: {5, 6} can only give 5, and the last case gives the four values
    // from INT_MAX - 4 to INT_MAX - 1.
    for (const Case c : {Case{0, 7}, Case{-3, 2}, Case{5, 6}, Case{INT_MAX - 4, INT_MAX}}) {
        SCOPED_TRACE(testing::Message() << "[" << c.a << ", " << c.b << ")");
        // One counter per possible value: [-3, 2) has 5, and a draw of -1 counts in slot 2.
        std::vector<int> seen(static_cast<std::size_t>(c.b - c.a), 0);
        for (int i = 0; i < 5000; ++i) {
            const int v = Random::Range(c.a, c.b);
            ASSERT_GE(v, c.a);
            ASSERT_LT(v, c.b);
            ++seen[static_cast<std::size_t>(v - c.a)];
        }
        // With at most 7 values and 5000 draws, each is expected over 700 times, and the fixed
        // seed makes the outcome repeatable.
        for (int count : seen) EXPECT_GT(count, 0);
    }
    for (int i = 0; i < 10000; ++i) {
        // The width of this range, 2^32 - 1, does not fit in an int, so a plain b - a would
        // overflow.
        const int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(Random, FloatsStayWithinBothEnds) {
    Random::Seed(4);
    struct Case { float a, b; };
    // The last case is as wide as floats allow: b - a overflows to infinity, so the draw cannot
    // rest on that difference in float.
    for (const Case c : {Case{0.f, 1.f}, Case{-2.5f, 7.25f}, Case{1e-7f, 2e-7f}, Case{-FLT_MAX, FLT_MAX}}) {
        for (int i = 0; i < 5000; ++i) {
            const float v = Random::Range(c.a, c.b);
            ASSERT_GE(v, c.a);
            // Unlike the integer range, the upper end may be returned.
            ASSERT_LE(v, c.b);
        }
    }
    EXPECT_EQ(Random::Range(2.f, 2.f), 2.f);
    for (int i = 0; i < 5000; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
        const double d = Random::Value01();
        ASSERT_GE(d, 0.0);
        // Value01 stays below 1, while Value may reach it.
        ASSERT_LT(d, 1.0);
    }
}

// Designer data may hold an empty or inverted range: the game carries on, and each place
// that asks says so once, not every frame.
TEST(Random, EmptyAndInvertedRangesWarnOncePerCallSite) {
    LogCapture log;
    // The expected messages contain source lines, so this line, the loop and its three calls must
    // keep their spacing.
    const int line = __LINE__ + 2;   // the line of the first call site below
    for (int i = 0; i < 5; ++i) {
        // An empty integer range gives its lower bound, here 5.
        EXPECT_EQ(Random::Range(5, 3), 5);
        EXPECT_EQ(Random::Range(4, 4), 4);
        const float f = Random::Range(3.f, 1.f);
        EXPECT_GE(f, 1.f);
        EXPECT_LE(f, 3.f);
    }
    // Five rounds make 15 calls from three places, and each place warns once.
    EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), 3);
    // The messages must have this path right after "at ", so it is reported relative to the
    // project and not as an absolute path.
    const std::string file = "tests/platform/RandomTests.cpp";
    EXPECT_TRUE(log.Contains("Random.Range: empty integer range [5, 3) at " + file + ":" +
                             std::to_string(line) + "; using 5"));
    EXPECT_TRUE(log.Contains("Random.Range: empty integer range [4, 4) at " + file + ":" +
                             std::to_string(line + 1) + "; using 4"));
    EXPECT_TRUE(log.Contains("Random.Range: inverted float range [3, 1] at " + file + ":" +
                             std::to_string(line + 2) + "; drawing from [1, 3]"));

    EXPECT_EQ(Random::Range(9, 1), 9);   // another call site warns for itself
    EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), 4);
}

} // namespace
} // namespace vz
