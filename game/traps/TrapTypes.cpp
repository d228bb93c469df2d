/*
 * Enters the traps, their projectiles and the behaviours that go with them in the engine's single
 * type registry, then has the creature types do the same.
 */
#include "game/traps/TrapTypes.h"

#include "engine/core/Register.h"
#include "game/traps/CreatureTypes.h"
#include "game/traps/TrapInstantAttack.h"
#include "game/traps/TrapOnTimeAttack.h"
#include "game/traps/TrapSpear.h"
#include "game/traps/TrapSpike.h"
#include "game/traps/TrapZone.h"
#include "game/traps/StingTrapGroundPoisonProjectile.h"
#include "game/traps/StingTrapProjectile.h"
#include "game/traps/StraightProjectiles.h"
#include "game/traps/TrapArrow.h"
#include "game/traps/TrapBall.h"
#include "game/traps/TrapFire.h"
#include "game/traps/TrapHunter.h"
#include "game/traps/TrapPartContact.h"
#include "game/traps/TrapSaw.h"
#include "game/traps/TrapShootingWithRotate.h"
#include "game/traps/TrapSting.h"

// Base classes stand ahead of the classes that name them as their base: TrapNonShooting before
// TrapSpear and TrapSpike, TrapShootingWithRotate before TrapSting. A new trap type keeps to this
// order with a line of its own.
void RegisterTrapTypes() {
    auto& r = vz::TypeRegistry::Instance();
    r.Add<TrapController>();
    r.Add<TrapNonShooting>();
    r.Add<TrapShooting>();
    r.Add<TrapInstantAttack>();
    r.Add<TrapOnTimeAttack>();
    r.Add<TrapSpear>();
    r.Add<TrapSpike>();
    r.Add<TrapZone>();
    r.Add<TrapPartContact>();
    r.Add<TrapFire>();
    r.Add<TrapSaw>();
    r.Add<Projectile>();
    r.Add<ArrowTrapProjectile>();
    r.Add<BallTrapProjectile>();
    r.Add<HunterTrapProjectile>();
    r.Add<StingTrapProjectile>();
    r.Add<StingTrapGroundPoisonProjectile>();
    r.Add<TrapArrow>();
    r.Add<TrapBall>();
    r.Add<TrapShootingWithRotate>();
    r.Add<TrapHunter>();
    r.Add<TrapSting>();
    RegisterCreatureTypes();
}
