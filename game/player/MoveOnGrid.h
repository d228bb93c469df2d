#pragma once
// The grid scheme: a tap walks the heroine to the next path point, where she stops,
// snapped onto it, and turns to face the one after; a finger still down at arrival walks
// her on. A hit pushes her back to the last checkpoint position she passed.
#include "game/player/MoveOnPath.h"

class MoveOnGrid final : public MoveOnPath {
    VZ_TYPE(MoveOnGrid, MoveOnPath)
public:
    void Move() override;
    // The run animation's speed, units per second, as last measured.
    float MovementOffset() const { return _movementOffset; }

protected:
    void OnFrame() override;
    void OnAfterAnimation(const vz::RootMotion& motion) override;

private:
    void PushBack();
    float _movementOffset = 0.f;
};
