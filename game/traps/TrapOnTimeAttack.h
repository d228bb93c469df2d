#pragma once
// A shooting trap that attacks on a schedule of its own kind (the fire trap runs its
// timing itself); its own start and per-frame hooks do nothing.
#include "game/traps/TrapShooting.h"

class TrapOnTimeAttack : public TrapShooting {
    VZ_TYPE(TrapOnTimeAttack, TrapShooting)
public:
    virtual void Attack() = 0;

protected:
    TrapOnTimeAttack() = default;
};
