#pragma once
// The village camera's zoom: onto a building (down to `_posY`), onto a sector (at its own
// height), and back out to its first height inside the village camera's bounds. Touching
// the screen during a move to a sector stops it where it is.
#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

class CameraMoveForBuildingScreen;

class CameraZoom final : public vz::Behaviour {
    VZ_TYPE(CameraZoom, vz::Behaviour)
public:
    static void Describe(vz::Schema<CameraZoom>& s) {
        s.Field("_cameraMoveSpeed", &CameraZoom::_cameraMoveSpeed)
            .Field("_cameraZoomOutSpeed", &CameraZoom::_cameraZoomOutSpeed)
            .Field("_posY", &CameraZoom::_posY)
            .Field("_posOffsetZ", &CameraZoom::_posOffsetZ);
    }

    bool ZoomOut() const { return _zoomOut; }
    bool ZoomIn() const { return _zoomIn; }
    bool ZoomToSector() const { return _zoomToSector; }

protected:
    void OnEnabled() override;
    void OnBeforeFirstFrame() override;
    void OnAfterFrame() override;

private:
    void OnZoomCameraToSector(vz::Vec3 pos);
    void OnZoomInCamera(vz::Vec3 pos);
    void OnZoomOutCamera();
    // One step towards `target`; true once within 0.01 (then exactly on it).
    bool Step(vz::Vec3 target, float speed);

    float _cameraMoveSpeed = 3.f;
    float _cameraZoomOutSpeed = 3.f;
    float _posY = 8.f;
    float _posOffsetZ = 6.f;
    vz::Vec3 _posToMoveInZoom{0.f};
    vz::Vec3 _posToMoveInZoomToSector{0.f};
    vz::Vec3 _posToMoveOutZoom{0.f};
    bool _zoomIn = false;
    bool _zoomOut = false;
    bool _zoomToSector = false;
    float _startPosY = 0.f;
    vz::Ref<CameraMoveForBuildingScreen> _cameraMove;
    vz::Connection _onZoomCameraToSector;
    vz::Connection _onZoomInCamera;
    vz::Connection _onZoomOutCamera;
};
