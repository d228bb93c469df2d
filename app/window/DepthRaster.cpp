#include "app/window/DepthRaster.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <limits>

namespace vz {

namespace {

constexpr float kFar = std::numeric_limits<float>::infinity();
// Corners are placed on a grid of 1/256 pixel and edges worked in whole numbers, so two
// triangles sharing an edge agree exactly on which side every pixel lies.
constexpr std::int64_t kSub = 256;
// Corners further out than this are pulled in (they only arise for shapes grazing the
// near plane far to the side); it keeps the products of the edge tests in 64 bits.
constexpr float kLimit = 2.0e6f;

struct Point {
    std::int64_t x, y;
};

Point Snap(Vec2 p) {
    auto snap = [](float v) { return static_cast<std::int64_t>(std::llround(std::clamp(v, -kLimit, kLimit) * kSub)); };
    return {snap(p.x), snap(p.y)};
}

// Positive on the inside of edge p → q (for a triangle turned the way Fill makes them).
std::int64_t Edge(Point p, Point q, std::int64_t x, std::int64_t y) { return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x); }

// An edge whose inside lies to its right or below: pixel centres exactly on it are filled
// (by this triangle, and so not by its neighbour across the edge).
bool TopLeft(Point p, Point q) {
    const std::int64_t gx = -(q.y - p.y), gy = q.x - p.x;
    return gx > 0 || (gx == 0 && gy > 0);
}

// The first and last pixel whose centre (x + 0.5) lies within [lo, hi] (in 1/256 pixel).
int FirstCentre(std::int64_t lo) {
    const std::int64_t v = lo - kSub / 2;
    return static_cast<int>(v >= 0 ? (v + kSub - 1) / kSub : -((-v) / kSub));
}
int LastCentre(std::int64_t hi) {
    const std::int64_t v = hi - kSub / 2;
    return static_cast<int>(v >= 0 ? v / kSub : -((-v + kSub - 1) / kSub));
}

std::uint8_t Blend(std::uint8_t src, std::uint8_t dst, unsigned alpha) {
    return static_cast<std::uint8_t>((src * alpha + dst * (255u - alpha) + 127u) / 255u);
}

} // namespace

void DepthRaster::Resize(int width, int height) {
    width = std::max(0, width);
    height = std::max(0, height);
    if (width == _width && height == _height) return;
    _width = width;
    _height = height;
    _color.assign(static_cast<std::size_t>(width) * height, Rgba8{});
    _depth.assign(static_cast<std::size_t>(width) * height, kFar);
}

void DepthRaster::Clear(Rgba8 color) {
    color.a = 255;
    std::fill(_color.begin(), _color.end(), color);
    ClearDepth();
}

void DepthRaster::ClearDepth() { std::fill(_depth.begin(), _depth.end(), kFar); }

void DepthRaster::Fill(const ScreenTriangle& t, bool seeThrough) {
    ScreenVertex a = t.v[0], b = t.v[1], c = t.v[2];
    for (const ScreenVertex* v : {&a, &b, &c})
        if (!std::isfinite(v->p.x) || !std::isfinite(v->p.y) || !std::isfinite(v->z)) return;
    Point pa = Snap(a.p), pb = Snap(b.p), pc = Snap(c.p);
    std::int64_t area = Edge(pa, pb, pc.x, pc.y);
    if (area == 0) return;
    if (area < 0) {
        std::swap(b, c);
        std::swap(pb, pc);
        area = -area;
    }
    const int x0 = std::max(0, FirstCentre(std::min({pa.x, pb.x, pc.x})));
    const int x1 = std::min(_width - 1, LastCentre(std::max({pa.x, pb.x, pc.x})));
    const int y0 = std::max(0, FirstCentre(std::min({pa.y, pb.y, pc.y})));
    const int y1 = std::min(_height - 1, LastCentre(std::max({pa.y, pb.y, pc.y})));
    if (x0 > x1 || y0 > y1) return;

    // wa, wb, wc: each corner's share times the area (from the edge opposite it), less one
    // on edges that are not top-left, so "inside" is simply all three at 0 or above.
    const std::int64_t ax = -(pc.y - pb.y) * kSub, bx = -(pa.y - pc.y) * kSub, cx = -(pb.y - pa.y) * kSub;
    const std::int64_t biasA = TopLeft(pb, pc) ? 0 : 1, biasB = TopLeft(pc, pa) ? 0 : 1, biasC = TopLeft(pa, pb) ? 0 : 1;
    const double inv = 1.0 / static_cast<double>(area);
    const double zx = (static_cast<double>(ax) * a.z + static_cast<double>(bx) * b.z + static_cast<double>(cx) * c.z) * inv;
    const bool flat = a.c == b.c && b.c == c.c;
    const Rgba8 flatColor = a.c;

    for (int y = y0; y <= y1; ++y) {
        const std::int64_t py = static_cast<std::int64_t>(y) * kSub + kSub / 2, px = static_cast<std::int64_t>(x0) * kSub + kSub / 2;
        std::int64_t wa = Edge(pb, pc, px, py), wb = Edge(pc, pa, px, py), wc = Edge(pa, pb, px, py);
        double z = (static_cast<double>(wa) * a.z + static_cast<double>(wb) * b.z + static_cast<double>(wc) * c.z) * inv;
        wa -= biasA;
        wb -= biasB;
        wc -= biasC;
        const std::size_t row = static_cast<std::size_t>(y) * _width;
        for (int x = x0; x <= x1; ++x, wa += ax, wb += bx, wc += cx, z += zx) {
            if ((wa | wb | wc) < 0) continue;
            const std::size_t i = row + static_cast<std::size_t>(x);
            const float depth = static_cast<float>(z);
            if (!(depth < _depth[i])) continue;
            Rgba8 src = flatColor;
            if (!flat) {
                const float ka = static_cast<float>((wa + biasA) * inv), kb = static_cast<float>((wb + biasB) * inv),
                            kc = static_cast<float>((wc + biasC) * inv);
                auto mix = [&](std::uint8_t va, std::uint8_t vb, std::uint8_t vc) {
                    return static_cast<std::uint8_t>(std::clamp(ka * va + kb * vb + kc * vc + 0.5f, 0.f, 255.f));
                };
                src = {mix(a.c.r, b.c.r, c.c.r), mix(a.c.g, b.c.g, c.c.g), mix(a.c.b, b.c.b, c.c.b), mix(a.c.a, b.c.a, c.c.a)};
            }
            Rgba8& dst = _color[i];
            if (seeThrough) {
                const unsigned alpha = src.a;
                dst = {Blend(src.r, dst.r, alpha), Blend(src.g, dst.g, alpha), Blend(src.b, dst.b, alpha), 255};
            } else {
                dst = {src.r, src.g, src.b, 255};
                _depth[i] = depth;
            }
        }
    }
}

} // namespace vz
