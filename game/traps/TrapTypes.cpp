#include "game/traps/TrapTypes.h"

#include "engine/core/Register.h"
#include "game/traps/TrapInstantAttack.h"
#include "game/traps/TrapOnTimeAttack.h"
#include "game/traps/TrapSpear.h"
#include "game/traps/TrapSpike.h"
#include "game/traps/TrapZone.h"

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
}
