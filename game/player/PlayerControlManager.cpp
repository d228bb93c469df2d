/*
 * Takes the first list entry for the selected character, spawns its template at the origin and
 * keeps a reference to the copy. The manager makes itself persistent even when nothing was
 * spawned. Destroying the manager destroys the copy too, so a persistent heroine does not outlive
 * it.
 */
#include "game/player/PlayerControlManager.h"

#include "engine/scene/Objects.h"
#include "game/core/GameConfiguration.h"
#include "platform/Log.h"

void PlayerControlManager::OnBeforeFirstFrame() {
    _playerCharacterGO = nullptr;
    const PlayerControlData* entry = nullptr;
    for (const auto& d : _playerCharacters)
        if (d.Character() == GameConfiguration::SelectedCharacter()) {
            entry = &d;
            break;
        }
    if (!entry) {
        vz::Log::Error("Missing player character for character: {}", vz::EnumName(GameConfiguration::SelectedCharacter()));
    } else if (vz::SceneObject* copy = vz::Objects::Spawn(entry->PlayerCharacter(), vz::Vec3(0.f), vz::kIdentity)) {
        if (entry->KeepAcrossScenes()) vz::Objects::MakePersistent(copy);
        _playerCharacterGO = copy;
    }
    vz::Objects::MakePersistent(&Object());
}

void PlayerControlManager::OnDestroyed() {
    if (vz::SceneObject* o = _playerCharacterGO.Get()) vz::Objects::Destroy(o);
}
