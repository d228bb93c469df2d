#include "game/menu/UiCameraMenuScene.h"

#include "engine/scene/Objects.h"

void UiCameraMenuScene::OnEnabled() { _onSceneLoaded = vz::Scenes::Loaded().Connect<&UiCameraMenuScene::OnSceneLoaded>(this); }

void UiCameraMenuScene::OnSceneLoaded(const vz::SceneInfo&, vz::SceneLoadMode) {
    // The scene's camera-stack controller takes the camera here once the room cameras
    // have one; until then the interface camera draws on its own.
}
