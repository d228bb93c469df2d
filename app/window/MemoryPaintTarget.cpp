/*
 * Paints a frame into a picture in memory, pixel by pixel on the processor. Image and Text fetch
 * pixels from _source and cache them; the textures they return are then drawn by Copy and Quad,
 * while Fill needs none. PutWorld gives the picture the target's size and lays the world down, so
 * it comes before the other drawing, and LayOver blends a second picture on top. Boxes and
 * triangles find their pixels through Covered, the two stretched pictures through Stretch, and
 * both keep to the picture and the current clip. EndFrame advances the frame count by which unused
 * texts are let go.
 */
#include "app/window/MemoryPaintTarget.h"

#include "platform/Log.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vz {

namespace {

constexpr long long kTextKeepFrames = 120;   // frames a text may go undrawn before it is let go (as the window's)
// Texts are checked only on every 60th frame, so one goes between 121 and 180 frames after its
// last use.
constexpr long long kSweepEvery = 60;
constexpr int kMaxFontSize = 512;

// Colour × tint, each channel 0 … 255.
inline Rgba8 Modulate(Rgba8 c, Rgba8 tint) {
    // Adding 127 before dividing by 255 rounds to the nearest: 150 × 100 gives 59, where plain
    // division would give 58. A tint of 255 leaves a channel exactly as it was.
    return {static_cast<std::uint8_t>((c.r * tint.r + 127) / 255), static_cast<std::uint8_t>((c.g * tint.g + 127) / 255),
            static_cast<std::uint8_t>((c.b * tint.b + 127) / 255), static_cast<std::uint8_t>((c.a * tint.a + 127) / 255)};
}

// `src` over `dst` by its alpha.
inline void Blend(Rgba8& dst, Rgba8 src) {
    if (src.a == 255) {
        dst = src;
        return;
    }
    if (src.a == 0) return;
    const int a = src.a, k = 255 - a;
    // The two weights add up to 255: 200 at alpha 128 over 100 gives (200 × 128 + 100 × 127 + 127)
    // / 255 = 150.
    dst.r = static_cast<std::uint8_t>((src.r * a + dst.r * k + 127) / 255);
    dst.g = static_cast<std::uint8_t>((src.g * a + dst.g * k + 127) / 255);
    dst.b = static_cast<std::uint8_t>((src.b * a + dst.b * k + 127) / 255);
    // An opaque pixel stays opaque: alpha 128 over 255 gives 128 + 127 = 255, so the sum cannot
    // overflow the byte.
    dst.a = static_cast<std::uint8_t>(a + (dst.a * k + 127) / 255);
}

// Takes the nearest texel without smoothing. The clamp matters at the far edge: u = 1 in an image
// 64 wide gives 64, one past the end, and becomes 63. The image must have pixels, which Image and
// Text see to by returning null for empty ones.
inline Rgba8 Texel(const RgbaImage& image, float u, float v) {
    const int x = std::clamp(static_cast<int>(std::floor(u * static_cast<float>(image.Width()))), 0, image.Width() - 1);
    const int y = std::clamp(static_cast<int>(std::floor(v * static_cast<float>(image.Height()))), 0, image.Height() - 1);
    return image.Pixels()[static_cast<std::size_t>(y) * image.Width() + x];
}

} // namespace

const PaintTexture* MemoryPaintTarget::Image(const std::string& path) {
    auto it = _images.find(path);
    if (it == _images.end()) {
        Texture t;
        std::string error;
        if (!InsideContentFolder(path)) {
            Log::Error("The image \"{}\" is not inside the content folder; it is drawn as a plain rectangle", path);
        } else if (auto image = _source.LoadImage(path, error); image && !image->Empty()) {
            t.width = image->Width();
            t.height = image->Height();
            t.pixels = std::move(*image);
        } else {
            Log::Error("The image \"{}\" cannot be loaded ({}); it is drawn as a plain rectangle", path,
                       error.empty() ? "no pixels" : error);
        }
        // Failures are stored too, as a texture without pixels, so a bad path is loaded and logged
        // once and gives null from then on. Images are not dropped by EndFrame.
        it = _images.emplace(path, std::move(t)).first;
    }
    return it->second.pixels.Empty() ? nullptr : &it->second;
}

// Returns null when there is nothing to draw. Unlike a failed image, a failed text is not
// remembered, so the next call asks _source again.
const PaintTexture* MemoryPaintTarget::Text(const std::string& text, int pixelSize, int wrapWidth, TextAlign align) {
    if (text.empty() || pixelSize < 1) return nullptr;
    // Capped before the key is made, so sizes 600 and 512 share one entry.
    pixelSize = std::min(pixelSize, kMaxFontSize);
    TextKey key{text, pixelSize, std::max(wrapWidth, 0), static_cast<int>(align)};
    auto it = _texts.find(key);
    if (it == _texts.end()) {
        auto image = _source.SetText(text, pixelSize, std::max(wrapWidth, 0), align);
        if (!image || image->Empty()) return nullptr;
        Texture t;
        t.width = image->Width();
        t.height = image->Height();
        t.pixels = std::move(*image);
        it = _texts.emplace(std::move(key), std::move(t)).first;
    }
    it->second.lastUsed = _frame;
    return &it->second;
}

void MemoryPaintTarget::EndFrame() {
    ++_frame;
    if (_frame % kSweepEvery != 0) return;
    // A text last drawn in frame 130 is 110 frames old at the sweep in frame 240 and stays; at the
    // next, in frame 300, it is 170 old and goes.
    std::erase_if(_texts, [this](const auto& entry) { return _frame - entry.second.lastUsed > kTextKeepFrames; });
}

// The rectangle is copied, so the caller's need not live on. It holds for later drawing, across
// frames too, until the next call; null lifts it.
void MemoryPaintTarget::SetClip(const PaintRect* clip) {
    _clipped = clip != nullptr;
    if (clip) _clip = *clip;
}

PaintRect MemoryPaintTarget::Covered(float x0, float y0, float x1, float y1) const {
    // A pixel is covered when its centre (x + 0.5) lies in [x0, x1).
    PaintRect r;
    // From 2.5 to 5.5 this gives pixels 2, 3 and 4, and a box starting at 5.5 begins with pixel 5,
    // so neighbouring boxes leave no gap and share no pixel.
    r.x = static_cast<int>(std::ceil(x0 - 0.5f));
    r.y = static_cast<int>(std::ceil(y0 - 0.5f));
    r.w = static_cast<int>(std::ceil(x1 - 0.5f)) - r.x;
    r.h = static_cast<int>(std::ceil(y1 - 0.5f)) - r.y;
    PaintRect inside;
    // With no overlap the result is an empty rectangle, over which the callers' loops do not run.
    if (r.w <= 0 || r.h <= 0 || !Intersect(r, {0, 0, _picture.Width(), _picture.Height()}, inside)) return {};
    if (_clipped && !Intersect(inside, _clip, inside)) return {};
    return inside;
}

void MemoryPaintTarget::Fill(const PaintBox& box, Rgba8 color) {
    if (color.a == 0) return;
    const PaintRect r = Covered(box.x, box.y, box.x + box.w, box.y + box.h);
    auto& pixels = _picture.Pixels();
    for (int y = r.y; y < r.y + r.h; ++y) {
        Rgba8* row = &pixels[static_cast<std::size_t>(y) * _picture.Width()];
        for (int x = r.x; x < r.x + r.w; ++x) Blend(row[x], color);
    }
}

void MemoryPaintTarget::Copy(const PaintTexture& texture, const PaintRect& from, const PaintBox& to, Rgba8 tint) {
    const auto& t = static_cast<const Texture&>(texture);   // every texture it is handed is its own
    // Written as !(x > 0) so that a NaN size is turned away as well, before it is divided by
    // below.
    if (tint.a == 0 || from.w <= 0 || from.h <= 0 || !(to.w > 0.f) || !(to.h > 0.f)) return;
    const PaintRect r = Covered(to.x, to.y, to.x + to.w, to.y + to.h);
    const bool plain = tint == Rgba8{255, 255, 255, 255};
    auto& pixels = _picture.Pixels();
    const float sx = static_cast<float>(from.w) / to.w, sy = static_cast<float>(from.h) / to.h;
    for (int y = r.y; y < r.y + r.h; ++y) {
        // Maps the pixel's centre back into `from` and takes the nearest texel. With 10 texels
        // over 20 pixels, pixel 3 reads floor(3.5 × 0.5) = 1 texel in. The clamp keeps the index
        // inside the texture.
        const int ty = std::clamp(from.y + static_cast<int>(std::floor((static_cast<float>(y) + 0.5f - to.y) * sy)), 0, t.height - 1);
        const Rgba8* source = &t.pixels.Pixels()[static_cast<std::size_t>(ty) * t.width];
        Rgba8* row = &pixels[static_cast<std::size_t>(y) * _picture.Width()];
        for (int x = r.x; x < r.x + r.w; ++x) {
            const int tx = std::clamp(from.x + static_cast<int>(std::floor((static_cast<float>(x) + 0.5f - to.x) * sx)), 0, t.width - 1);
            Blend(row[x], plain ? source[tx] : Modulate(source[tx], tint));
        }
    }
}

// Splits the quad along the line from corner 0 to corner 2, so the corners must follow one another
// round the outline. A null texture fills it with the plain colour.
void MemoryPaintTarget::Quad(const PaintTexture* texture, const Vec2 at[4], const Vec2 uv[4], Rgba8 color) {
    const auto* t = static_cast<const Texture*>(texture);
    const Vec2 first[3] = {at[0], at[1], at[2]}, firstUv[3] = {uv[0], uv[1], uv[2]};
    const Vec2 second[3] = {at[0], at[2], at[3]}, secondUv[3] = {uv[0], uv[2], uv[3]};
    Triangle(t, first, firstUv, color);
    Triangle(t, second, secondUv, color);
}

void MemoryPaintTarget::Triangle(const Texture* t, const Vec2 p[3], const Vec2 uv[3], Rgba8 color) {
    // Twice the triangle's area, its sign telling which way the corners turn. A triangle with next
    // to no area is skipped, as the weights are divided by it.
    const float area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
    if (!(std::fabs(area) > 1e-6f) || color.a == 0) return;
    const float lo[2] = {std::min({p[0].x, p[1].x, p[2].x}), std::min({p[0].y, p[1].y, p[2].y})};
    const float hi[2] = {std::max({p[0].x, p[1].x, p[2].x}), std::max({p[0].y, p[1].y, p[2].y})};
    // Covered leaves out centres lying exactly on the far edges, while the weight test lets them
    // in; the small addition keeps them in the range to be tested.
    const PaintRect r = Covered(lo[0], lo[1], hi[0] + 1e-4f, hi[1] + 1e-4f);
    auto& pixels = _picture.Pixels();
    // Weights of the corners at a point: each the area of the triangle the point makes with
    // the other two, over the whole; all at least 0 inside, whichever way the corners turn.
    auto edge = [](Vec2 a, Vec2 b, float x, float y) { return (b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y); };
    for (int y = r.y; y < r.y + r.h; ++y) {
        Rgba8* row = &pixels[static_cast<std::size_t>(y) * _picture.Width()];
        const float cy = static_cast<float>(y) + 0.5f;
        for (int x = r.x; x < r.x + r.w; ++x) {
            const float cx = static_cast<float>(x) + 0.5f;
            // For corners (0, 0), (4, 0) and (0, 4) the area is 16, and the centre (0.5, 0.5) gets
            // 12/16, 2/16 and 2/16. The weights add up to 1, so they can mix the corners' uv
            // directly.
            const float w0 = edge(p[1], p[2], cx, cy) / area, w1 = edge(p[2], p[0], cx, cy) / area, w2 = edge(p[0], p[1], cx, cy) / area;
            if (w0 < 0.f || w1 < 0.f || w2 < 0.f) continue;
            if (!t) {
                Blend(row[x], color);
                continue;
            }
            const float u = w0 * uv[0].x + w1 * uv[1].x + w2 * uv[2].x, v = w0 * uv[0].y + w1 * uv[1].y + w2 * uv[2].y;
            Blend(row[x], Modulate(Texel(t->pixels, u, v), color));
        }
    }
}

void MemoryPaintTarget::PutWorld(const Rgba8* pixels, int width, int height, Vec2 targetSize) {
    const int w = std::max(1, static_cast<int>(std::lround(targetSize.x))), h = std::max(1, static_cast<int>(std::lround(targetSize.y)));
    // The picture is made anew only when the size changes; otherwise its memory is kept and
    // written over.
    if (_picture.Width() != w || _picture.Height() != h) _picture = RgbaImage(w, h);
    if (width <= 0 || height <= 0) return;
    if (width == w && height == h) {
        std::copy(pixels, pixels + static_cast<std::size_t>(width) * height, _picture.Pixels().begin());
        return;
    }
    // The world fills the whole target, so the clip is set aside for the stretch and put back
    // afterwards. The plain copy above does not look at the clip.
    const bool clipped = _clipped;
    _clipped = false;
    Stretch(pixels, width, {0, 0, width, height}, {0, 0, w, h}, false);
    _clipped = clipped;
}

// Unlike PutWorld this blends and keeps to the clip. The part is first cut to the source, so no
// pixel outside it is read.
void MemoryPaintTarget::LayOver(const Rgba8* pixels, int width, int height, const PaintRect& part, Vec2 targetSize) {
    PaintRect from;
    if (width <= 0 || height <= 0 || !Intersect(part, {0, 0, width, height}, from)) return;
    Stretch(pixels, width, from, StretchedPart(from, width, height, targetSize), true);
}

namespace {
// Where a target pixel's centre falls in a row (or column) of source pixels: the pixel before
// it, the one after, and the weight of the one after in 256ths; both kept inside the part.
struct Tap {
    int before, after, weight;
};

std::vector<Tap> Taps(int from, int fromLength, int to, int toLength, int begin, int end) {
    std::vector<Tap> taps;
    taps.reserve(static_cast<std::size_t>(std::max(0, end - begin)));
    const double scale = static_cast<double>(fromLength) / toLength;
    for (int t = begin; t < end; ++t) {
        const double at = from + (t - to + 0.5) * scale - 0.5;
        const double floor = std::floor(at);
        const int before = static_cast<int>(floor);
        const int weight = static_cast<int>(std::lround((at - floor) * 256.0));
        const int last = from + fromLength - 1;
        // At the ends both neighbours clamp to the same pixel, so the weight no longer matters:
        // target pixel 0 of that example falls at -0.25 and is simply source pixel 0.
        taps.push_back({std::clamp(before, from, last), std::clamp(before + 1, from, last), weight});
    }
    return taps;
}

inline Rgba8 Mix(Rgba8 a, Rgba8 b, int weight) {
    // The weight may round up to the full 256, which leaves 0 here and takes `b` alone. Adding 128
    // before the shift rounds: 100 and 200 at weight 64 give 125.
    const int keep = 256 - weight;
    return {static_cast<std::uint8_t>((a.r * keep + b.r * weight + 128) >> 8), static_cast<std::uint8_t>((a.g * keep + b.g * weight + 128) >> 8),
            static_cast<std::uint8_t>((a.b * keep + b.b * weight + 128) >> 8), static_cast<std::uint8_t>((a.a * keep + b.a * weight + 128) >> 8)};
}
} // namespace

// Smooths between the four nearest source pixels, first along the two rows and then between them.
// `width` is the length of a whole source row, not of `from`.
void MemoryPaintTarget::Stretch(const Rgba8* pixels, int width, const PaintRect& from, const PaintRect& to, bool blend) {
    if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) return;
    PaintRect r;
    if (!Intersect(to, {0, 0, _picture.Width(), _picture.Height()}, r)) return;
    if (_clipped && !Intersect(r, _clip, r)) return;
    // The taps depend on the column or the row alone, so they are worked out once here instead of
    // for each pixel. Their indexes start at the clipped rectangle's corner, hence the
    // subtractions below.
    const std::vector<Tap> columns = Taps(from.x, from.w, to.x, to.w, r.x, r.x + r.w);
    const std::vector<Tap> rows = Taps(from.y, from.h, to.y, to.h, r.y, r.y + r.h);
    auto& picture = _picture.Pixels();
    for (int y = r.y; y < r.y + r.h; ++y) {
        const Tap& row = rows[static_cast<std::size_t>(y - r.y)];
        const Rgba8* above = pixels + static_cast<std::size_t>(row.before) * width;
        const Rgba8* below = pixels + static_cast<std::size_t>(row.after) * width;
        Rgba8* out = &picture[static_cast<std::size_t>(y) * _picture.Width()];
        for (int x = r.x; x < r.x + r.w; ++x) {
            const Tap& column = columns[static_cast<std::size_t>(x - r.x)];
            const Rgba8 c = Mix(Mix(above[column.before], above[column.after], column.weight),
                                Mix(below[column.before], below[column.after], column.weight), row.weight);
            if (blend) Blend(out[x], c);
            else out[x] = c;
        }
    }
}

} // namespace vz
