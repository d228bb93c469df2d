/*
 * Drives the character model shown over the end screens. OnBeforeFirstFrame finds the camera, the
 * model and its animator; until it has run there is no model and the show methods do nothing. Both
 * show methods activate the model, put it back at its original position and send it to
 * _endCharacterPosition, which they update first. References are tested before use, so a missing
 * one skips its own step.
 */
#include "game/ingame_ui/CanvasAndCamera.h"

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Canvas.h"
#include "game/core/InGameEvents.h"
#include "game/core/NeededInstance.h"
#include "game/ingame_ui/InGameUICharacter.h"
#include "game/ingame_ui/PopupText.h"
#include "game/ingame_ui/LevelCompletedScreen.h"
#include "game/player/camera/EffectCameraControl.h"

// The model, its animator and the aspect are not registered here, since OnBeforeFirstFrame fills
// them in.
void CanvasAndCamera::Describe(vz::Schema<CanvasAndCamera>& s) {
    s.Field("_camera", &CanvasAndCamera::_camera)
        .Field("_canvas", &CanvasAndCamera::_canvas)
        .Field("_endCharacterPosition", &CanvasAndCamera::_endCharacterPosition)
        .Field("_endCharacterMarker", &CanvasAndCamera::_endCharacterMarker)
        .Field("_popupTextSC", &CanvasAndCamera::_popupTextSC)
        .Field("_offsetCharacterYPosittionForVillageScreen", &CanvasAndCamera::_offsetCharacterYPosittionForVillageScreen)
        .Method("ShowAndZoomCharecter", &CanvasAndCamera::ShowAndZoomCharecter)
        .Method("ShowCharacterForUnlockVillageScreen", &CanvasAndCamera::ShowCharacterForUnlockVillageScreen)
        .Method("HideCharecter", &CanvasAndCamera::HideCharecter)
        .Method("StartVictoryAnimCharacter", &CanvasAndCamera::StartVictoryAnimCharacter)
        .Method("StartDefeathAnimCharacter", &CanvasAndCamera::StartDefeathAnimCharacter)
        .Method("SetAndShowPopupText", &CanvasAndCamera::SetAndShowPopupText);
}

void CanvasAndCamera::OnCreated() {
    if (!Instance) Instance = this;
}

vz::Camera* CanvasAndCamera::InterfaceCamera(vz::Canvas* canvas) {
    if (LevelCompletedScreen::Instance) {
        // On a room's result screens the scene's interface camera draws the model.
        vz::SceneObject* uiCamera = vz::Objects::FindByPath("UI_Camera");
        vz::Camera* c = uiCamera ? uiCamera->GetComponent<vz::Camera>() : nullptr;
        // The canvas is pointed at the same camera, so interface and model share one view.
        if (c && canvas) canvas->SetWorldCamera(c);
        return c;
    }
    return canvas ? canvas->WorldCamera() : nullptr;
}

void CanvasAndCamera::OnBeforeFirstFrame() {
    // A null answer, such as a result screen without a "UI_Camera", leaves _camera as it was set.
    if (vz::Camera* c = InterfaceCamera(_canvas.Get())) _camera = c;
    if (EffectCameraControl* effects = NeededInstance<EffectCameraControl>(*this)) _characterUI = effects->UICharacter();
    // Without a camera the aspect keeps its default of 1.
    if (const vz::Camera* c = _camera.Get()) _aspect = c->Aspect();
    if (InGameUICharacter* model = _characterUI.Get()) _animator = model->GetAnimator();
}

void CanvasAndCamera::OnDisabled() { InGameEvents::OnEffectsOfAfterEndScreen(); }

// Gets the model ready for a slide; ShowAndZoomCharecter then gives it the target.
void CanvasAndCamera::ShowModel() {
    InGameUICharacter* model = _characterUI.Get();
    if (!model) return;
    model->Object().SetActive(true);
    model->SetCharacterOriginalPosition();
}

void CanvasAndCamera::ShowAndZoomCharecter() {
    ShowModel();
    InGameUICharacter* model = _characterUI.Get();
    if (!model) return;
    if (const vz::SceneObject* marker = _endCharacterMarker.Get()) {
        const vz::Vec3 at = marker->Position();
        // The marker decides only the place across and up the screen; z keeps its own value.
        _endCharacterPosition.x = at.x;
        _endCharacterPosition.y = at.y;
        if (const vz::Canvas* canvas = _canvas.Get()) model->FitToInterface(canvas->ScaleFactor());
    }
    // Without a marker the model goes to the position as last set, and is not resized.
    model->MoveCharacterToPosition(_endCharacterPosition);
}

void CanvasAndCamera::ShowCharacterForUnlockVillageScreen() {
    InGameUICharacter* model = _characterUI.Get();
    if (!model) return;
    model->Object().SetActive(true);
    // The height is in the interface's reference units: on the screen it scales as the
    // interface does, and she stands where her marker puts her across.
    float height = _offsetCharacterYPosittionForVillageScreen;
    if (const vz::Canvas* canvas = _canvas.Get(); canvas && _endCharacterMarker) {
        // Only the local height is scaled, so showing the screen again does not multiply the
        // offset twice: an offset of 300 at a scale factor of 1.5 gives 450 each time. Without a
        // canvas or marker the offset is used as it stands.
        height *= canvas->ScaleFactor();
        model->FitToInterface(canvas->ScaleFactor());
        if (const vz::SceneObject* marker = _endCharacterMarker.Get()) _endCharacterPosition.x = marker->Position().x;
    }
    // Written to the field, so EndCharacterPosition() reports the place she was last sent to.
    _endCharacterPosition.y = height;
    // The reset comes before the move, as in ShowAndZoomCharecter, so that it does not undo the
    // new target.
    model->SetCharacterOriginalPosition();
    model->MoveCharacterToPosition(_endCharacterPosition);
    if (vz::Animator* a = _animator.Get()) a->SetTrigger("Dancing");
}

void CanvasAndCamera::HideCharecter() {
    if (InGameUICharacter* model = _characterUI.Get()) model->Object().SetActive(false);
}

void CanvasAndCamera::StartVictoryAnimCharacter() {
    // The animator was taken from the model before the first frame; without one this does nothing.
    if (vz::Animator* a = _animator.Get()) a->SetBool("Victory", true);
}

void CanvasAndCamera::StartDefeathAnimCharacter() {
    if (vz::Animator* a = _animator.Get()) a->SetBool("Defeath", true);
}

void CanvasAndCamera::SetAndShowPopupText(const std::string& text) {
    if (PopupText* p = _popupTextSC.Get()) p->SetAndShowPopupText(text);
}
