/*
 * Fires one volley per attack: the inherited walk over the muzzles calls back for each one that
 * can shoot, and each shot is created with this trap passed along.
 */
#include "game/traps/TrapArrow.h"

#include "engine/audio/Audio.h"
#include "game/core/NeededInstance.h"
#include "game/core/PoolManager.h"
#include "game/traps/InstantiateHelper.h"

namespace {
// The muzzle's flash shows half a unit above it.
constexpr float kFlashRise = 0.5f;
} // namespace

void TrapArrow::Attack() {
    ForEachMuzzleThatCanShoot([this](const vz::SceneObject& muzzle) {
        InstantiateHelper::InstantiateProjectile<::Projectile>(Projectile, muzzle.Position(), muzzle.Rotation(), *this);
        // Without a pool manager only the flash is missing; the arrow and its sound still come.
        if (PoolManager* pools = NeededInstance<PoolManager>(*this))
            pools->SpawnFromPool("TrapShoot", muzzle.Position() + vz::kUp * kFlashRise, muzzle.Rotation());
        vz::Audio::Play("ArrowRise");
    });
}
