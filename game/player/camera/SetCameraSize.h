#pragma once
// Widens a camera's view on screens taller than the 16:9 portrait the views are made for.
// The view is fitted before the first frame and again whenever the screen changes size (a
// window turned to landscape and back ends with the view it started with).
#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace vz {
class Camera;
}

class SetCameraSize final : public vz::Behaviour {
    VZ_TYPE(SetCameraSize, vz::Behaviour)
public:
    static void Describe(vz::Schema<SetCameraSize>& s);

protected:
    void OnBeforeFirstFrame() override;
    void OnFrame() override;

private:
    void Fit();

    vz::Ref<vz::Camera> _camera;
    // The view as designed (read before the first frame) and the screen it was last fitted to.
    float _designedFieldOfView = 0.f;
    vz::Vec2 _fittedScreen{0.f};
};
