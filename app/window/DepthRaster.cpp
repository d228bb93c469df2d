#include "app/window/DepthRaster.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vz {

namespace {

constexpr float kFar = std::numeric_limits<float>::infinity();

// Positive on the inside of edge p → q (for a triangle turned the way Fill makes them).
float Edge(Vec2 p, Vec2 q, float x, float y) { return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x); }

// An edge whose inside lies to its right or below: pixel centres exactly on it are filled.
bool TopLeft(float stepX, float stepY) { return stepX > 0.f || (stepX == 0.f && stepY > 0.f); }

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
    float area = Edge(a.p, b.p, c.p.x, c.p.y);
    if (!(std::fabs(area) > 1e-9f)) return;   // no area (or not a number)
    if (area < 0.f) {
        std::swap(b, c);
        area = -area;
    }
    // Pixels whose centres may lie inside, kept on the picture (far-off corners are clamped
    // before they become integers).
    auto lowest = [](float v, float limit) { return static_cast<int>(std::floor(std::clamp(v - 0.5f, -1.f, limit))); };
    auto highest = [](float v, float limit) { return static_cast<int>(std::ceil(std::clamp(v - 0.5f, -1.f, limit))); };
    const float maxX = static_cast<float>(_width), maxY = static_cast<float>(_height);
    const int x0 = std::max(0, lowest(std::min({a.p.x, b.p.x, c.p.x}), maxX));
    const int x1 = std::min(_width - 1, highest(std::max({a.p.x, b.p.x, c.p.x}), maxX));
    const int y0 = std::max(0, lowest(std::min({a.p.y, b.p.y, c.p.y}), maxY));
    const int y1 = std::min(_height - 1, highest(std::max({a.p.y, b.p.y, c.p.y}), maxY));
    if (x0 > x1 || y0 > y1) return;

    // wa, wb, wc: each corner's share times the area (the edge opposite it).
    const float ax = -(c.p.y - b.p.y), ay = c.p.x - b.p.x;
    const float bx = -(a.p.y - c.p.y), by = a.p.x - c.p.x;
    const float cx = -(b.p.y - a.p.y), cy = b.p.x - a.p.x;
    const bool ta = TopLeft(ax, ay), tb = TopLeft(bx, by), tc = TopLeft(cx, cy);
    const float inv = 1.f / area;
    const float zx = (ax * a.z + bx * b.z + cx * c.z) * inv;
    const bool flat = a.c == b.c && b.c == c.c;
    const Rgba8 flatColor = a.c;

    for (int y = y0; y <= y1; ++y) {
        const float py = static_cast<float>(y) + 0.5f, px = static_cast<float>(x0) + 0.5f;
        float wa = Edge(b.p, c.p, px, py), wb = Edge(c.p, a.p, px, py), wc = Edge(a.p, b.p, px, py);
        float z = (wa * a.z + wb * b.z + wc * c.z) * inv;
        const std::size_t row = static_cast<std::size_t>(y) * _width;
        for (int x = x0; x <= x1; ++x, wa += ax, wb += bx, wc += cx, z += zx) {
            const bool inside = (wa > 0.f || (wa == 0.f && ta)) && (wb > 0.f || (wb == 0.f && tb)) && (wc > 0.f || (wc == 0.f && tc));
            if (!inside) continue;
            const std::size_t i = row + static_cast<std::size_t>(x);
            if (!(z < _depth[i])) continue;
            Rgba8 src = flatColor;
            if (!flat) {
                const float ka = wa * inv, kb = wb * inv, kc = wc * inv;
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
                _depth[i] = z;
            }
        }
    }
}

} // namespace vz
