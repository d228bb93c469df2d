#pragma once
// The ball trap: at every attack of its interval, a ball from each of its muzzles that can
// shoot, in list order, silently. Balls roll straight on until they meet the heroine or a
// wall, or for three seconds.
#include "game/traps/TrapInstantAttack.h"

class TrapBall final : public TrapInstantAttack {
    VZ_TYPE(TrapBall, TrapInstantAttack)
public:
    void Attack() override;
};
