#pragma once
// Puts the menu's interface camera into the scene's camera stack after every scene load,
// at its place in the stack.
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneInfo.h"

class UiCameraMenuScene final : public vz::Behaviour {
    VZ_TYPE(UiCameraMenuScene, vz::Behaviour)
public:
    static void Describe(vz::Schema<UiCameraMenuScene>& s) { s.Field("_cameraOrder", &UiCameraMenuScene::_cameraOrder); }
    int CameraOrder() const { return _cameraOrder; }
    void OnSceneLoaded(const vz::SceneInfo& scene, vz::SceneLoadMode mode);

protected:
    void OnEnabled() override;

private:
    int _cameraOrder = 0;
    vz::Connection _onSceneLoaded;
};
