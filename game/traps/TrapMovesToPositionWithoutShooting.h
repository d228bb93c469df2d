#pragma once
// A creature that moves through the room and hurts by contact (the bat, the beetle, the
// burrower): its pace and how fast it turns, the line that draws its way on the ground, and
// its danger marking over the stretch of the path its way crosses, read by CreatureWay:
// it warns while the creature could reach that stretch within `_warningTime` and glows
// red while the creature is on it. Its own first-frame and frame hooks do nothing; the
// kinds move it.
#include "engine/effects/LineRenderer.h"
#include "game/traps/CreatureWay.h"
#include "game/traps/TrapNonShooting.h"

class TrapMovesToPositionWithoutShooting : public TrapNonShooting {
    VZ_TYPE(TrapMovesToPositionWithoutShooting, TrapNonShooting)
public:
    static void Describe(vz::Schema<TrapMovesToPositionWithoutShooting>& s) {
        s.Field("MoveSpeed", &TrapMovesToPositionWithoutShooting::MoveSpeed)
            .Field("RotationSpeed", &TrapMovesToPositionWithoutShooting::RotationSpeed)
            .Field("_warningTime", &TrapMovesToPositionWithoutShooting::_warningTime)
            .Field("_wayLine", &TrapMovesToPositionWithoutShooting::_wayLine);
    }

    // Switching the collider changes whether it can hurt; the marking follows where it is.
    void TurnColliderOn() override;
    void TurnColliderOff() override;

    float MoveSpeed = 1.f;        // units a second
    float RotationSpeed = 360.f;  // degrees a second

protected:
    TrapMovesToPositionWithoutShooting() = default;

    // Takes the marking's ground (call before the first frame's phase).
    void MarkWay(const std::vector<vz::Vec3>& way, bool closed);
    // Shows on the marking what the creature's place means now.
    void ShowApproach();
    // The most it moves in a second (the burrower is faster underground).
    virtual float FastestSpeed() const { return MoveSpeed; }
    // A creature with nowhere to go: said once, with the trap named; it stops where it
    // stands, harmless (its collider off, its marking safe), and does nothing more.
    void StandStill();

private:
    float _warningTime = 1.2f;
    vz::Ref<vz::LineRenderer> _wayLine;
    CreatureWay _way;
};
