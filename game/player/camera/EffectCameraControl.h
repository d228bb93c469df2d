#pragma once
// The effect camera: draws the 3D effects and models shown over the interface (star and
// firework effects, the result-screen heroine and pet). It is switched on exactly while at
// least one such effect is active (each effect counts itself in and out, `Effect3D`), and
// after every scene load it joins the new scene's camera stack.
#include "engine/camera/Camera.h"
#include "engine/scene/Behaviour.h"
#include "game/ingame_ui/InGameUICharacter.h"

class CameraOverlayOrder;

class EffectCameraControl final : public vz::Behaviour {
    VZ_TYPE(EffectCameraControl, vz::Behaviour)
public:
    static inline vz::Ref<EffectCameraControl> Instance;

    static void Describe(vz::Schema<EffectCameraControl>& s);

    int ActiveObjects() const { return _activeObjects; }
    // 0 or less: stored as 0 and the camera goes off; more: the camera goes on.
    void SetActiveObjects(int value);
    InGameUICharacter* UICharacter() const { return _uiCharacter.Get(); }
    InGameUICharacter* UIPet() const { return _uiPet.Get(); }
    vz::Camera* UICamera() const { return _uiCamera.Get(); }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnBeforeFirstFrame() override;

private:
    void OnSceneWasLoaded(const vz::SceneInfo& scene, vz::SceneLoadMode mode);
    void OnEffectsOfAfterEndScreen();
    void SwitchCamera(bool on);

    vz::Ref<vz::Camera> _uiCamera;
    vz::Ref<CameraOverlayOrder> _cameraOrder;
    vz::Ref<InGameUICharacter> _uiCharacter;
    vz::Ref<InGameUICharacter> _uiPet;
    int _activeObjects = 0;
    bool _duplicate = false;
    vz::Connection _onSceneLoaded;
    vz::Connection _onEffectsOfAfterEndScreen;
};
