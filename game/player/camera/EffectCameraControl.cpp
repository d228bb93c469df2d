/*
 * Keeps one effect camera across scenes and turns it on or off by a count of active effects. The
 * count changes through SetActiveObjects, which switches the camera at once. A scene load sets the
 * count to zero, hands the camera to the scene's stack and hides the object of `_uiCharacter`; a
 * separate event destroys the effects below this object.
 */
#include "game/player/camera/EffectCameraControl.h"

#include "engine/camera/Camera.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/scene/Objects.h"
#include "game/core/InGameEvents.h"
#include "game/core/PersistentInstance.h"
#include "game/ingame_ui/InGameUICharacter.h"
#include "game/player/camera/CameraOverlayOrder.h"
#include "game/player/camera/CameraStackControl.h"

void EffectCameraControl::Describe(vz::Schema<EffectCameraControl>& s) {
    s.Field("_uiCamera", &EffectCameraControl::_uiCamera)
        .Field("_cameraOrder", &EffectCameraControl::_cameraOrder)
        .Field("_uiCharacter", &EffectCameraControl::_uiCharacter)
        .Field("_uiPet", &EffectCameraControl::_uiPet);
}

void EffectCameraControl::OnCreated() { _duplicate = !ClaimPersistentInstance(Instance, *this); }

void EffectCameraControl::OnEnabled() {
    // A duplicate connects to nothing, so only the instance that won the claim answers scene loads
    // and clears effects.
    if (_duplicate) return;
    _onSceneLoaded = GetRuntime().SceneLoaded.Connect<&EffectCameraControl::OnSceneWasLoaded>(this);
    _onEffectsOfAfterEndScreen = InGameEvents::EffectsOfAfterEndScreen.Connect<&EffectCameraControl::OnEffectsOfAfterEndScreen>(this);
}

void EffectCameraControl::OnBeforeFirstFrame() {
    if (!_duplicate) SwitchCamera(_activeObjects > 0);
}

void EffectCameraControl::SwitchCamera(bool on) {
    vz::Camera* camera = _uiCamera.Get();
    if (!camera) return;
    // The camera sits on its own object below this one: switching it never stops the count.
    if (&camera->Object() == &Object()) camera->SetEnabled(on);
    else camera->Object().SetActive(on);
}

void EffectCameraControl::SetActiveObjects(int value) {
    // Held at zero: were -1 stored, the next effect counting itself in would only reach 0 and the
    // camera would stay off.
    _activeObjects = value > 0 ? value : 0;
    SwitchCamera(_activeObjects > 0);
}

void EffectCameraControl::OnSceneWasLoaded(const vz::SceneInfo&, vz::SceneLoadMode) {
    SetActiveObjects(0);
    CameraStackControl* stack = CameraStackControl::Instance.Get();
    if (CameraOverlayOrder* order = _cameraOrder.Get(); stack && order) stack->AddCameraToStack(*order);
    if (InGameUICharacter* character = _uiCharacter.Get()) character->Object().SetActive(false);
}

void EffectCameraControl::OnEffectsOfAfterEndScreen() {
    for (vz::ParticleEffect* effect : Object().GetComponentsInChildren<vz::ParticleEffect>(true))
        if (&effect->Object() != &Object()) vz::Objects::Destroy(&effect->Object());
}
