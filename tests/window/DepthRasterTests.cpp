// The rasteriser fills every pixel of a mesh exactly once and keeps the nearest.
#include "app/window/DepthRaster.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vz {
namespace {

ScreenTriangle Tri(Vec2 a, Vec2 b, Vec2 c, float z, Rgba8 color) {
    return {{{a, z, color}, {b, z, color}, {c, z, color}}, z, 0};
}

TEST(DepthRaster, TrianglesSharingEdgesFillEachPixelOnce) {
    // A grid of see-through triangles with uneven corners, turned both ways: a pixel filled
    // twice would show darker, one filled by neither would stay black.
    DepthRaster r;
    r.Resize(64, 64);
    r.Clear({0, 0, 0, 255});
    constexpr int n = 7;
    Vec2 grid[n + 1][n + 1];
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            const bool edge = i == 0 || j == 0 || i == n || j == n;
            const float wobble = edge ? 0.f : 2.3f * std::sin(static_cast<float>(i * 7 + j * 3));
            grid[i][j] = {4.f + i * 8.f + wobble, 4.f + j * 8.f - wobble * 0.7f};
        }
    const Rgba8 half{255, 255, 255, 128};
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const Vec2 a = grid[i][j], b = grid[i + 1][j], c = grid[i + 1][j + 1], d = grid[i][j + 1];
            if ((i + j) % 2) {
                r.Fill(Tri(a, b, c, 0.f, half), true);
                r.Fill(Tri(a, d, c, 0.f, half), true);   // the other way round
            } else {
                r.Fill(Tri(a, b, d, 0.f, half), true);
                r.Fill(Tri(b, c, d, 0.f, half), true);
            }
        }
    for (int y = 4; y < 60; ++y)
        for (int x = 4; x < 60; ++x) ASSERT_EQ(r.Pixel(x, y).r, 128) << x << "," << y;
    EXPECT_EQ(r.Pixel(0, 0).r, 0);
}

TEST(DepthRaster, TheNearestOpaqueWinsAndSeeThroughNeverHides) {
    DepthRaster r;
    r.Resize(8, 8);
    r.Clear({0, 0, 0, 255});
    const Vec2 a{0, 0}, b{8, 0}, c{0, 8}, d{8, 8};
    r.Fill(Tri(a, b, c, 0.2f, {0, 0, 255, 255}), false);
    r.Fill(Tri(a, b, c, 0.5f, {255, 0, 0, 255}), false);   // behind: hidden
    EXPECT_EQ(r.Pixel(1, 1), (Rgba8{0, 0, 255, 255}));
    r.Fill(Tri(a, b, c, -0.5f, {0, 255, 0, 255}), true);   // in front, see-through with full alpha
    r.Fill(Tri(a, b, c, 0.0f, {255, 0, 0, 255}), false);   // …hides nothing: this still shows
    EXPECT_EQ(r.Pixel(1, 1), (Rgba8{255, 0, 0, 255}));
    // Depth varies across a triangle: a floor tilted through a wall is cut where they cross.
    r.Clear({0, 0, 0, 255});
    r.Fill(Tri(a, b, d, 0.f, {0, 0, 255, 255}), false);
    r.Fill(Tri(a, d, c, 0.f, {0, 0, 255, 255}), false);
    ScreenTriangle tilted{{{a, -1.f, {255, 0, 0, 255}}, {b, -1.f, {255, 0, 0, 255}}, {c, 1.f, {255, 0, 0, 255}}}, 0.f, 0};
    r.Fill(tilted, false);
    EXPECT_EQ(r.Pixel(1, 0).r, 255);   // top rows: the tilted one is nearer
    EXPECT_EQ(r.Pixel(0, 6).b, 255);   // bottom rows: the wall is nearer
    // Off the picture, or with no area: nothing, and nothing breaks.
    r.Fill(Tri({-100, -100}, {-50, -100}, {-100, -50}, 0.f, {1, 2, 3, 255}), false);
    r.Fill(Tri({1, 1}, {1, 1}, {5, 5}, -1.f, {1, 2, 3, 255}), false);
    r.Fill(Tri({1e30f, 1}, {NAN, 1}, {5, 5}, -1.f, {1, 2, 3, 255}), false);
    for (int i = 0; i < 64; ++i) EXPECT_NE(r.Pixel(i % 8, i / 8), (Rgba8{1, 2, 3, 255}));
}

TEST(DepthRaster, BandsOnSeveralThreadsDrawTheSamePictureAsOne) {
    // Overlapping triangles of every kind, crossing band edges: opaque ones at random depths,
    // see-through ones over them, blended colours.
    std::vector<ScreenTriangle> opaque, seeThrough;
    std::uint32_t seed = 12345;
    auto next = [&](float lo, float hi) {
        seed = seed * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    auto color = [&](std::uint8_t alpha) {
        return Rgba8{static_cast<std::uint8_t>(next(0, 255)), static_cast<std::uint8_t>(next(0, 255)), static_cast<std::uint8_t>(next(0, 255)), alpha};
    };
    for (int i = 0; i < 300; ++i) {
        ScreenTriangle t{};
        for (auto& v : t.v) v = {{next(-20, 120), next(-20, 220)}, next(-1, 1), color(255)};
        if (i % 3 == 0) {
            for (auto& v : t.v) v.c.a = 120;
            seeThrough.push_back(t);
        } else {
            opaque.push_back(t);
        }
    }
    DepthRaster one(1), several(5);
    for (DepthRaster* r : {&one, &several}) {
        r->Resize(100, 200);
        r->Render(DepthRaster::Start::ClearAll, {9, 9, 9, 255}, opaque, seeThrough);
        r->Render(DepthRaster::Start::ClearDepth, {0, 0, 0, 255}, {opaque.begin(), opaque.begin() + 20}, {});   // an overlay camera
    }
    int differ = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 100; ++x) differ += !(one.Pixel(x, y) == several.Pixel(x, y));
    EXPECT_EQ(differ, 0);
}

} // namespace
} // namespace vz
