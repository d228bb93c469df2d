#pragma once
// The heroine's body as the traps measure it: her capsule standing with her feet at the
// origin, taken from the heroine in the room, or the shipped figure's capsule when there is
// none. A trap's marking covers the ground where this body, standing on a path point, can
// be touched.
#include "engine/physics/Shapes.h"

class HeroineBody {
public:
    // The shipped figure's capsule, for a scene without a heroine.
    static constexpr float kRadius = 0.3f;
    static constexpr float kHeight = 1.6f;

    // Her body with her feet at the origin.
    static vz::Shape3 AtOrigin();
    // The same standing at `feet`.
    static vz::Shape3 At(vz::Vec3 feet);
    // The widest her body reaches about her feet, and the height of its top.
    static float Radius(const vz::Shape3& body);
    static float Top(const vz::Shape3& body);
};
