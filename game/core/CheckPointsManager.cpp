/*
 * Rebuilds two lists of the objects tagged "Checkpoint" whenever the runtime reports a loaded
 * scene.
 */
#include "game/core/CheckPointsManager.h"

#include "engine/scene/Objects.h"

void CheckPointsManager::OnBeforeFirstFrame() { vz::Objects::MakePersistent(&Object()); }

void CheckPointsManager::OnEnabled() { _onSceneLoaded = GetRuntime().SceneLoaded.Connect<&CheckPointsManager::OnSceneWasLoaded>(this); }

void CheckPointsManager::OnSceneWasLoaded(const vz::SceneInfo&, vz::SceneLoadMode) {
    // This object outlives the scene, so without the clears the previous scene's entries would
    // stay in front.
    _checkpoints.clear();
    _checkpointsToMove.clear();
    for (vz::SceneObject* o : vz::Objects::FindAllWithTag("Checkpoint")) {
        _checkpoints.emplace_back(o);
        _checkpointsToMove.emplace_back(o);
    }
}
