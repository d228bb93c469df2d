#include "game/core/SceneLoader.h"
#include "game/core/NeededInstance.h"
#include "game/core/PersistentInstance.h"

#include "engine/content/Content.h"
#include "engine/scene/Objects.h"
#include "game/core/InstantiateRequiredObjects.h"
#include "game/core/ScenesInGames.h"
#include "platform/Log.h"

void SceneLoader::OnCreated() { _duplicate = !ClaimPersistentInstance(Instance, *this); }

void SceneLoader::OnBeforeFirstFrame() {
    if (_duplicate) return;
    _currentScene = 0;
}

void SceneLoader::LoadScene() {
    if (_currentScene < 0 || _currentScene >= SceneCount()) {
        vz::Log::Error("The room has no scene number {} (it has {})", _currentScene + 1, SceneCount());
        return;
    }
    _sceneNumberToTryAgain = _currentScene;
    vz::Scenes::Load(_sceneNames[static_cast<std::size_t>(_currentScene)]);
    ++_currentScene;
}

void SceneLoader::LoadCurrentScene() {
    if (_sceneNumberToTryAgain < 0 || _sceneNumberToTryAgain >= SceneCount()) {
        vz::Log::Error("The room has no scene number {} to retry", _sceneNumberToTryAgain + 1);
        return;
    }
    vz::Scenes::Load(_sceneNames[static_cast<std::size_t>(_sceneNumberToTryAgain)]);
}

void SceneLoader::LoadMenuScene() {
    vz::Scenes::Load("MenuScene");
    _currentScene = 0;
    if (auto* required = NeededInstance<InstantiateRequiredObjects>(*this)) required->DestroyInstantiatedObjectsOnscene();
}

void SceneLoader::LoadBuildingScene() {
    vz::Scenes::Load("BuildingScene");
    _currentScene = 0;
    if (auto* required = NeededInstance<InstantiateRequiredObjects>(*this)) required->DestroyInstantiatedObjectsOnscene();
}

void SceneLoader::StartRoom(const ScenesForSingleGame& room, int roomIndex) {
    const vz::Content& content = GetRuntime().GetContent();
    std::string problem;
    if (room.SceneNames.empty()) problem = "it has no scenes";
    for (const auto& name : room.SceneNames)
        if (problem.empty() && !content.HasScene(name)) problem = "its scene \"" + name + "\" is not in the build";
    if (!problem.empty()) {
        vz::Log::Error("Room {} cannot be played: {}; opening the menu", roomIndex, problem);
        vz::Scenes::Load("MenuScene");
        return;
    }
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
