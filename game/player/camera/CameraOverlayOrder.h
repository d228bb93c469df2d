#pragma once
// An overlay camera's place in its scene's camera stack (lowest order drawn first).
#include "engine/camera/Camera.h"
#include "engine/scene/Behaviour.h"

class CameraOverlayOrder final : public vz::Behaviour {
    VZ_TYPE(CameraOverlayOrder, vz::Behaviour)
public:
    static void Describe(vz::Schema<CameraOverlayOrder>& s);
    int Order() const { return order; }
    vz::Camera* Camera() const { return _camera.Get(); }

private:
    int order = 0;
    vz::Ref<vz::Camera> _camera;
};
