/*
 * Answers each attack with one projectile per muzzle able to shoot, placed and turned like that
 * muzzle.
 */
#include "game/traps/TrapBall.h"

#include "game/traps/InstantiateHelper.h"

void TrapBall::Attack() {
    ForEachMuzzleThatCanShoot([this](const vz::SceneObject& muzzle) {
        InstantiateHelper::InstantiateProjectile<::Projectile>(Projectile, muzzle.Position(), muzzle.Rotation(), *this);
    });
}
