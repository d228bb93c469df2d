#pragma once
// The move-to step of the traps' cycles, in the trap part's local space and game time.
#include "engine/core/Ref.h"
#include "engine/time/Sequence.h"

#include "engine/core/Math.h"

#include <functional>

class TrapMotion {
public:
    // A part counts as arrived when this near its target; it is then set exactly there.
    static constexpr float kArrival = 0.05f;

    // Each frame, while farther than kArrival from `target`, moves the part's local
    // position towards it by at most `speed` × frame time (and turns it about its own
    // vertical axis by `spinDegreesPerSecond` × frame time), then waits for the next
    // frame; once near, sets it exactly on the target and ends at once, without a frame's
    // wait. Ends at once when the part is gone. `afterStep`, when given, runs after every
    // change of the part's position (a spear's shafts follow its heads with it).
    static vz::Sequence MoveLocalTo(vz::ObjectRef part, vz::Vec3 target, float speed, float spinDegreesPerSecond = 0.f,
                                    std::function<void()> afterStep = {});
};
