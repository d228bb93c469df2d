#pragma once
// A trap that hurts from its muzzles (the kinds spawn their projectiles there).
#include "engine/scene/WarnOnce.h"
#include "game/traps/Firing.h"
#include "game/traps/TrapController.h"

#include <string>
#include <vector>

class TrapShooting : public TrapController {
    VZ_TYPE(TrapShooting, TrapController)
public:
    static void Describe(vz::Schema<TrapShooting>& s) { s.Field("FiringPositions", &TrapShooting::FiringPositions); }
    std::vector<Firing> FiringPositions;

protected:
    TrapShooting() = default;

    // Calls `fire(muzzle)` for every muzzle that can shoot, in list order; one without a
    // place to shoot from is told once and stays silent.
    template <class F> void ForEachMuzzleThatCanShoot(F&& fire) {
        for (std::size_t i = 0; i < FiringPositions.size(); ++i) {
            const Firing& firing = FiringPositions[i];
            if (!firing.CanShoot) continue;
            if (const vz::SceneObject* muzzle = firing.SpawnPos.Get()) {
                fire(*muzzle);
                continue;
            }
            vz::WarnOncePerScene(*this, "muzzle " + std::to_string(i), "{} {}: muzzle {} has no place to shoot from; it stays silent",
                                 Type().name, Name(), i);
        }
    }
};
