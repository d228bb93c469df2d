/*
 * Keeps one manager across scene loads and, after each load, collects the layout variants and
 * broadcasts the current room's type to them.
 */
#include "game/core/ConfigurationManager.h"

#include "engine/scene/Objects.h"
#include "game/core/ConfigurationPath.h"
#include "game/core/InGameEvents.h"
#include "game/core/NeededInstance.h"
#include "game/core/PersistentInstance.h"
#include "game/core/ScenesInGames.h"

void ConfigurationManager::OnCreated() { _duplicate = !ClaimPersistentInstance(_first, *this); }

void ConfigurationManager::OnEnabled() {
    // A copy that lost the claim is being destroyed, so it must not subscribe as well.
    if (!_duplicate) _onSceneLoaded = GetRuntime().SceneLoaded.Connect<&ConfigurationManager::OnSceneWasLoaded>(this);
}

void ConfigurationManager::OnSceneWasLoaded(const vz::SceneInfo&, vz::SceneLoadMode) {
    _configurationPaths.clear();
    for (ConfigurationPath* p : vz::Objects::FindAll<ConfigurationPath>()) _configurationPaths.emplace_back(p);
    // A scene without variants stops here, before NeededInstance could warn about a missing
    // ScenesInGames.
    if (_configurationPaths.empty()) return;
    ScenesInGames* scenes = NeededInstance<ScenesInGames>(*this);
    const ScenesForSingleGame* room = scenes ? scenes->CurrentRoomRecord() : nullptr;
    if (!room) return;
    InGameEvents::OnSetConfigurationType(room->ConfigurationPathType);
}
