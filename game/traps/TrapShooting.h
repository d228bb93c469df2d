#pragma once
// A trap that hurts from its muzzles (the kinds spawn their projectiles there).
#include "game/traps/Firing.h"
#include "game/traps/TrapController.h"

#include <vector>

class TrapShooting : public TrapController {
    VZ_TYPE(TrapShooting, TrapController)
public:
    static void Describe(vz::Schema<TrapShooting>& s) { s.Field("FiringPositions", &TrapShooting::FiringPositions); }
    std::vector<Firing> FiringPositions;

protected:
    TrapShooting() = default;
};
