#include "app/window/FramePainter.h"

#include "app/window/AdOverlay.h"

#include "engine/camera/Camera.h"
#include "engine/graphics/GraphicsSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <filesystem>

namespace vz {

namespace {
// What shows where no camera draws: the screen between scenes.
constexpr Rgba8 kNoCamera{0, 0, 0, 255};
} // namespace

bool InsideContentFolder(const std::string& path) {
    const std::filesystem::path p(path);
    if (path.empty() || p.is_absolute() || p.has_root_name()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

bool Intersect(const PaintRect& a, const PaintRect& b, PaintRect& both) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return false;
    both = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

void FramePainter::Draw(Runtime& runtime, Vec2 targetSize) {
    _triangleCount = 0;
    _raster.Resize(static_cast<int>(targetSize.x), static_cast<int>(targetSize.y));
    Camera* main = Camera::Main();
    if (main) {
        const GraphicsSystem* graphics = runtime.GetSystem<GraphicsSystem>();
        const bool fog = graphics && graphics->Fog();
        DrawCamera(runtime, *main, targetSize, fog, DepthRaster::Start::ClearAll);
        for (const Camera* overlay : main->Overlays())
            if (overlay->IsActive()) DrawCamera(runtime, *overlay, targetSize, fog, DepthRaster::Start::ClearDepth);
    } else {
        _raster.Clear(kNoCamera);
    }
    if (_raster.Width() > 0 && _raster.Height() > 0) {
        _target.SetClip(nullptr);
        _target.PutWorld(static_cast<const Rgba8*>(_raster.Pixels()), _raster.Width(), _raster.Height());
    }
    _ui.Draw(runtime, TargetMapping{runtime.GetInput().ScreenSize(), targetSize});
    _target.EndFrame();
}

void FramePainter::DrawCamera(Runtime& runtime, const Camera& camera, Vec2 targetSize, bool fog, DepthRaster::Start start) {
    _world.Collect(runtime, camera, targetSize, fog);
    _triangleCount += _world.TriangleCount();
    _raster.Render(start, ToRgba8(camera.ClearColor()), _world.Opaque(), _world.SeeThrough());
}

void FramePainter::DrawAd(Vec2 targetSize) { AdOverlay::Draw(_target, targetSize); }

void FramePainter::DrawOverlay(const std::string& text, Vec2 targetSize) {
    _target.SetClip(nullptr);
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
