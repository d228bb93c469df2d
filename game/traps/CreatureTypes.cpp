/*
 * Adds the creature trap behaviours, together with the burrower's separate body behaviour, to the
 * single type registry. Each type is added by its own call, so a new one needs its own line.
 */
#include "game/traps/CreatureTypes.h"

#include "engine/core/Register.h"
#include "game/traps/PoskokBodySc.h"
#include "game/traps/TrapBat.h"
#include "game/traps/TrapBeety.h"
#include "game/traps/TrapPoskok.h"
#include "game/traps/TrapPoskokNew.h"
#include "game/traps/TrapRockStalker.h"

void RegisterCreatureTypes() {
    auto& r = vz::TypeRegistry::Instance();
    r.Add<TrapMovesToPositionWithoutShooting>();
    r.Add<TrapFlying>();
    r.Add<TrapBat>();
    r.Add<TrapMovingOnGround>();
    r.Add<TrapBeety>();
    r.Add<TrapPoskok>();
    r.Add<PoskokBodySc>();
    r.Add<TrapPoskokNew>();
    r.Add<TrapMovesOnPath>();
    r.Add<TrapRockStalker>();
}
