#pragma once
// A creature that flies to and fro along a straight line: from where it starts, in its
// start direction, `_distanceToMove` far and back. It turns round at once within 0.1 of
// each end. Its shadow and the line on the ground show its way; its marking lies where the
// line crosses the path.
#include "game/traps/TrapMovesToPositionWithoutShooting.h"

class TrapFlying : public TrapMovesToPositionWithoutShooting {
    VZ_TYPE(TrapFlying, TrapMovesToPositionWithoutShooting)
public:
    VZ_NESTED_ENUM_CLASS(StartDirection, UP, DOWN, RIGHT, LEFT)

    static void Describe(vz::Schema<TrapFlying>& s) {
        s.Field("_distanceToMove", &TrapFlying::_distanceToMove).Field("_startDirection", &TrapFlying::_startDirection);
    }

    // Within this of an end it turns round.
    static constexpr float kTurnDistance = 0.1f;

    vz::Vec3 StartPosition() const { return _startPosition; }
    vz::Vec3 EndPosition() const { return _endPosition; }
    vz::Vec3 MovingPosition() const { return _movingPosition; }

protected:
    TrapFlying() = default;
    void OnBeforeFirstFrame() override;
    void OnFrame() override;

    virtual void Move();
    // The other end becomes the target, and the creature faces it at once.
    virtual void FlipMovingPosition(vz::Vec3 pos);
    // Its heading for `startDirection`, as a turn about the vertical in its parent's space.
    virtual void StartRotateDirection(StartDirection startDirection);

    float _distanceToMove = 3.f;
    StartDirection _startDirection = StartDirection::UP;
    vz::Vec3 _startPosition{0.f};
    vz::Vec3 _endPosition{0.f};
    vz::Vec3 _movingPosition{0.f};
};
