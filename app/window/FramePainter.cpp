/*
 * Builds a frame in two passes through one raster. The first renders the main camera and its
 * ordinary overlays and puts the result on the target; then the interface is painted; the second
 * reuses the raster for the cameras that lie over the interface and blends their part on top. The
 * first picture must reach the target before the raster is cleared for the second, so the order in
 * Draw matters. The free functions at the top are path and rectangle helpers, which the memory
 * target uses too.
 */
#include "app/window/FramePainter.h"

#include "app/window/AdOverlay.h"

#include "engine/camera/Camera.h"
#include "engine/graphics/GraphicsSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace vz {

namespace {
// What shows where no camera draws: the screen between scenes.
constexpr Rgba8 kNoCamera{0, 0, 0, 255};
// The "UI" layer (5) alone.
constexpr std::uint32_t kInterfaceLayerMask = 1u << 5;
} // namespace

// Judges the path by its text alone, without looking at the disk. The root name is tested besides
// is_absolute because on Windows "C:a.png" names a drive and yet counts as relative.
bool InsideContentFolder(const std::string& path) {
    const std::filesystem::path p(path);
    if (path.empty() || p.is_absolute() || p.has_root_name()) return false;
    // A ".." part is refused wherever it stands, even in "a/../b.png", which would end up inside.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

// Rectangles that merely touch count as apart. The corners are worked out before `both` is
// written, and on false it is left alone, so it may be the same object as `a` or `b`.
bool Intersect(const PaintRect& a, const PaintRect& b, PaintRect& both) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return false;
    both = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

// Rounds the near edges down and the far edges up, so no partly covered target pixel is lost. At
// 1.5 target pixels to a source pixel, x 5 with width 4 spans 7.5 to 13.5 and becomes x 7, width
// 7.
PaintRect StretchedPart(const PaintRect& part, int width, int height, Vec2 targetSize) {
    if (width <= 0 || height <= 0) return {};
    const double sx = static_cast<double>(targetSize.x) / width, sy = static_cast<double>(targetSize.y) / height;
    const int x0 = static_cast<int>(std::floor(part.x * sx)), y0 = static_cast<int>(std::floor(part.y * sy));
    return {x0, y0, static_cast<int>(std::ceil((part.x + part.w) * sx)) - x0, static_cast<int>(std::ceil((part.y + part.h) * sy)) - y0};
}

Vec2 FramePainter::WorldSize(const Runtime& runtime, Vec2 targetSize) {
    const GraphicsSystem* graphics = runtime.GetSystem<GraphicsSystem>();
    const float scale = graphics ? graphics->WorldScale() : 1.f;
    // A target of 1080 × 1920 at a scale of 0.75 gives 810 × 1440.
    return {std::max(1.f, std::round(targetSize.x * scale)), std::max(1.f, std::round(targetSize.y * scale))};
}

bool FramePainter::DrawsOverInterface(const Camera& camera) { return camera.CullingMask() == kInterfaceLayerMask; }

void FramePainter::Draw(Runtime& runtime, Vec2 targetSize) {
    _triangleCount = 0;
    // The world at the resolution's share of the target, stretched over it.
    const Vec2 world = WorldSize(runtime, targetSize);
    _raster.Resize(static_cast<int>(world.x), static_cast<int>(world.y));
    Camera* main = Camera::Main();
    const GraphicsSystem* graphics = runtime.GetSystem<GraphicsSystem>();
    const bool fog = graphics && graphics->Fog();
    std::vector<const Camera*> overInterface;
    if (main) {
        DrawCamera(runtime, *main, world, fog, DepthRaster::Start::ClearAll);
        for (const Camera* overlay : main->Overlays()) {
            if (!overlay->IsActive()) continue;
            if (DrawsOverInterface(*overlay)) overInterface.push_back(overlay);
            else DrawCamera(runtime, *overlay, world, fog, DepthRaster::Start::ClearDepth);
        }
    } else {
        _raster.Clear(kNoCamera);
    }
    const auto* pixels = static_cast<const Rgba8*>(_raster.Pixels());
    _target.SetClip(nullptr);
    _target.PutWorld(pixels, _raster.Width(), _raster.Height(), targetSize);
    _ui.Draw(runtime, TargetMapping{runtime.GetInput().ScreenSize(), targetSize});
    // The interface's own 3D (its effects, the result screens' models) lies over it; only the
    // box its triangles cover is laid on (the rest of the layer is clear).
    Bounds covered;
    for (std::size_t i = 0; i < overInterface.size(); ++i) {
        // The first camera clears the whole layer and later ones the depth alone, so together they
        // make one picture. The box takes in each camera's triangles here, before the next
        // DrawCamera collects its own into _world.
        DrawCamera(runtime, *overInterface[i], world, false, i == 0 ? DepthRaster::Start::ClearTransparent : DepthRaster::Start::ClearDepth);
        for (const std::vector<ScreenTriangle>* list : {&_world.Opaque(), &_world.SeeThrough()})
            for (const ScreenTriangle& t : *list)
                for (const ScreenVertex& v : t.v) covered.Add(v.p);
    }
    if (!covered.Empty()) {
        _target.SetClip(nullptr);
        _target.LayOver(pixels, _raster.Width(), _raster.Height(), covered.Pixels(_raster.Width(), _raster.Height()), targetSize);
    }
    _target.EndFrame();
}

void FramePainter::Bounds::Add(Vec2 p) {
    // An infinite or NaN corner would spoil the box, and Pixels could not turn it into an int.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    min = glm::min(min, p);
    max = glm::max(max, p);
}

// Call it only when the box is not empty: the starting limits do not fit an int. A box wholly
// outside the picture is clamped to zero width or height.
PaintRect FramePainter::Bounds::Pixels(int width, int height) const {
    // Whole pixels round the box, a pixel more each way for the edges' smoothing.
    const int x0 = std::clamp(static_cast<int>(std::floor(min.x)) - 1, 0, width), y0 = std::clamp(static_cast<int>(std::floor(min.y)) - 1, 0, height);
    const int x1 = std::clamp(static_cast<int>(std::ceil(max.x)) + 1, 0, width), y1 = std::clamp(static_cast<int>(std::ceil(max.y)) + 1, 0, height);
    return {x0, y0, x1 - x0, y1 - y0};
}

void FramePainter::DrawCamera(Runtime& runtime, const Camera& camera, Vec2 worldSize, bool fog, DepthRaster::Start start) {
    _world.Collect(runtime, camera, worldSize, fog);
    _triangleCount += _world.TriangleCount();
    _raster.Render(start, ToRgba8(camera.ClearColor()), _world.Opaque(), _world.SeeThrough());
}

void FramePainter::DrawAd(Vec2 targetSize) { AdOverlay::Draw(_target, targetSize); }

void FramePainter::DrawOverlay(const std::string& text, Vec2 targetSize) {
    _target.SetClip(nullptr);
    // A target 1920 high gives text of size 32 and a pad of 10: the box starts at 10 and the text
    // at 20.
    const int pixels = std::max(10, static_cast<int>(targetSize.y / 60.f));
    const PaintTexture* t = _target.Text(text, pixels, 0, TextAlign::Left);
    if (!t) return;
    const int pad = pixels / 3;
    _target.Fill({static_cast<float>(pad), static_cast<float>(pad), static_cast<float>(t->width + 2 * pad),
                  static_cast<float>(t->height + 2 * pad)},
                 Rgba8{0, 0, 0, 170});
    _target.Copy(*t, {0, 0, t->width, t->height},
                 {static_cast<float>(2 * pad), static_cast<float>(2 * pad), static_cast<float>(t->width), static_cast<float>(t->height)},
                 Rgba8{255, 255, 255, 255});
}

} // namespace vz
