// Reading a layout file's numbers: the angles and indices the board can use, and the
// fallback for those it cannot.
#include "game/puzzles/pipe/PipeData.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>

namespace vz::test {
namespace {

TEST(PipeLayoutRead, AnglesAFloatCannotHoldReadAsZeroAndIndicesThatNameNoCellAsMinusOne) {
    struct Case {
        std::string member;   // "PipeIndex": …, "Rotation_Z": …
        int index;
        float angle;
    };
    const Case cases[] = {
        {R"("PipeIndex": 3, "Rotation_Z": 270)", 3, 270.f},
        {R"("PipeIndex": 3, "Rotation_Z": -90.5)", 3, -90.5f},
        {R"("PipeIndex": 3, "Rotation_Z": 3.4028234e38)", 3, FLT_MAX},            // the largest float
        {R"("PipeIndex": 3, "Rotation_Z": -3.4028235e38)", 3, -FLT_MAX},          // a hair past it rounds to it
        {R"("PipeIndex": 3, "Rotation_Z": 3.4028236e38)", 3, 0.f},                // past that the nearest float is infinite
        {R"("PipeIndex": 3, "Rotation_Z": -1e39)", 3, 0.f},
        {R"("PipeIndex": 3.5, "Rotation_Z": 0)", -1, 0.f},
        {R"("PipeIndex": 2147483648, "Rotation_Z": 0)", -1, 0.f},
        {R"("PipeIndex": -2147483648, "Rotation_Z": 0)", -2147483647 - 1, 0.f},
    };
    for (const Case& c : cases) {
        std::string problem;
        const auto pieces = PipeLayout::Parse("[{\"Type\": 1, " + c.member + "}]", "test", problem, false);
        ASSERT_TRUE(pieces) << c.member << ": " << problem;
        ASSERT_EQ(pieces->size(), 1u) << c.member;
        EXPECT_EQ(pieces->front().PipeIndex, c.index) << c.member;
        EXPECT_EQ(pieces->front().Rotation_Z, c.angle) << c.member;
        // What is read is what is written again.
        EXPECT_EQ(PipeLayout::Parse(PipeLayout::Write(*pieces), "written", problem, false), pieces) << c.member;
    }
}

} // namespace
} // namespace vz::test
