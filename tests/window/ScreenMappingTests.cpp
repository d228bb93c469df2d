// Window points (top-left, y down) against the game's screen pixels (bottom-left, y up).
#include "app/window/ScreenMapping.h"

#include <gtest/gtest.h>

namespace vz {
namespace {

TEST(ScreenMapping, WindowPointsBecomePixelCentresCountedFromTheBottom) {
    struct Case {
        Vec2 window, windowSize, screen, expected;
    };
    const Case cases[] = {
        {{0, 0}, {540, 960}, {540, 960}, {0.5f, 959.5f}},        // top-left cell
        {{539, 959}, {540, 960}, {540, 960}, {539.5f, 0.5f}},    // bottom-right cell
        {{270, 480}, {540, 960}, {540, 960}, {270.5f, 479.5f}},
        // A high-density screen: twice the pixels of the window's points.
        {{0, 0}, {540, 960}, {1080, 1920}, {1.f, 1919.f}},
        {{539, 959}, {540, 960}, {1080, 1920}, {1079.f, 1.f}},
    };
    for (const Case& c : cases) {
        const Vec2 s = WindowToScreen(c.window, c.windowSize, c.screen);
        EXPECT_FLOAT_EQ(s.x, c.expected.x) << c.window.x << "," << c.window.y;
        EXPECT_FLOAT_EQ(s.y, c.expected.y) << c.window.x << "," << c.window.y;
    }
}

TEST(ScreenMapping, TouchFractionsFlipTheSameWay) {
    EXPECT_EQ(NormalizedToScreen({0.f, 0.f}, {540, 960}), Vec2(0.f, 960.f));
    EXPECT_EQ(NormalizedToScreen({1.f, 1.f}, {540, 960}), Vec2(540.f, 0.f));
    EXPECT_EQ(NormalizedToScreen({0.25f, 0.75f}, {540, 960}), Vec2(135.f, 240.f));
}

TEST(ScreenMapping, ScreenAndTargetRoundTripAtAnyScale) {
    const TargetMapping same{{540, 960}, {540, 960}};
    EXPECT_EQ(same.ToTarget({0, 0}), Vec2(0, 960));          // the screen's origin is the target's bottom-left
    EXPECT_EQ(same.ToTarget({540, 960}), Vec2(540, 0));
    const TargetMapping twice{{540, 960}, {1080, 1920}};
    EXPECT_EQ(twice.ToTarget({100, 200}), Vec2(200, 1520));
    EXPECT_EQ(twice.ToScreen(twice.ToTarget({123.5f, 77.25f})), Vec2(123.5f, 77.25f));
    // A mouse cell mapped to the screen lands back inside the same cell of the target.
    const Vec2 s = WindowToScreen({10, 20}, {540, 960}, {540, 960});
    const Vec2 t = same.ToTarget(s);
    EXPECT_EQ(static_cast<int>(t.x), 10);
    EXPECT_EQ(static_cast<int>(t.y), 20);
}

} // namespace
} // namespace vz
