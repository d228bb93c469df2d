/*
 * Steps through a room's list of scene names with two indices: the scene to load next, and the one
 * loaded last, which a retry loads again. StartRoom checks the whole list before it changes
 * anything, then fills it and hands over to LoadScene. Both ways out of a room go through
 * LeaveRoomFor, which rewinds the next-scene index but keeps the names and the retry index.
 */
#include "game/core/SceneLoader.h"
#include "game/core/NeededInstance.h"
#include "game/core/PersistentInstance.h"

#include "engine/content/Content.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Objects.h"
#include "game/core/GameConfiguration.h"
#include "game/core/InstantiateRequiredObjects.h"
#include "game/core/ScenesInGames.h"
#include "platform/Log.h"

void SceneLoader::OnCreated() { _duplicate = !ClaimPersistentInstance(Instance, *this); }

void SceneLoader::OnBeforeFirstFrame() {
    if (_duplicate) return;
    _currentScene = 0;
}

// A load the engine refuses (logged, and the fade panel lightens the screen again) leaves
// the counters and the room's objects as they were.
void SceneLoader::LoadScene() {
    // The index equals the count once the last scene is loaded: in a room of two scenes, a third
    // call stops here and logs scene number 3.
    if (_currentScene < 0 || _currentScene >= SceneCount()) {
        vz::Log::Error("The room has no scene number {} (it has {})", _currentScene + 1, SceneCount());
        return;
    }
    if (!vz::Scenes::Load(_sceneNames[static_cast<std::size_t>(_currentScene)])) return;
    // Taken before the increment: after the first load the retry index is 0 and CurrentScene is 1,
    // so CurrentScene reads as the one-based number of the scene being played.
    _sceneNumberToTryAgain = _currentScene;
    ++_currentScene;
}

void SceneLoader::LoadCurrentScene() {
    // Both the index and the list start out empty or zero, so a retry before any room has started
    // ends here.
    if (_sceneNumberToTryAgain < 0 || _sceneNumberToTryAgain >= SceneCount()) {
        vz::Log::Error("The room has no scene number {} to retry", _sceneNumberToTryAgain + 1);
        return;
    }
    vz::Scenes::Load(_sceneNames[static_cast<std::size_t>(_sceneNumberToTryAgain)]);
}

bool SceneLoader::LeaveRoomFor(std::string_view scene) {
    if (!vz::Scenes::Load(scene)) return false;
    _currentScene = 0;
    if (auto* required = NeededInstance<InstantiateRequiredObjects>(*this)) required->DestroyInstantiatedObjectsOnscene();
    return true;
}

void SceneLoader::LoadMenuScene() { LeaveRoomFor("MenuScene"); }

bool SceneLoader::LoadBuildingScene() { return LeaveRoomFor("BuildingScene"); }

void SceneLoader::LoadBuildingSceneOrMenu() {
    if (LoadBuildingScene()) return;
    vz::Log::Error("The village cannot be opened; the room ends at the menu");
    // The refused village load left the room untouched, so LoadMenuScene still has the index to
    // rewind and the objects to destroy.
    GameConfiguration::SetGoToVilage(false);
    LoadMenuScene();
}

void SceneLoader::StartRoom(const ScenesForSingleGame& room, int roomIndex) {
    vz::Runtime& runtime = GetRuntime();
    // Keeps the first problem found; once it is set, the remaining scenes are not tried.
    std::string problem;
    if (room.SceneNames.empty()) problem = "it has no scenes";
    // Every scene is built now (they are kept for the room's later loads): a room that
    // would stop at a broken scene halfway is not started at all.
    for (const auto& name : room.SceneNames)
        if (problem.empty() && !runtime.CanLoadScene(name))
            problem = runtime.GetContent().HasScene(name) ? "its scene \"" + name + "\" does not build"
                                                          : "its scene \"" + name + "\" is not in the build";
    if (!problem.empty()) {
        vz::Log::Error("Room {} cannot be played: {}; opening the menu", roomIndex, problem);
        vz::Scenes::Load("MenuScene");
        return;
    }
    // LoadScene picks from this list at the current index, which is not rewound here: it must
    // already be 0 for the room to begin at its first scene.
    SetLevelsToLoad(room.SceneNames);
    if (auto* required = NeededInstance<InstantiateRequiredObjects>(*this)) required->InstantiateObjectsForScene();
    LoadScene();
    RoomStarted.Raise();
}

void SceneLoader::StartRoomByIndex(int index) {
    ScenesInGames* scenes = ScenesInGames::Instance.Get();
    if (!scenes || index < 0 || index >= scenes->RoomCount()) {
        vz::Log::Error("There is no room {} to start", index);
        return;
    }
    StartRoom(scenes->ScenesSingleGame()[static_cast<std::size_t>(index)], index);
}
