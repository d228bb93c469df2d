#pragma once
// The village camera's pan: one finger drags the ground under it on x and z (the height
// never changes), inside the four bounds, with smoothing; after the finger lifts the
// camera glides on in the last direction and slows down. A touch that moved the camera
// less than 0.1 units is a tap: a tap on a built building zooms onto it (through
// InGameEvents::ZoomInCamera; the zoom itself is CameraZoom's). While a finger is on the
// village the buildings' colliders are off, so the ground behind them is what the finger
// drags.
//
// The screen controller switches the drag off while a zoom or a touch on the interface
// goes on (SwitchDrag). The behaviour itself stays enabled, so it hears the zoom's end
// while its drag is off.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"

namespace vz {
class Camera;
}

class CameraMoveForBuildingScreen final : public vz::Behaviour {
    VZ_TYPE(CameraMoveForBuildingScreen, vz::Behaviour)
public:
    // A camera that moved at least this far from where a touch began was dragged.
    static constexpr float kDragDistance = 0.1f;

    static void Describe(vz::Schema<CameraMoveForBuildingScreen>& s) {
        s.Field("_maxWidthClamp", &CameraMoveForBuildingScreen::_maxWidthClamp)
            .Field("_minWidthClamp", &CameraMoveForBuildingScreen::_minWidthClamp)
            .Field("_maxHeightClamp", &CameraMoveForBuildingScreen::_maxHeightClamp)
            .Field("_minHeightClamp", &CameraMoveForBuildingScreen::_minHeightClamp)
            .Field("_cameraMoveSpeed", &CameraMoveForBuildingScreen::_cameraMoveSpeed)
            .Field("_slowDownFactor", &CameraMoveForBuildingScreen::_slowDownFactor);
    }
    float MaxWidth() const { return _maxWidthClamp; }
    float MinWidth() const { return _minWidthClamp; }
    float MaxHeight() const { return _maxHeightClamp; }
    float MinHeight() const { return _minHeightClamp; }

    // The drag on or off (off: the controller saw a zoom or a touch on the interface).
    void SwitchDrag(bool on);
    bool DragOn() const { return _dragOn; }
    vz::Vec3 Offset() const { return _curentDifference; }
    bool ZoomIn() const { return _zoomIn; }

protected:
    void OnEnabled() override;
    void OnBeforeFirstFrame() override;
    void OnAfterFrame() override;

private:
    // The ground point under the first touch into _worldPos (kept when the ray finds nothing).
    void GroundPoint();
    void GetStartWorldPoint();
    vz::Vec3 Clamped(vz::Vec3 target) const;
    void MoveTowards(vz::Vec3 target);
    void OnZoomInCamera(vz::Vec3);
    void OnZoomOutFinished();

    float _maxWidthClamp = 10.f;
    float _minWidthClamp = -10.f;
    float _maxHeightClamp = 10.f;
    float _minHeightClamp = -10.f;
    float _cameraMoveSpeed = 8.f;
    float _slowDownFactor = 3.f;
    vz::Vec3 _dragOrig{0.f};
    vz::Vec3 _curentDifference{0.f};
    vz::Vec3 _worldPos{0.f};
    vz::Vec3 _startPos{0.f};
    vz::Ref<vz::Camera> _camera;
    bool _cameraDisable = false;
    bool _zoomIn = false;
    bool _cantZoomHouse = true;
    bool _collidersOff = false;
    bool _dragOn = true;
    vz::ObjectRef _buildingTouched;
    vz::Connection _onZoomIn;
    vz::Connection _onZoomOutFinished;
};
