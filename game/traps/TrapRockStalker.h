#pragma once
// The rock stalker: a boulder that lies in wait beside the way (TrapMovesOnPath). Released,
// it wakes and drops ("First"), rolls from point to point, bouncing at each turn ("Jump"),
// and stays at its last point. Hitting the heroine breaks it.
#include "engine/animation/Animator.h"
#include "game/traps/TrapMovesOnPath.h"

class TrapRockStalker final : public TrapMovesOnPath {
    VZ_TYPE(TrapRockStalker, TrapMovesOnPath)

protected:
    void OnBeforeFirstFrame() override;
    void Move() override;

private:
    void Trigger(const char* name);

    vz::Ref<vz::Animator> _animator;
    bool _firstTimeJump = true;   // the first move is still to come
};
