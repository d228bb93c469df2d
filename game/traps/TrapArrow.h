#pragma once
// The arrow trap: at every attack of its interval, an arrow from each of its muzzles that can
// shoot, in list order, each with a flash at the muzzle ("TrapShoot", half a unit up) and the
// sound "ArrowRise". Arrows fly straight on until they meet the heroine or a wall.
#include "game/traps/TrapInstantAttack.h"

class TrapArrow final : public TrapInstantAttack {
    VZ_TYPE(TrapArrow, TrapInstantAttack)
public:
    void Attack() override;
};
