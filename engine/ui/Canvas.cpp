/*
 * Sizes and poses canvases and converts points between the screen and a canvas's world. For a
 * screen-space root, ScaleFactor and RootRect turn the screen size into canvas units, and
 * UpdateRoot writes the transform that fits them to the screen or the camera's view.
 * UsesScreenPixels picks the branch in UpdateRoot, ScreenRay and WorldToScreen, so the three agree
 * on what a world unit means.
 */
#include "engine/ui/Canvas.h"

#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "platform/Log.h"

#include <algorithm>
#include <cmath>

namespace vz {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.f;

Vec2 ScreenSize(const Behaviour& b) { return b.GetRuntime().GetInput().ScreenSize(); }
} // namespace

void Canvas::OnCreated() {
    // The negated tests catch NaN as well as zero and negative sizes. ScaleFactor divides by both
    // components, so this has to come before UpdateRoot.
    if (!(_referenceResolution.x > 0.f) || !(_referenceResolution.y > 0.f) || !std::isfinite(_referenceResolution.x) ||
        !std::isfinite(_referenceResolution.y)) {
        Log::Error("Canvas {}: reference resolution {} × {} is not positive; using 1080 × 1920", Name(), _referenceResolution.x,
                   _referenceResolution.y);
        _referenceResolution = {1080.f, 1920.f};
    }
    UpdateRoot();
}

void Canvas::OnEnabled() {
    if (auto* ui = GetRuntime().GetSystem<UiSystem>()) ui->Register(*this);
    RectTransform::LayoutChanged();
}

void Canvas::OnDisabled() {
    if (auto* ui = GetRuntime().GetSystem<UiSystem>()) ui->Unregister(*this);
    RectTransform::LayoutChanged();
}

void Canvas::SetRenderMode(RenderMode mode) {
    if (mode == _renderMode) return;
    _renderMode = mode;
    RectTransform::LayoutChanged();
    UpdateRoot();
}

void Canvas::SetWorldCamera(Camera* camera) {
    _worldCamera = camera;
    RectTransform::LayoutChanged();
    UpdateRoot();
}

void Canvas::SetPlaneDistance(float distance) {
    _planeDistance = distance;
    // The distance moves and scales the canvas but leaves its rectangle in canvas units unchanged,
    // so no layout change is reported.
    UpdateRoot();
}

void Canvas::SetReferenceResolution(Vec2 size) {
    if (!(size.x > 0.f) || !(size.y > 0.f)) {
        Log::Warning("Canvas {}: reference resolution {} × {} is not positive; kept", Name(), size.x, size.y);
        return;
    }
    _referenceResolution = size;
    RectTransform::LayoutChanged();
    UpdateRoot();
}

bool Canvas::IsRoot() const {
    // The search starts at the parent, otherwise the canvas would find itself.
    SceneObject* p = Object().Parent();
    return !p || !p->GetComponentInParent<Canvas>(true);
}

float Canvas::ScaleFactor() const {
    if (!IsScreenSpace()) return 1.f;
    const Vec2 screen = ScreenSize(*this);
    // A 1440 × 1920 screen with a 1080 × 1920 reference gives min(1.33, 1) = 1, and RootRect is
    // then 1440 × 1920 units. A screen with a zero side falls back to 1, which keeps the division
    // in RootRect defined.
    float s = std::min(screen.x / _referenceResolution.x, screen.y / _referenceResolution.y);
    return s > 0.f && std::isfinite(s) ? s : 1.f;
}

UiRect Canvas::RootRect() const {
    if (IsScreenSpace()) {
        const Vec2 size = ScreenSize(*this) / ScaleFactor();
        return UiRect{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    }
    if (auto* rt = GetComponent<RectTransform>()) return rt->Rect();
    // A world-space canvas without a RectTransform takes the reference resolution as its size.
    return UiRect{-_referenceResolution.x * 0.5f, -_referenceResolution.y * 0.5f, _referenceResolution.x, _referenceResolution.y};
}

Camera* Canvas::EventCamera() const {
    switch (_renderMode) {
    case RenderMode::ScreenSpaceOverlay: return nullptr;
    case RenderMode::ScreenSpaceCamera: return _worldCamera.Get();
    case RenderMode::WorldSpace: {
        Camera* c = _worldCamera.Get();
        return c ? c : Camera::Main();
    }
    }
    return nullptr;
}

bool Canvas::UsesScreenPixels() const {
    return _renderMode == RenderMode::ScreenSpaceOverlay || (_renderMode == RenderMode::ScreenSpaceCamera && !_worldCamera);
}

std::optional<Ray> Canvas::ScreenRay(Vec2 screen) const {
    if (UsesScreenPixels()) return Ray{{screen.x, screen.y, 0.f}, kForward};   // hits at any depth count
    if (Camera* c = EventCamera()) return c->ScreenPointToRay(screen);
    return std::nullopt;
}

std::optional<Vec2> Canvas::WorldToScreen(Vec3 world) const {
    if (UsesScreenPixels()) return Vec2{world.x, world.y};
    Camera* c = EventCamera();
    if (!c) return std::nullopt;
    Vec3 p = c->WorldToScreenPoint(world);
    // Orthographic points are kept at any depth, since that projection does not divide by it.
    if (!(p.z > 0.f) && !c->IsOrthographic()) return std::nullopt;   // behind the camera
    return Vec2{p.x, p.y};
}

void Canvas::UpdateRoot() {
    // World-space canvases and those below another canvas keep the transform they have.
    if (!IsScreenSpace() || !IsRoot()) return;
    SceneObject& o = Object();
    const float s = ScaleFactor();
    Vec3 position;
    Quat rotation = kIdentity;
    float unit = s;   // world units per canvas unit
    if (UsesScreenPixels()) {
        const Vec2 screen = ScreenSize(*this);
        // RootRect is centred on the origin, so the origin goes to the middle of the screen.
        position = {screen.x * 0.5f, screen.y * 0.5f, 0.f};
    } else {
        // The camera is set here: a screen-space canvas without one takes the branch above.
        const Camera& cam = *_worldCamera;
        rotation = cam.Object().Rotation();
        position = cam.Object().Position() + rotation * (kForward * _planeDistance);
        // Height of the camera's view at the plane. With a 60 degree field of view and distance
        // 100 it is 2 × 100 × tan 30° ≈ 115.5, so a canvas 1920 units high gets about 0.06 world
        // units per canvas unit.
        const float viewHeight = cam.IsOrthographic() ? 2.f * cam.OrthographicSize()
                                                      : 2.f * _planeDistance * std::tan(cam.FieldOfView() * 0.5f * kDegToRad);
        const float canvasHeight = RootRect().height;
        unit = canvasHeight > 0.f ? viewHeight / canvasHeight : 1.f;
    }
    Vec3 parentScale{1.f};
    if (o.Parent()) parentScale = o.Parent()->LossyScale();
    // Cancels the parent's scale: a unit of 0.5 below a parent scaled by 2 needs a local scale of
    // 0.25. An axis the parent scales to 0 is left undivided.
    auto div = [](float a, float b) { return b != 0.f ? a / b : a; };
    const Vec3 localScale{div(unit, parentScale.x), div(unit, parentScale.y), div(unit, parentScale.z)};
    // Runs every frame, so the setters are called only for values that changed.
    if (o.Position() != position) o.SetPosition(position);
    if (o.Rotation() != rotation) o.SetRotation(rotation);
    if (o.LocalScale() != localScale) o.SetLocalScale(localScale);
}

} // namespace vz
