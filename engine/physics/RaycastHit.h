#pragma once
// What a ray query found: where, the surface normal there, how far along the ray, and the
// collider and object hit (handles: a hit kept for later reads empty once they are gone).
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace vz {

class Collider;
class Collider2D;

// Whether ray and point queries see trigger colliders. They do unless asked not to: the
// game's traps are triggers, and a ray that must pass through them says so.
enum class TriggerQuery { Hit, Ignore };

struct RaycastHit {
    Vec3 point{0.f};
    Vec3 normal{0.f};
    float distance = 0.f;
    Ref<Collider> collider;
    ObjectRef object;
};

struct RaycastHit2D {
    Vec2 point{0.f};
    Vec2 normal{0.f};
    float distance = 0.f;
    Ref<Collider2D> collider;
    ObjectRef object;
};

} // namespace vz
