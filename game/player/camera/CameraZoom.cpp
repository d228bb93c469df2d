/*
 * Moves the village camera towards stored targets. The event handlers only work out a target and
 * raise a flag; OnAfterFrame does the moving, with one Step a frame for a raised flag. Arrival
 * lowers the flag, and zooms in and out then announce their end through InGameEvents.
 */
#include "game/player/camera/CameraZoom.h"

#include "engine/time/Time.h"
#include "game/core/InGameEvents.h"
#include "game/player/CustomInput.h"
#include "game/village/BuildingScreenButtonControl.h"
#include "game/village/CameraMoveForBuildingScreen.h"

#include <algorithm>

void CameraZoom::OnEnabled() {
    _onZoomCameraToSector = InGameEvents::ZoomCameraToSector.Connect<&CameraZoom::OnZoomCameraToSector>(this);
    _onZoomInCamera = InGameEvents::ZoomInCamera.Connect<&CameraZoom::OnZoomInCamera>(this);
    _onZoomOutCamera = InGameEvents::ZoomOutCamera.Connect<&CameraZoom::OnZoomOutCamera>(this);
}

void CameraZoom::OnBeforeFirstFrame() {
    _cameraMove = GetComponent<CameraMoveForBuildingScreen>();
    _startPosY = Object().Position().y;
}

void CameraZoom::OnZoomCameraToSector(vz::Vec3 pos) {
    _posToMoveInZoomToSector = {pos.x, Object().Position().y, pos.z - _posOffsetZ};
    _zoomToSector = true;
}

void CameraZoom::OnZoomInCamera(vz::Vec3 pos) {
    _posToMoveInZoom = {pos.x, _posY, pos.z - _posOffsetZ};
    _zoomIn = true;
    _zoomOut = false;
}

void CameraZoom::OnZoomOutCamera() {
    const vz::Vec3 p = Object().Position();
    float x = p.x;
    float z = p.z - _posOffsetZ;
    // The two limits of an axis may come in either order, but std::clamp needs the lower one
    // first, hence min and max. Without the bounds component the target stays unclamped.
    if (const CameraMoveForBuildingScreen* bounds = _cameraMove.Get()) {
        x = std::clamp(x, std::min(bounds->MinWidth(), bounds->MaxWidth()), std::max(bounds->MinWidth(), bounds->MaxWidth()));
        z = std::clamp(z, std::min(bounds->MinHeight(), bounds->MaxHeight()), std::max(bounds->MinHeight(), bounds->MaxHeight()));
    }
    _posToMoveOutZoom = {x, _startPosY, z};
    _zoomOut = true;
}

bool CameraZoom::Step(vz::Vec3 target, float speed) {
    vz::SceneObject& self = Object();
    // Covers a share of the remaining way: at speed 3 and a 0.02 s frame, 6%. The approach slows
    // near the target, so the last 0.01 is closed by a jump.
    self.SetPosition(vz::Lerp(self.Position(), target, vz::Clamp01(speed * vz::Time::DeltaTime())));
    if (glm::distance(self.Position(), target) >= 0.01f) return false;
    self.SetPosition(target);
    return true;
}

void CameraZoom::OnAfterFrame() {
    if (_zoomToSector) {
        if (CustomInput::MouseButtonDown()) _zoomToSector = false;   // a touch stops it where it is
        else if (Step(_posToMoveInZoomToSector, _cameraMoveSpeed)) _zoomToSector = false;
    }
    if (_zoomIn && Step(_posToMoveInZoom, _cameraMoveSpeed)) {
        // Lowered before the event, so a listener that starts another zoom in does not have its
        // flag wiped here.
        _zoomIn = false;
        InGameEvents::OnZoomInFinished();
    }
    if (_zoomOut && Step(_posToMoveOutZoom, _cameraZoomOutSpeed)) {
        if (BuildingScreenButtonControl* screen = BuildingScreenButtonControl::Instance.Get()) screen->SetBuildingBuilded(false);
        _zoomOut = false;
        InGameEvents::OnZoomOutFinished();
    }
}
