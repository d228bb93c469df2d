#pragma once
// The cameras a scene draws over its main camera, in their order: overlay cameras register
// themselves (the effect camera after every scene load) and the main camera's overlay list
// is rebuilt from them, sorted by order (equal orders as they came).
#include "engine/scene/Behaviour.h"

#include <vector>

namespace vz {
class Camera;
}
class CameraOverlayOrder;

class CameraStackControl final : public vz::Behaviour {
    VZ_TYPE(CameraStackControl, vz::Behaviour)
public:
    static inline vz::Ref<CameraStackControl> Instance;

    void AddCameraToStack(CameraOverlayOrder& order);
    vz::Camera* MainCamera() const { return _mainCamera.Get(); }

protected:
    void OnCreated() override;

private:
    vz::Ref<vz::Camera> _mainCamera;
    std::vector<vz::Ref<CameraOverlayOrder>> _camerasinOrder;
};
