/*
 * Survives scene changes and rebuilds its path points and start position from each scene that
 * loads.
 */
#include "game/player/PathManager.h"

#include "engine/scene/Objects.h"
#include "game/player/StartPath.h"
#include "platform/Log.h"

void PathManager::OnBeforeFirstFrame() { vz::Objects::MakePersistent(&Object()); }

void PathManager::OnEnabled() { _onSceneLoaded = GetRuntime().SceneLoaded.Connect<&PathManager::OnSceneWasLoaded>(this); }

void PathManager::OnSceneWasLoaded(const vz::SceneInfo& scene, vz::SceneLoadMode) {
    // This object outlives the scene, so the last scene's points must go before the new ones come
    // in.
    _paths.clear();
    _pathToMove.clear();
    // Both lists grow together, so one index means the same point in each.
    for (vz::SceneObject* o : vz::Objects::FindAllWithTag("Path")) {
        _paths.emplace_back(o);
        _pathToMove.push_back(o->Position());
    }
    StartPath* start = vz::Objects::FindFirst<StartPath>();
    _startPathGo = start ? &start->Object() : nullptr;
    if (start) {
        _startPosition = start->Object().Position();
    } else {
        // Without a marker the walk still has a defined start: the first point found.
        _startPosition = _pathToMove.empty() ? vz::Vec3(0.f) : _pathToMove.front();
        vz::Log::Error("Scene {} has no start marker (StartPath); its path starts at its first point", scene.name);
    }
}
