/*
 * Adds the heroine's components, the movement schemes and the path, coin and exit types to the
 * type registry, with one Add line for each type.
 */
#include "game/player/NextLevel.h"
#include "game/player/PlayerTypes.h"

#include "engine/core/Register.h"
#include "game/player/Coin.h"
#include "game/player/CoinCluster.h"
#include "game/player/CoinManager.h"
#include "game/player/CoinsOnScene.h"
#include "game/player/DamageControl.h"
#include "game/player/DamageFeedback.h"
#include "game/player/MoveOnCheckpoint.h"
#include "game/player/MoveOnGrid.h"
#include "game/player/MoveOnTap.h"
#include "game/player/MovementAdapter.h"
#include "game/player/PathManager.h"
#include "game/player/PlayerControlManager.h"
#include "game/player/PlayerController.h"
#include "game/player/RotateCoin.h"
#include "game/player/StartPath.h"

void RegisterPlayerTypes() {
    auto& r = vz::TypeRegistry::Instance();
    r.Add<PlayerParameters>();
    r.Add<PlayerController>();
    r.Add<DamageControl>();
    r.Add<DamageFeedback>();
    r.Add<PlayerControlManager>();
    // MoveOnPath, the base of MoveOnTap, has no line of its own: its constructor is protected, so
    // it exists only as part of a derived scheme. A new scheme needs its own line here as well as
    // an entry in the adapter's list.
    r.Add<MoveOnGrid>();
    r.Add<MoveOnTap>();
    r.Add<MoveOnCheckpoint>();
    r.Add<MovementAdapter>();
    r.Add<PathManager>();
    r.Add<StartPath>();
    r.Add<CoinManager>();
    r.Add<CoinsOnScene>();
    r.Add<Coin>();
    r.Add<CoinCluster>();
    r.Add<RotateCoin>();
    r.Add<NextLevel>();
}
