#pragma once
// The motion an animation state would give its object in one animation update: velocity
// × speed × frame time. Handed to the after-animation hooks of the animated object; not
// applied to the transform unless the animator is set to apply it.
#include "engine/core/Math.h"

namespace vz {

class Animator;

struct RootMotion {
    Vec3 deltaPosition{0.f};                    // world space
    Quat deltaRotation{1.f, 0.f, 0.f, 0.f};
    float deltaTime = 0.f;                      // the frame time the motion covers (may be 0)
    Animator* animator = nullptr;
};

} // namespace vz
