/*
 * Enters core behaviours in the engine's type registry, one after another, in a single call.
 */
#include "game/core/CoreTypes.h"

#include "engine/core/Register.h"
#include "game/core/CheckPointsManager.h"
#include "game/core/Checkpoint.h"
#include "game/core/ConfigurationManager.h"
#include "game/core/ConfigurationPath.h"
#include "game/core/GameControl.h"
#include "game/core/GameControlManager.h"
#include "game/core/InstantiateRequiredObjects.h"
#include "game/core/PoolManager.h"
#include "game/core/SceneLoader.h"
#include "game/core/ScenesInGames.h"
#include "game/core/TimerDisplayText.h"
#include "game/core/TimerManager.h"

void RegisterCoreTypes() {
    // The registry is one shared instance, held by reference so that the additions reach it and
    // not a copy.
    auto& r = vz::TypeRegistry::Instance();
    r.Add<ScenesInGames>();
    r.Add<SceneLoader>();
    r.Add<ConfigurationManager>();
    r.Add<ConfigurationPath>();
    r.Add<InstantiateRequiredObjects>();
    r.Add<TimerManager>();
    r.Add<TimerDisplayText>();
    r.Add<PoolManager>();
    // The concrete subclass is added; its base GameControl, which holds the pause logic, is not.
    r.Add<DefaultGameControl>();
    r.Add<GameControlManager>();
    r.Add<CheckPointsManager>();
    r.Add<Checkpoint>();
}
