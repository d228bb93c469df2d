#pragma once
// A canvas: the root of a user-interface tree and how it reaches the screen.
//
//   ScreenSpaceOverlay  drawn over everything; its world units are screen pixels
//   ScreenSpaceCamera   placed planeDistance in front of its world camera, filling its view
//                       (without a camera it behaves as an overlay)
//   WorldSpace          a plane in the world, posed by its own transform; its size is its
//                       RectTransform's size; hit by rays of its world camera (else the main one)
//
// Screen-space canvases are laid out in reference units: 1080 × 1920 (portrait) unless
// set, scaled by the smaller of screen width ÷ reference width and screen height ÷
// reference height, so the whole reference area is always on screen and the longer side
// gets the extra room (a 1080 × 2340 screen gives a 1080 × 2340 unit canvas).
//
// A canvas below another canvas is part of that one (its own settings do not apply).
#include "engine/camera/Camera.h"
#include "engine/core/Enum.h"
#include "engine/core/Geometry.h"
#include "engine/core/Schema.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/UiRect.h"

#include <optional>

namespace vz {

VZ_ENUM_CLASS(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)

class Canvas final : public Behaviour {
    VZ_TYPE(Canvas, Behaviour)
public:
    static void Describe(Schema<Canvas>& s) {
        s.Field("renderMode", &Canvas::_renderMode)
            .Field("worldCamera", &Canvas::_worldCamera)
            .Field("planeDistance", &Canvas::_planeDistance)
            .Field("sortOrder", &Canvas::_sortOrder)
            .Field("referenceResolution", &Canvas::_referenceResolution);
    }

    RenderMode Mode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode);
    Camera* WorldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Camera* camera);
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance);
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }
    Vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vec2 size);

    // Not below another canvas.
    bool IsRoot() const;
    bool IsScreenSpace() const { return _renderMode != RenderMode::WorldSpace; }
    // Screen pixels per canvas unit (1 for world-space canvases).
    float ScaleFactor() const;
    // The canvas's own rectangle in its local units, centred on its origin.
    UiRect RootRect() const;

    // The camera whose rays reach this canvas; null when its world units are screen pixels.
    Camera* EventCamera() const;
    bool UsesScreenPixels() const;
    // The ray of a screen point into this canvas's world (null: no camera sees it).
    std::optional<Ray> ScreenRay(Vec2 screen) const;
    // A world point of this canvas on the screen (null: behind its camera or no camera).
    std::optional<Vec2> WorldToScreen(Vec3 world) const;

    // Poses a screen-space canvas for the current screen and camera (the UI system does
    // this at the start of every frame).
    void UpdateRoot();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> _worldCamera;
    float _planeDistance = 100.f;
    int _sortOrder = 0;
    Vec2 _referenceResolution{1080.f, 1920.f};
};

} // namespace vz
