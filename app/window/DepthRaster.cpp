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
    auto snap = [](float v) {
        const float f = std::clamp(v, -kLimit, kLimit) * static_cast<float>(kSub);
        return static_cast<std::int64_t>(f + (f < 0.f ? -0.5f : 0.5f));
    };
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

// `src` over an opaque pixel.
Rgba8 Over(Rgba8 src, Rgba8 dst) {
    return {Blend(src.r, dst.r, src.a), Blend(src.g, dst.g, src.a), Blend(src.b, dst.b, src.a), 255};
}

// `src` over a pixel of a layer that may be partly clear: the covers add up, and the
// colour is each one's share of the cover (straight alpha).
Rgba8 OverLayer(Rgba8 src, Rgba8 dst) {
    const unsigned a = src.a, keep = dst.a * (255u - a);   // the old cover, × 255
    const unsigned cover = a * 255u + keep;                 // × 255
    if (cover == 0) return {0, 0, 0, 0};
    auto mix = [&](std::uint8_t s, std::uint8_t d) {
        return static_cast<std::uint8_t>((s * a * 255u + d * keep + cover / 2) / cover);
    };
    return {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), static_cast<std::uint8_t>((cover + 127u) / 255u)};
}

} // namespace

void DepthRaster::Resize(int width, int height) {
    width = std::max(0, width);
    height = std::max(0, height);
    if (width == _width && height == _height) return;
    _width = width;
    _height = height;
    _color.assign(static_cast<std::size_t>(width) * height, 0u);
    _depth.assign(static_cast<std::size_t>(width) * height, kFar);
}

void DepthRaster::Clear(Rgba8 color) {
    color.a = 255;
    ClearRows(std::bit_cast<std::uint32_t>(color), false, 0, _height);
}

void DepthRaster::ClearDepth() { ClearRows(0u, true, 0, _height); }

void DepthRaster::ClearRows(std::uint32_t color, bool depthOnly, int rowBegin, int rowEnd) {
    const std::size_t from = static_cast<std::size_t>(rowBegin) * _width, to = static_cast<std::size_t>(rowEnd) * _width;
    std::fill(_depth.begin() + static_cast<std::ptrdiff_t>(from), _depth.begin() + static_cast<std::ptrdiff_t>(to), kFar);
    if (!depthOnly) std::fill(_color.begin() + static_cast<std::ptrdiff_t>(from), _color.begin() + static_cast<std::ptrdiff_t>(to), color);
}

void DepthRaster::Fill(const ScreenTriangle& t, bool seeThrough) { FillRows(t, seeThrough, 0, _height); }

void DepthRaster::Render(Start start, Rgba8 clear, const std::vector<ScreenTriangle>& opaque, const std::vector<ScreenTriangle>& seeThrough) {
    clear = start == Start::ClearTransparent ? Rgba8{0, 0, 0, 0} : Rgba8{clear.r, clear.g, clear.b, 255};
    const std::uint32_t clearColor = std::bit_cast<std::uint32_t>(clear);
    const int bands = _workers.Bands();
    _workers.Run([&](int band) {
        // Bands of whole rows, as even as they come.
        const int rowBegin = _height * band / bands, rowEnd = _height * (band + 1) / bands;
        if (start != Start::Keep) ClearRows(clearColor, start == Start::ClearDepth, rowBegin, rowEnd);
        for (const ScreenTriangle& t : opaque) FillRows(t, false, rowBegin, rowEnd);
        for (const ScreenTriangle& t : seeThrough) FillRows(t, true, rowBegin, rowEnd);
    });
}

void DepthRaster::FillRows(const ScreenTriangle& t, bool seeThrough, int rowBegin, int rowEnd) {
    // A quick look first: most triangles lie wholly in another band.
    const float top = std::min({t.v[0].p.y, t.v[1].p.y, t.v[2].p.y}), bottom = std::max({t.v[0].p.y, t.v[1].p.y, t.v[2].p.y});
    if (bottom < static_cast<float>(rowBegin) - 1.f || top > static_cast<float>(rowEnd) + 1.f) return;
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
    const int y0 = std::max(rowBegin, FirstCentre(std::min({pa.y, pb.y, pc.y})));
    const int y1 = std::min(rowEnd - 1, LastCentre(std::max({pa.y, pb.y, pc.y})));
    if (x0 > x1 || y0 > y1) return;

    // wa, wb, wc: each corner's share times the area (from the edge opposite it), less one
    // on edges that are not top-left, so "inside" is simply all three at 0 or above.
    const std::int64_t ax = -(pc.y - pb.y) * kSub, bx = -(pa.y - pc.y) * kSub, cx = -(pb.y - pa.y) * kSub;
    const std::int64_t biasA = TopLeft(pb, pc) ? 0 : 1, biasB = TopLeft(pc, pa) ? 0 : 1, biasC = TopLeft(pa, pb) ? 0 : 1;
    const double inv = 1.0 / static_cast<double>(area);
    const double zx = (static_cast<double>(ax) * a.z + static_cast<double>(bx) * b.z + static_cast<double>(cx) * c.z) * inv;
    const bool flat = a.c == b.c && b.c == c.c;
    const Rgba8 flatColor = a.c;

    // Where along a row one edge's test holds: from x0 + first to x0 + last (pixels). The
    // division is done in floating point (fast) and then made exact with the whole numbers.
    auto limit = [](std::int64_t w, std::int64_t step, double inverse, std::int64_t& first, std::int64_t& last) {
        if (step > 0) {
            if (w >= 0) return;
            auto n = static_cast<std::int64_t>(static_cast<double>(-w) * inverse);
            while (w + step * n < 0) ++n;
            while (n > 0 && w + step * (n - 1) >= 0) --n;
            first = std::max(first, n);
        } else if (step < 0) {
            if (w < 0) {
                last = -1;
                return;
            }
            auto n = static_cast<std::int64_t>(static_cast<double>(w) * -inverse);
            while (n > 0 && w + step * n < 0) --n;
            while (w + step * (n + 1) >= 0) ++n;
            last = std::min(last, n);
        } else if (w < 0) {
            last = -1;
        }
    };
    auto reciprocal = [](std::int64_t step) { return step != 0 ? 1.0 / static_cast<double>(step) : 0.0; };
    const double ia = reciprocal(ax), ib = reciprocal(bx), ic = reciprocal(cx);
    // Down a row, each edge's value moves by a whole step too.
    const std::int64_t ay = (pc.x - pb.x) * kSub, by = (pa.x - pc.x) * kSub, cy = (pb.x - pa.x) * kSub;
    const std::int64_t px0 = static_cast<std::int64_t>(x0) * kSub + kSub / 2, py0 = static_cast<std::int64_t>(y0) * kSub + kSub / 2;
    std::int64_t wa = Edge(pb, pc, px0, py0) - biasA, wb = Edge(pc, pa, px0, py0) - biasB, wc = Edge(pa, pb, px0, py0) - biasC;

    for (int y = y0; y <= y1; ++y, wa += ay, wb += by, wc += cy) {
        std::int64_t first = 0, last = x1 - x0;
        limit(wa, ax, ia, first, last);
        limit(wb, bx, ib, first, last);
        limit(wc, cx, ic, first, last);
        if (first > last) continue;
        const int from = x0 + static_cast<int>(first), to = x0 + static_cast<int>(last);
        const double wa0 = static_cast<double>(wa + biasA + ax * first), wb0 = static_cast<double>(wb + biasB + bx * first),
                     wc0 = static_cast<double>(wc + biasC + cx * first);
        const float z = static_cast<float>((wa0 * a.z + wb0 * b.z + wc0 * c.z) * inv);
        const float dz = static_cast<float>(zx);
        std::uint32_t* color = &_color[static_cast<std::size_t>(y) * _width + from];
        float* depth = &_depth[static_cast<std::size_t>(y) * _width + from];
        const int n = to - from + 1;
        if (flat && !seeThrough) {
            // No branches: the compiler fills several pixels at a time.
            const std::uint32_t src = std::bit_cast<std::uint32_t>(Rgba8{flatColor.r, flatColor.g, flatColor.b, 255});
            for (int i = 0; i < n; ++i) {
                const float zi = z + dz * static_cast<float>(i);
                const float d = depth[i];
                const std::uint32_t nearer = 0u - static_cast<std::uint32_t>(zi < d);
                depth[i] = std::min(d, zi);
                color[i] = (src & nearer) | (color[i] & ~nearer);
            }
            continue;
        }
        // Shares of the corners along the row, for colours that blend across.
        const double dka = static_cast<double>(ax) * inv, dkb = static_cast<double>(bx) * inv, dkc = static_cast<double>(cx) * inv;
        for (int i = 0; i < n; ++i) {
            const float zi = z + dz * static_cast<float>(i);
            if (!(zi < depth[i])) continue;
            Rgba8 src = flatColor;
            if (!flat) {
                const double ka = wa0 * inv + dka * i, kb = wb0 * inv + dkb * i, kc = wc0 * inv + dkc * i;
                auto mix = [&](std::uint8_t va, std::uint8_t vb, std::uint8_t vc) {
                    return static_cast<std::uint8_t>(std::clamp(ka * va + kb * vb + kc * vc + 0.5, 0.0, 255.0));
                };
                src = {mix(a.c.r, b.c.r, c.c.r), mix(a.c.g, b.c.g, c.c.g), mix(a.c.b, b.c.b, c.c.b), mix(a.c.a, b.c.a, c.c.a)};
            }
            if (seeThrough) {
                const Rgba8 dst = std::bit_cast<Rgba8>(color[i]);
                color[i] = std::bit_cast<std::uint32_t>(dst.a == 255 ? Over(src, dst) : OverLayer(src, dst));
            } else {
                color[i] = std::bit_cast<std::uint32_t>(Rgba8{src.r, src.g, src.b, 255});
                depth[i] = zi;
            }
        }
    }
}

} // namespace vz
