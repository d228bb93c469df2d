#pragma once
// The free scheme: the heroine walks along the path while a finger is down and stops
// wherever she is when it is lifted. Hits do not push her back.
#include "game/player/MoveOnPath.h"

class MoveOnTap final : public MoveOnPath {
    VZ_TYPE(MoveOnTap, MoveOnPath)
public:
    void Move() override;
    // The run animation's motion in the last frame.
    vz::Vec3 MovementOffset() const { return _movementOffset; }

protected:
    void OnFrame() override;
    void OnAfterAnimation(const vz::RootMotion& motion) override;

private:
    vz::Vec3 _movementOffset{0.f};
};
