#pragma once
// Widens a camera's view on screens taller than the 16:9 portrait the views are made for.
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

private:
    vz::Ref<vz::Camera> _camera;
};
