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
#include "game/player/pets/FlyAroundMove.h"
#include "game/player/pets/PetAdapter.h"
#include "game/player/pets/PetController.h"
#include "game/player/pets/PetParameters.h"
#include "game/player/skins/FigureMaterial.h"
#include "game/player/skins/MaterialSlot.h"
#include "game/player/skins/SkinAdapter.h"
#include "game/player/skins/SkinnedFigure.h"

void RegisterPlayerTypes() {
    auto& r = vz::TypeRegistry::Instance();
    r.Add<PlayerParameters>();
    r.Add<PlayerController>();
    r.Add<DamageControl>();
    r.Add<DamageFeedback>();
    r.Add<PlayerControlManager>();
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
    r.Add<PetController>();
    r.Add<PetParameters>();
    r.Add<PetAdapter>();
    r.Add<MovePetCharacter>();
    r.Add<MoveAlongPlayer>();
    r.Add<FlyAroundMove>();
    r.Add<FigureMaterial>();
    r.Add<MaterialSlot>();
    r.Add<SkinnedFigure>();
    r.Add<SkinAdapter>();
}
