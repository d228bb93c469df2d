/*
 * Pans the camera by holding on to a ground point. A touch stores the ground under the finger, and
 * while the finger is down the camera moves to bring that point back beneath it; on release the
 * last offset carries the camera on and fades. A touch that began on a building and hardly moved
 * the camera ends in a zoom request instead. Zoom events and SwitchDrag set the flags that hold
 * the pan back.
 */
#include "game/village/CameraMoveForBuildingScreen.h"

#include "engine/camera/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "game/core/InGameEvents.h"
#include "game/player/CustomInput.h"
#include "game/village/BuildingGameEvents.h"
#include "game/village/BuildingScreenButtonControl.h"

#include <algorithm>

namespace {
constexpr std::string_view kBuildingTag = "Building";
} // namespace

void CameraMoveForBuildingScreen::OnEnabled() {
    // Heard from the start: a milestone visit zooms in before the camera's first frame.
    _onZoomIn = InGameEvents::ZoomInCamera.Connect<&CameraMoveForBuildingScreen::OnZoomInCamera>(this);
    _onZoomOutFinished = InGameEvents::ZoomOutFinished.Connect<&CameraMoveForBuildingScreen::OnZoomOutFinished>(this);
}

void CameraMoveForBuildingScreen::OnBeforeFirstFrame() {
    _buildingTouched = {};
    _curentDifference = vz::Vec3(0.f);
    _camera = vz::Camera::Main();
    _cantZoomHouse = true;
}

void CameraMoveForBuildingScreen::SwitchDrag(bool on) {
    // Switching on again doesn't clear _cameraDisable; OnZoomOutFinished does. So during a zoom
    // the pan waits for the zoom's end even if the drag is turned on earlier.
    if (!on) _cameraDisable = true;
    _dragOn = on;
}

void CameraMoveForBuildingScreen::GroundPoint() {
    vz::Camera* camera = _camera.Get();
    if (!camera) return;
    if (const auto hit = vz::Physics::Raycast(camera->ScreenPointToRay(CustomInput::MousePosition()))) _worldPos = hit->point;
}

void CameraMoveForBuildingScreen::GetStartWorldPoint() {
    vz::Camera* camera = _camera.Get();
    if (!camera) return;
    const auto hit = vz::Physics::Raycast(camera->ScreenPointToRay(CustomInput::MousePosition()));
    const vz::SceneObject* object = hit ? hit->object.Get() : nullptr;
    if (object && object->CompareTag(kBuildingTag)) {
        // The colliders must go off before the second ray, or it would hit the building again and
        // the drag would start from a point on its surface.
        BuildingGameEvents::OnTurnOffCollidersForBuildings();
        _collidersOff = true;
        _buildingTouched = hit->object;
        // The built buildings no longer stop the ray: the ground behind is found.
        GroundPoint();
        return;
    }
    if (!_collidersOff) BuildingGameEvents::OnTurnOffCollidersForBuildings();
    _collidersOff = true;
    if (hit) _worldPos = hit->point;
}

vz::Vec3 CameraMoveForBuildingScreen::Clamped(vz::Vec3 target) const {
    // std::clamp needs its low bound first; the min and max let the two fields be entered in
    // either order.
    target.x = std::clamp(target.x, std::min(_minWidthClamp, _maxWidthClamp), std::max(_minWidthClamp, _maxWidthClamp));
    target.z = std::clamp(target.z, std::min(_minHeightClamp, _maxHeightClamp), std::max(_minHeightClamp, _maxHeightClamp));
    return target;
}

void CameraMoveForBuildingScreen::MoveTowards(vz::Vec3 target) {
    vz::SceneObject& self = Object();
    self.SetPosition(vz::Lerp(self.Position(), target, vz::Clamp01(_cameraMoveSpeed * vz::Time::DeltaTime())));
}

void CameraMoveForBuildingScreen::OnAfterFrame() {
    if (!_dragOn) return;
    if (_cameraDisable && _zoomIn) return;
    const vz::Vec3 camera = Object().Position();
    if (CustomInput::MouseButtonDown()) {
        _startPos = camera;
        GetStartWorldPoint();
        _dragOrig = _worldPos;
        _curentDifference = vz::Vec3(0.f);
        _cantZoomHouse = false;
    }
    if (CustomInput::MouseDown()) {
        GroundPoint();
        // The camera goes opposite to the finger: with the camera at x 2, the ground grabbed at 5
        // and now 4 under the finger, the target is 3.
        const vz::Vec3 target = Clamped({camera.x + _dragOrig.x - _worldPos.x, camera.y, camera.z + _dragOrig.z - _worldPos.z});
        // Once set, this holds for the rest of the touch, so dragging out and back is no tap.
        if (glm::distance(camera, _startPos) >= kDragDistance) _cantZoomHouse = true;
        MoveTowards(target);
        _curentDifference = _dragOrig - _worldPos;
        return;
    }
    if (const vz::SceneObject* building = _buildingTouched.Get()) {
        _buildingTouched = {};
        if (!_cantZoomHouse) {
            if (BuildingScreenButtonControl* screen = BuildingScreenButtonControl::Instance.Get()) screen->SetBuildingAlreadyBuildedZoomed(true);
            _cantZoomHouse = true;
            _curentDifference = vz::Vec3(0.f);
            const vz::Vec3 at = building->Position();
            InGameEvents::OnZoomInCamera({at.x, _worldPos.y, at.z});
            return;
        }
    }
    _buildingTouched = {};
    if (_collidersOff) {
        // The tap above returns before this, so after it the colliders come back on a later frame
        // that gets here.
        BuildingGameEvents::OnTurnOnCollidersForBuildings();
        _collidersOff = false;
    }
    MoveTowards(Clamped({camera.x + _curentDifference.x, camera.y, camera.z + _curentDifference.z}));
    _curentDifference -= _curentDifference * vz::Clamp01(vz::Time::DeltaTime() * _slowDownFactor);
}

void CameraMoveForBuildingScreen::OnZoomInCamera(vz::Vec3) { _zoomIn = true; }

void CameraMoveForBuildingScreen::OnZoomOutFinished() {
    // Takes a new hold on the ground at the camera's present place; with the old point a finger
    // still down would pull the camera away.
    GroundPoint();
    _dragOrig = _worldPos;
    _curentDifference = vz::Vec3(0.f);
    _cameraDisable = false;
    _zoomIn = false;
}
