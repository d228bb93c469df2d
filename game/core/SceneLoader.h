#pragma once
// Loads the scenes of the room being played, one after another, and the menu and village.
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "game/core/ScenesForSingleGame.h"

#include <string>
#include <string_view>
#include <vector>

class SceneLoader final : public vz::Behaviour {
    VZ_TYPE(SceneLoader, vz::Behaviour)
public:
    static inline vz::Ref<SceneLoader> Instance;
    // A room's first scene has been asked for (StartRoom): the music control starts the
    // in-game music on it.
    static inline vz::OwnedEvent<SceneLoader> RoomStarted{"SceneLoader", "RoomStarted"};

    static void Describe(vz::Schema<SceneLoader>& s) {
        s.Method("LoadScene", &SceneLoader::LoadScene)
            .Method("LoadCurrentScene", &SceneLoader::LoadCurrentScene)
            .Method("LoadMenuScene", &SceneLoader::LoadMenuScene)
            .Method("StartRoomByIndex", &SceneLoader::StartRoomByIndex);
    }

    // Loads the room's next scene and counts it (the scene to retry is that one); a load
    // the engine refuses (logged) counts nothing.
    void LoadScene();
    // Loads the scene being played again (a retry after a defeat).
    void LoadCurrentScene();
    void SetLevelsToLoad(std::vector<std::string> sceneNames) { _sceneNames = std::move(sceneNames); }
    // Leave the room for the menu or the village: the load, CurrentScene back to 0, the
    // room's objects destroyed. A refused load (logged) changes nothing; the village's
    // answer tells whether it was taken.
    void LoadMenuScene();
    bool LoadBuildingScene();
    // The village for a visit a room's end sends the player on (`GoToVilage` set): a refused
    // village is logged as an error, `GoToVilage` is cleared and the menu loads instead.
    void LoadBuildingSceneOrMenu();

    // Starting a room, always in this order: the room's scene names, the room's objects,
    // its first scene, the in-game music (RoomStarted). A room without scenes, or naming a scene the
    // build lacks, is reported and the menu opens instead, with nothing spawned.
    void StartRoom(const ScenesForSingleGame& room, int roomIndex);
    // Starts room `index` of the room list (developer tools, scripts).
    void StartRoomByIndex(int index);

    int CurrentScene() const { return _currentScene; }
    void SetCurrentScene(int v) { _currentScene = v; }
    int SceneCount() const { return static_cast<int>(_sceneNames.size()); }
    const std::vector<std::string>& SceneNames() const { return _sceneNames; }
    int SceneNumberToTryAgain() const { return _sceneNumberToTryAgain; }

protected:
    void OnCreated() override;
    void OnBeforeFirstFrame() override;

private:
    bool LeaveRoomFor(std::string_view scene);

    std::vector<std::string> _sceneNames;
    int _currentScene = 0;
    int _sceneNumberToTryAgain = 0;
    bool _duplicate = false;
};
