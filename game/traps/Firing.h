#pragma once
// One muzzle of a shooting trap (scene data).
#include "engine/core/Ref.h"
#include "engine/core/Schema.h"
#include "game/core/Enumerations.h"

struct Firing {
    static constexpr std::string_view TypeName = "Firing";
    // Which side the muzzle is on (the fire trap matches it against its burners).
    Enumerations::TrapFiringPositions WhichPosition = Enumerations::TrapFiringPositions::UP;
    // Position and rotation of the muzzle.
    vz::ObjectRef SpawnPos;
    bool CanShoot = true;

    static void Describe(vz::Schema<Firing>& s) {
        s.Field("WhichPosition", &Firing::WhichPosition).Field("SpawnPos", &Firing::SpawnPos).Field("CanShoot", &Firing::CanShoot);
    }
};
