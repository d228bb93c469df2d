#pragma once
// A creature that walks a patrol of points on the ground, pausing at each (the beetle, the
// burrower). Its points are objects of the room; a disabled one is hidden at the start and
// left out. The order: on along the list, then either from the beginning again
// (`StartFromBeginning`) or back and forth, visiting the end points once a pass:
// A, B, C, A, B, C … or A, B, C, B, A, B … With one point it stays on it, pausing.
#include "engine/animation/Animator.h"
#include "engine/core/Schema.h"
#include "game/traps/TrapMovesToPositionWithoutShooting.h"

#include <string_view>
#include <vector>

// One point of a patrol (scene data).
struct SetPositionFormove {
    static constexpr std::string_view TypeName = "SetPositionFormove";
    vz::ObjectRef Position;
    bool PositionEnabled = true;

    static void Describe(vz::Schema<SetPositionFormove>& s) {
        s.Field("Position", &SetPositionFormove::Position).Field("PositionEnabled", &SetPositionFormove::PositionEnabled);
    }
};

class TrapMovingOnGround : public TrapMovesToPositionWithoutShooting {
    VZ_TYPE(TrapMovingOnGround, TrapMovesToPositionWithoutShooting)
public:
    static void Describe(vz::Schema<TrapMovingOnGround>& s) {
        s.Field("TimeForNextPosition", &TrapMovingOnGround::TimeForNextPosition)
            .Field("PositionsToCheckForMove", &TrapMovingOnGround::PositionsToCheckForMove)
            .Field("StartFromBeginning", &TrapMovingOnGround::StartFromBeginning);
    }

    // Within this of a point it has arrived.
    static constexpr float kArrival = 0.1f;

    float TimeForNextPosition = 1.f;
    std::vector<SetPositionFormove> PositionsToCheckForMove;
    bool StartFromBeginning = false;

    float TimeForNextPositionPrivate = 0.f;
    std::vector<vz::Vec3> PositionsToMove;
    int IndexForNextPosition = 0;
    bool ReachTheEnd = false;

    // The index after an arrival at the current point, by the patrol order.
    void AdvanceIndex();

protected:
    TrapMovingOnGround() = default;
    // The set-up the kinds share: the pause cleared, the animator taken, the enabled points'
    // places gathered in list order (the disabled ones hidden), the way drawn. With no
    // point enabled the creature stands still, harmless, and is disabled.
    void OnBeforeFirstFrame() override;

    // Each frame: the pause runs down; once it is over the creature moves; its marking
    // follows where it is.
    void OnFrame() override;
    virtual void Move() = 0;
    // The index when the next one would leave the list: the first point again, or the turn
    // of a back-and-forth.
    virtual void SetIndexForPositionsToMove(bool fromBeginning);

    // One frame's walk towards the current point ("Walk" on), turning towards it by at most
    // `RotationSpeed` × frame time when `turning`. On arrival (within kArrival): "Walk" off,
    // the next index by the patrol order, the pause set; true.
    bool WalkToPoint(bool turning);
    void SetWalk(bool walking);

    vz::Ref<vz::Animator> _animator;
};
