#pragma once
// Spawning of projectiles by their trap: every projectile carries its trap as the damage
// dealer and hurts with the trap's own damage.
#include "engine/scene/Objects.h"
#include "game/player/EntityController.h"
#include "game/traps/TrapController.h"

class InstantiateHelper {
public:
    // A copy of `projectileToInstantiate` at `position` with `rotation`, owned by `owner`;
    // when the owner is a trap the copy hurts with the trap's damage; attached to `parent`
    // (keeping its place) when one is given. The projectile class offers SetOwner and
    // SetDamage. Null when the template is empty or its root is no TProjectile.
    template <class TProjectile>
    static TProjectile* InstantiateProjectile(const vz::TemplateRef& projectileToInstantiate, vz::Vec3 position, vz::Quat rotation,
                                              EntityController& owner, vz::SceneObject* parent = nullptr) {
        vz::SceneObject* copy = vz::Objects::Spawn(projectileToInstantiate, position, rotation);
        if (!copy) return nullptr;
        TProjectile* projectile = copy->GetComponent<TProjectile>();
        if (projectile) {
            projectile->SetOwner(&owner);
            if (const auto* trap = dynamic_cast<const TrapController*>(&owner)) projectile->SetDamage(trap->Damage());
        }
        if (parent) copy->SetParent(parent, true);
        return projectile;
    }
};
