#pragma once
// A camera: a pose (its object's transform), a projection, and what it draws. The camera
// looks along its object's +Z with +Y up; screen points are pixels with the origin at the
// bottom-left corner of the screen (InputState::ScreenSize()).
//
//   perspective   fieldOfView is the vertical angle in degrees
//   orthographic  orthographicSize is half the visible height in world units
//
// The aspect ratio is the screen's width ÷ height unless set. A camera is active while its
// object is active and the component enabled.
//
// Enumeration order (Camera::All): by depth, lowest first (drawn first), then creation order.
// The main camera: the first active camera tagged "MainCamera", else the first active
// camera in creation order.
//
// Overlay cameras are drawn over a base camera in the order of their overlay order value,
// lowest first; cameras with equal order keep the order in which they were added.
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Math.h"
#include "engine/core/Schema.h"
#include "engine/scene/Behaviour.h"

#include <cstdint>
#include <vector>

namespace vz {

class Camera final : public Behaviour {
    VZ_TYPE(Camera, Behaviour)
public:
    static void Describe(Schema<Camera>& s) {
        s.Field("orthographic", &Camera::_orthographic)
            .Field("fieldOfView", &Camera::_fieldOfView)
            .Field("orthographicSize", &Camera::_orthographicSize)
            .Field("nearClip", &Camera::_nearClip)
            .Field("farClip", &Camera::_farClip)
            .Field("aspect", &Camera::_aspect)
            .Field("cullingMask", &Camera::_cullingMask)
            .Field("depth", &Camera::_depth)
            .Field("clearColor", &Camera::_clearColor);
    }

    // ---- finding
    static Camera* Main();
    static std::vector<Camera*> All();

    bool IsActive() const { return IsActiveAndEnabled(); }

    // ---- projection
    bool IsOrthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees);
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float halfHeight);
    float NearClip() const { return _nearClip; }
    float FarClip() const { return _farClip; }
    void SetClipPlanes(float nearClip, float farClip);
    // Width ÷ height: the one set, else the screen's.
    float Aspect() const;
    void SetAspect(float aspect);
    void ResetAspect() { _aspect = 0.f; }
    Vec2 PixelSize() const;

    // ---- what it draws
    std::uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && ((_cullingMask >> layer) & 1u) != 0; }
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    Color ClearColor() const { return _clearColor; }
    void SetClearColor(Color c) { _clearColor = c; }

    // ---- matrices (view space: +X right, +Y up, +Z forward; clip depth -1 near … 1 far)
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    // ---- screen points
    // The ray from the near plane through a screen point (direction of unit length).
    Ray ScreenPointToRay(Vec2 screenPixels) const;
    // x, y in screen pixels; z is the depth in front of the camera (along its forward).
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // The inverse: a screen point (pixels) at depth z in front of the camera.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;

    // ---- overlay cameras drawn over this one
    // Adds (or moves) `overlay` with `order`; after every overlay of a lower or equal order.
    void AddOverlay(Camera& overlay, int order);
    void RemoveOverlay(const Camera& overlay);
    void ClearOverlays() { _overlays.clear(); }
    // The overlays that still exist, in drawing order.
    std::vector<Camera*> Overlays() const;
    // The order an overlay was added with, or null when it is not an overlay of this camera.
    const int* OverlayOrder(const Camera& overlay) const;

protected:
    void OnCreated() override;

private:
    static constexpr float kDefaultFieldOfView = 60.f;
    static constexpr float kDefaultOrthographicSize = 5.f;
    static constexpr float kDefaultNearClip = 0.3f;
    static constexpr float kDefaultFarClip = 1000.f;

    bool _orthographic = false;
    float _fieldOfView = kDefaultFieldOfView;
    float _orthographicSize = kDefaultOrthographicSize;
    float _nearClip = kDefaultNearClip;
    float _farClip = kDefaultFarClip;
    float _aspect = 0.f;   // 0: from the screen
    std::uint32_t _cullingMask = 0xFFFFFFFFu;
    float _depth = 0.f;
    Color _clearColor{0.19f, 0.3f, 0.47f, 1.f};

    struct Overlay {
        Ref<Camera> camera;
        int order = 0;
    };
    std::vector<Overlay> _overlays;
};

} // namespace vz
