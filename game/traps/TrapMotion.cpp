/*
 * Moves a part towards its target as a sequence, one step a frame, and snaps it into place once it
 * is near.
 */
#include "game/traps/TrapMotion.h"

#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

#include <glm/geometric.hpp>

#include <algorithm>

vz::Sequence TrapMotion::MoveLocalTo(vz::ObjectRef part, vz::Vec3 target, float speed, float spinDegreesPerSecond,
                                     std::function<void()> afterStep) {
    for (;;) {
        // Looked up again after each wait, since the part may be gone by then.
        vz::SceneObject* o = part.Get();
        if (!o) co_return;
        if (glm::distance(o->LocalPosition(), target) <= kArrival) {
            o->SetLocalPosition(target);
            if (afterStep) afterStep();
            co_return;
        }
        const float dt = vz::Time::DeltaTime();
        // A speed of zero or less gives no step, so the loop then brings the part no nearer.
        o->SetLocalPosition(vz::MoveTowards(o->LocalPosition(), target, std::max(speed * dt, 0.f)));
        if (spinDegreesPerSecond != 0.f) o->Rotate(vz::kUp, spinDegreesPerSecond * dt, vz::Space::Self);
        if (afterStep) afterStep();
        co_await vz::NextFrame();
    }
}
