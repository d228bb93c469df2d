/*
 * Picks the room control for the current mode once, before the first frame, and owns the spawned
 * copy until its own end.
 */
#include "game/core/GameControlManager.h"

#include "engine/scene/Objects.h"
#include "game/core/GameConfiguration.h"
#include "platform/Log.h"

void GameControlManager::OnBeforeFirstFrame() {
    _gameControlGO = nullptr;
    const GameControlData* entry = nullptr;
    for (const auto& d : _gameControls)
        if (d.GameMode() == GameConfiguration::GameMode()) {
            // The first match wins; later entries for the same mode are ignored.
            entry = &d;
            break;
        }
    if (!entry) {
        vz::Log::Error("Missing game control for game mode: {}", vz::EnumName(GameConfiguration::GameMode()));
    } else if (vz::SceneObject* copy = vz::Objects::Spawn(entry->GameControl(), vz::Vec3(0.f), vz::kIdentity)) {
        if (entry->KeepAcrossScenes()) vz::Objects::MakePersistent(copy);
        _gameControlGO = copy;
    }
    vz::Objects::MakePersistent(&Object());
}

void GameControlManager::OnDestroyed() {
    // The control may already have gone with its scene, so the reference is checked first.
    if (vz::SceneObject* o = _gameControlGO.Get()) vz::Objects::Destroy(o);
}
