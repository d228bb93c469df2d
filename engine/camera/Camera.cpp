/*
 * Chooses cameras, keeps their projection settings usable and converts between world space and
 * screen pixels. OnCreated repairs loaded data and the setters refuse bad values, so the
 * conversions can divide by sizes and tangents without checking them. Matrices and point
 * conversions read the object's pose and the aspect on each call; nothing is cached, so a moved
 * object or resized screen takes effect at once. The overlay list is kept sorted as entries are
 * added and refers to cameras by id.
 */
#include "engine/camera/Camera.h"

#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "platform/Log.h"

#include <algorithm>
#include <cmath>

namespace vz {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.f;

// Screen pixels → normalised device coordinates in [-1, 1].
Vec2 ToNdc(Vec2 screen, Vec2 size) {
    // On an 800 × 600 screen the pixel (600, 150) becomes (0.5, -0.5). A side of zero length maps
    // to the centre instead of dividing by zero.
    return {size.x > 0.f ? screen.x / size.x * 2.f - 1.f : 0.f, size.y > 0.f ? screen.y / size.y * 2.f - 1.f : 0.f};
}
} // namespace

// ---- finding ----------------------------------------------------------------------------

Camera* Camera::Main() {
    Runtime* rt = Runtime::CurrentOrNull();
    if (!rt) return nullptr;
    Camera* first = nullptr;
    for (Camera* c : rt->FindAll<Camera>()) {
        if (!c->Enabled()) continue;
        // A tagged camera wins at once, even when an untagged one was met earlier in the loop.
        if (c->Object().CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> out;
    Runtime* rt = Runtime::CurrentOrNull();
    if (!rt) return out;
    for (Camera* c : rt->FindAll<Camera>())
        if (c->Enabled()) out.push_back(c);
    // FindAll gives creation order; the stable sort keeps it among equal depths.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->_depth < b->_depth; });
    return out;
}

// ---- projection -------------------------------------------------------------------------

void Camera::OnCreated() {
    // Designer data that cannot project falls back to the defaults, with a word in the log.
    if (!std::isfinite(_fieldOfView) || _fieldOfView <= 0.f || _fieldOfView >= 180.f) {
        Log::Error("Camera {}: field of view {} is outside (0, 180); using {}", Name(), _fieldOfView, kDefaultFieldOfView);
        _fieldOfView = kDefaultFieldOfView;
    }
    // The size has to be above zero, since WorldToScreenPoint divides by it.
    if (!std::isfinite(_orthographicSize) || _orthographicSize <= 0.f) {
        Log::Error("Camera {}: orthographic size {} is not positive; using {}", Name(), _orthographicSize,
                   kDefaultOrthographicSize);
        _orthographicSize = kDefaultOrthographicSize;
    }
    // Written as negated comparisons so that NaN fails too: `NaN > 0` is false, which makes the
    // condition true.
    if (!(_nearClip > 0.f) || !(_farClip > _nearClip) || !std::isfinite(_farClip)) {
        Log::Error("Camera {}: clip planes {} … {} are not 0 < near < far; using {} … {}", Name(), _nearClip, _farClip,
                   kDefaultNearClip, kDefaultFarClip);
        _nearClip = kDefaultNearClip;
        _farClip = kDefaultFarClip;
    }
    // Zero passes, as it means that the aspect comes from the screen.
    if (!std::isfinite(_aspect) || _aspect < 0.f) {
        Log::Error("Camera {}: aspect {} is negative; the screen's is used", Name(), _aspect);
        _aspect = 0.f;
    }
}

void Camera::SetFieldOfView(float degrees) {
    // Both bounds are excluded: the tangent of half the angle is 0 at 0 degrees, where
    // WorldToScreenPoint would divide by it, and grows without limit towards 180.
    if (!std::isfinite(degrees) || degrees <= 0.f || degrees >= 180.f) {
        Log::Warning("Field of view {} of {} is outside (0, 180); kept {}", degrees, Name(), _fieldOfView);
        return;
    }
    _fieldOfView = degrees;
}

void Camera::SetOrthographicSize(float halfHeight) {
    if (!std::isfinite(halfHeight) || halfHeight <= 0.f) {
        Log::Warning("Orthographic size {} of {} is not positive; kept {}", halfHeight, Name(), _orthographicSize);
        return;
    }
    _orthographicSize = halfHeight;
}

// Both planes are checked and set as a pair, so moving from 0.3 … 10 to 20 … 50 needs no valid
// step in between.
void Camera::SetClipPlanes(float nearClip, float farClip) {
    if (!(nearClip > 0.f) || !(farClip > nearClip) || !std::isfinite(farClip)) {
        Log::Warning("Clip planes {} … {} of {} are not 0 < near < far; kept {} … {}", nearClip, farClip, Name(), _nearClip,
                     _farClip);
        return;
    }
    _nearClip = nearClip;
    _farClip = farClip;
}

Vec2 Camera::PixelSize() const { return GetRuntime().GetInput().ScreenSize(); }

float Camera::Aspect() const {
    if (_aspect > 0.f && std::isfinite(_aspect)) return _aspect;
    Vec2 size = PixelSize();
    // A screen without height counts as square, which keeps the projection finite.
    return size.y > 0.f ? size.x / size.y : 1.f;
}

void Camera::SetAspect(float aspect) {
    if (!std::isfinite(aspect) || aspect <= 0.f) {
        Log::Warning("Aspect {} of {} is not positive; the screen's is used", aspect, Name());
        // Unlike the other setters, a bad value does not keep the old one; it returns the camera
        // to the screen's aspect.
        aspect = 0.f;
    }
    _aspect = aspect;
}

Mat4 Camera::ViewMatrix() const {
    // Built from rotation and position alone, so the object's scale does not affect the view. Its
    // inverse takes world points into camera space.
    Mat4 pose = glm::mat4_cast(Object().Rotation());
    pose[3] = Vec4(Object().Position(), 1.f);
    return glm::inverse(pose);
}

Mat4 Camera::ProjectionMatrix() const {
    // Sanitised planes so that data with near ≥ far still gives a usable matrix.
    float n = _nearClip > 0.f ? _nearClip : 0.01f;
    // Near 0 and far 0, for example, become 0.01 and 1.01.
    float f = _farClip > n ? _farClip : n + 1.f;
    float a = Aspect();
    if (_orthographic) {
        float h = _orthographicSize;
        // The half width is the half height times the aspect: size 5 at aspect 2 shows 20 × 10
        // units. The LH_NO variants match +Z forward and clip depth -1 … 1.
        return glm::orthoLH_NO(-h * a, h * a, -h, h, n, f);
    }
    return glm::perspectiveLH_NO(_fieldOfView * kDegToRad, a, n, f);
}

// ---- screen points ----------------------------------------------------------------------
// Worked in view space directly (no matrix inverse), so round trips stay exact to float
// precision even far from the camera.

Ray Camera::ScreenPointToRay(Vec2 screenPixels) const {
    Vec2 ndc = ToNdc(screenPixels, PixelSize());
    float a = Aspect();
    const Quat rot = Object().Rotation();
    const Vec3 pos = Object().Position();
    Ray ray;
    if (_orthographic) {
        // Parallel projection: the screen point moves the origin across the near plane while the
        // direction stays the same.
        Vec3 local{ndc.x * _orthographicSize * a, ndc.y * _orthographicSize, _nearClip};
        ray.origin = pos + rot * local;
        ray.direction = glm::normalize(rot * kForward);
    } else {
        // Half the visible height at depth 1; 90 degrees gives 1.
        float t = std::tan(_fieldOfView * 0.5f * kDegToRad);
        Vec3 through{ndc.x * t * a, ndc.y * t, 1.f};   // the point at depth 1
        // Scaling the depth 1 point by the near distance puts the origin on the near plane, on the
        // same line from the camera.
        ray.origin = pos + rot * (through * _nearClip);
        ray.direction = glm::normalize(rot * through);
    }
    return ray;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    // Undoes the position and then the rotation, the reverse of the order in which
    // ScreenToWorldPoint applies them.
    Vec3 v = glm::inverse(Object().Rotation()) * (world - Object().Position());
    float a = Aspect();
    Vec2 ndc;
    if (_orthographic) {
        ndc = {v.x / (_orthographicSize * a), v.y / _orthographicSize};
    } else {
        float t = std::tan(_fieldOfView * 0.5f * kDegToRad);
        // A point on the camera's own plane has no screen position; keep it finite.
        float z = std::fabs(v.z) < 1e-7f ? (v.z < 0.f ? -1e-7f : 1e-7f) : v.z;
        // With 90 degrees and aspect 1, the view point (1, 0, 2) gives x = 0.5, which is pixel 75
        // on a screen 100 wide. Behind the camera z is negative, so x and y come out mirrored.
        ndc = {v.x / (z * t * a), v.y / (z * t)};
    }
    Vec2 size = PixelSize();
    // The depth returned is the unadjusted `v.z`: negative behind the camera, and what
    // ScreenToWorldPoint needs to get the point back.
    return {(ndc.x + 1.f) * 0.5f * size.x, (ndc.y + 1.f) * 0.5f * size.y, v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec2 ndc = ToNdc({screen.x, screen.y}, PixelSize());
    float a = Aspect();
    Vec3 local;
    if (_orthographic) {
        local = {ndc.x * _orthographicSize * a, ndc.y * _orthographicSize, screen.z};
    } else {
        float t = std::tan(_fieldOfView * 0.5f * kDegToRad);
        // Sideways offsets grow with depth: pixel 75 of 100 at depth 2, with 90 degrees and aspect
        // 1, gives x = 1. At depth 0 every pixel gives the camera's position.
        local = {ndc.x * t * a * screen.z, ndc.y * t * screen.z, screen.z};
    }
    return Object().Position() + Object().Rotation() * local;
}

// ---- overlays ---------------------------------------------------------------------------

void Camera::AddOverlay(Camera& overlay, int order) {
    if (&overlay == this) {
        Log::Warning("Camera {} cannot be drawn over itself", Name());
        return;
    }
    // Removing first makes a repeated add a move and keeps each camera in the list once.
    RemoveOverlay(overlay);
    // After the last entry whose order is not greater: equal orders keep insertion order.
    auto at = std::find_if(_overlays.begin(), _overlays.end(), [&](const Overlay& o) { return o.order > order; });
    // Adding order 1 to 0, 1, 1, 3 puts it just before the 3.
    _overlays.insert(at, Overlay{Ref<Camera>(overlay), order});
}

void Camera::RemoveOverlay(const Camera& overlay) {
    Id id = overlay.GetId();
    // Compares stored ids, so the entry is found without resolving the reference.
    std::erase_if(_overlays, [&](const Overlay& o) { return o.camera.RawId() == id; });
}

std::vector<Camera*> Camera::Overlays() const {
    std::vector<Camera*> out;
    out.reserve(_overlays.size());
    for (const auto& o : _overlays)
        if (Camera* c = o.camera.Get()) out.push_back(c);
    return out;
}

// The pointer leads into `_overlays`, so use it before the next add, remove or clear.
const int* Camera::OverlayOrder(const Camera& overlay) const {
    for (const auto& o : _overlays)
        if (o.camera.RawId() == overlay.GetId()) return &o.order;
    return nullptr;
}

} // namespace vz
