#pragma once
// One burner of a fire trap (scene data): which side it is on, the trigger that hurts in
// its flame (its object carries a TrapPartContact, so its contacts reach the trap), and its
// two flames, each a particle effect whose direct children with effects of their own
// (embers, smoke) are switched with it.
#include "engine/core/Ref.h"
#include "engine/core/Schema.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "game/core/Enumerations.h"

struct Fire {
    static constexpr std::string_view TypeName = "Fire";
    Enumerations::TrapFiringPositions WhichPosition = Enumerations::TrapFiringPositions::UP;
    vz::Ref<vz::Collider> Collider;
    vz::Ref<vz::ParticleEffect> BigFire;
    vz::Ref<vz::ParticleEffect> SmallFire;

    static void Describe(vz::Schema<Fire>& s) {
        s.Field("WhichPosition", &Fire::WhichPosition)
            .Field("Collider", &Fire::Collider)
            .Field("BigFire", &Fire::BigFire)
            .Field("SmallFire", &Fire::SmallFire);
    }
};
