/*
 * Puts the player's character and one pet model on the interface display. Prepare finds the effect
 * camera's two groups and the pet slot once, and the public methods go through it, so they may be
 * called before the first frame. A pet arrives either from the catalogue, for the menu, or as a
 * model handed in by the caller; both ways empty the slot before filling it. Only the menu pet
 * raises _petStartMove, which lets UIPetMove fly it, and HidePet clears that flag and puts the rig
 * back to its start.
 */
#include "game/menu/display/UI_SkinAndPetCanvas.h"

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Objects.h"
#include "engine/scene/WarnOnce.h"
#include "engine/ui/Canvas.h"
#include "game/core/InGameEvents.h"
#include "game/core/PlayerData.h"
#include "game/core/Utility.h"
#include "game/ingame_ui/CanvasAndCamera.h"
#include "game/ingame_ui/InGameUICharacter.h"
#include "game/menu/rewards/RewardManager.h"
#include "game/player/PetGameIvents.h"
#include "game/player/camera/EffectCameraControl.h"
#include "game/player/pets/PetAdapter.h"
#include "game/player/skins/SkinAdapter.h"
#include "platform/Transcript.h"

namespace {
// Removes every model from the slot at once (switched off and taken out, so a model put in
// within the same frame is the only one there); they go at the end of the frame.
void EmptySlot(vz::SceneObject& spawn) {
    // A copy of the list, because detaching each model below changes the spawn point's children
    // during the loop.
    const std::vector<vz::SceneObject*> models = spawn.Children();
    for (vz::SceneObject* model : models) {
        model->SetActive(false);
        model->SetParent(nullptr, true);
        vz::Objects::Destroy(model);
    }
}
} // namespace

void UI_SkinAndPetCanvas::Describe(vz::Schema<UI_SkinAndPetCanvas>& s) {
    s.Field("_endCharacterPosition", &UI_SkinAndPetCanvas::_endCharacterPosition)
        .Field("_endPetPosition", &UI_SkinAndPetCanvas::_endPetPosition)
        .Field("_petPositionForMenuScene", &UI_SkinAndPetCanvas::_petPositionForMenuScene)
        .Field("_endCharacterMarker", &UI_SkinAndPetCanvas::_endCharacterMarker)
        .Field("_endPetMarker", &UI_SkinAndPetCanvas::_endPetMarker)
        .Field("_startPetMarker", &UI_SkinAndPetCanvas::_startPetMarker)
        .Field("_petMarkerForMenuScene", &UI_SkinAndPetCanvas::_petMarkerForMenuScene)
        .Field("_canvas", &UI_SkinAndPetCanvas::_canvas)
        .Method("ShowCharecter", &UI_SkinAndPetCanvas::ShowCharecter)
        .Method("HideCharecter", &UI_SkinAndPetCanvas::HideCharecter)
        .Method("ShowPetInMenuScreen", &UI_SkinAndPetCanvas::ShowPetInMenuScreen)
        .Method("HidePet", &UI_SkinAndPetCanvas::HidePet)
        .Method("StartVictoryAnimCharacter", &UI_SkinAndPetCanvas::StartVictoryAnimCharacter);
}

void UI_SkinAndPetCanvas::OnCreated() {
    if (!Instance) Instance = this;
}

void UI_SkinAndPetCanvas::OnBeforeFirstFrame() {
    Prepare();
    // Set after Prepare, so the display does not count as started before its references have been
    // looked up.
    _started = true;
    if (PlayerData::SelectedPetType() >= 0 && vz::Scenes::Active().name == "MenuScene") ShowPetInMenuScreen();
}

void UI_SkinAndPetCanvas::OnDisabled() { InGameEvents::OnEffectsOfAfterEndScreen(); }

// The flag is raised before the lookups and never lowered here, so they run once, on whichever
// call comes first. A group or spawn point not found then is not searched for again.
void UI_SkinAndPetCanvas::Prepare() {
    if (_prepared) return;
    _prepared = true;
    _camera = CanvasAndCamera::InterfaceCamera(_canvas.Get());
    if (const EffectCameraControl* effects = EffectCameraControl::Instance.Get()) {
        _characterUI = effects->UICharacter();
        _petUI = effects->UIPet();
    } else {
        vz::WarnOncePerScene(*this, "effect camera", "UI_SkinAndPetCanvas {}: there is no effect camera; no character or pet is shown", Name());
    }
    if (InGameUICharacter* pet = _petUI.Get()) {
        // Recorded before any method here has moved the group; HidePet brings it back to this
        // place.
        _petUIGroupStartPosition = pet->Object().LocalPosition();
        if (vz::SceneObject* main = pet->Object().FindChild("PetSpawnPosition")) {
            // The slot is the first child of PetSpawnPosition, not that object itself. Models go
            // under the child, while HidePet resets both.
            _petMainObject = main;
            _petSpawnPosition = main->Child(0);
        }
        if (!_petSpawnPosition)
            vz::WarnOncePerScene(*this, "spawn point", "UI_SkinAndPetCanvas {}: the pet group {} has no \"PetSpawnPosition\" with a spawn point; "
                                                       "no pet is shown", Name(), pet->Object().Name());
    }
    CalcuclateAspectRatio();
    if (InGameUICharacter* character = _characterUI.Get()) _animator = character->GetAnimator();
}

// Without a camera the last known ratio is kept and returned.
float UI_SkinAndPetCanvas::CalcuclateAspectRatio() {
    if (const vz::Camera* c = _camera.Get()) _aspect = c->Aspect();
    return _aspect;
}

InGameUICharacter* UI_SkinAndPetCanvas::CharacterUI() {
    Prepare();
    return _characterUI.Get();
}

InGameUICharacter* UI_SkinAndPetCanvas::PetUI() {
    Prepare();
    return _petUI.Get();
}

vz::SceneObject* UI_SkinAndPetCanvas::ShownPet() {
    Prepare();
    const vz::SceneObject* spawn = _petSpawnPosition.Get();
    // Showing a pet empties the slot first, so the first child is the model put in last. An empty
    // or absent slot gives null.
    return spawn && !spawn->Children().empty() ? spawn->Children().front() : nullptr;
}

SkinAdapter* UI_SkinAndPetCanvas::CharacterSkinAdapter() {
    InGameUICharacter* character = CharacterUI();
    return character ? character->Object().GetComponentInChildren<SkinAdapter>(true) : nullptr;
}

// The marker gives only x and y; the depth stays that of the point. A marker at (120, 40, 5) with
// a point of (0, 0, 300) gives (120, 40, 300). Without a marker the point is used unchanged.
vz::Vec3 UI_SkinAndPetCanvas::Place(const vz::ObjectRef& marker, vz::Vec3 point) const {
    if (const vz::SceneObject* m = marker.Get()) {
        const vz::Vec3 at = m->Position();
        return {at.x, at.y, point.z};
    }
    return point;
}

void UI_SkinAndPetCanvas::FitToInterface(InGameUICharacter& model) const {
    if (const vz::Canvas* canvas = _canvas.Get()) model.FitToInterface(canvas->ScaleFactor());
}

void UI_SkinAndPetCanvas::ShowCharecter() {
    InGameUICharacter* character = CharacterUI();
    if (!character) return;
    character->Object().SetActive(true);
    if (SkinAdapter* skins = CharacterSkinAdapter()) skins->WearSelectedSkin();
    character->SetCharacterOriginalPosition();
    CharacterZoom();
}

void UI_SkinAndPetCanvas::CharacterZoom() {
    InGameUICharacter* character = CharacterUI();
    if (!character) return;
    // The model is fitted to the canvas scale only when a marker places it; the fixed position is
    // used without any fitting.
    if (_endCharacterMarker) FitToInterface(*character);
    character->MoveCharacterToPosition(Place(_endCharacterMarker, _endCharacterPosition));
}

void UI_SkinAndPetCanvas::HideCharecter() {
    InGameUICharacter* character = CharacterUI();
    if (!character) return;
    // Back to standing: the next screen that shows her sets its own animation.
    if (vz::Animator* a = _animator.Get()) a->SetBool("Victory", false);
    character->Object().SetActive(false);
}

void UI_SkinAndPetCanvas::StartVictoryAnimCharacter() {
    // _animator is filled in by Prepare, so this works even when nothing has been shown before.
    Prepare();
    if (vz::Animator* a = _animator.Get()) a->SetBool("Victory", true);
}

// Resets position and rotation but not scale, so callers set the scale first: MenuPetScale for the
// menu pet, 1 in SetAndShowPet.
void UI_SkinAndPetCanvas::PutUnderSpawnPoint(vz::SceneObject& model) {
    vz::SceneObject* spawn = _petSpawnPosition.Get();
    if (!spawn) return;
    // Drawn by the effect camera with the rest of the display, every part of it.
    Utility::SetLayerInChildren(model, spawn->Layer());
    model.SetParent(spawn, false);
    model.SetLocalPosition(vz::Vec3(0.f));
    model.SetLocalRotation(vz::kIdentity);
}

void UI_SkinAndPetCanvas::ShowPetInMenuScreen() {
    Prepare();
    const int chosen = PlayerData::SelectedPetType();
    if (chosen < 0) return;
    InGameUICharacter* group = _petUI.Get();
    const RewardManager* rewards = RewardManager::Instance.Get();
    const PetAdapter* pets = rewards ? rewards->GetPetAdapter() : nullptr;
    // These checks and the catalogue search come before the slot is emptied, so when one fails, a
    // pet already on show stays as it is.
    if (!group || !_petSpawnPosition || !pets) return;
    const ::PetData* entry = nullptr;
    for (const ::PetData& p : pets->PetData())
        if (static_cast<int>(p.PetType()) == chosen) {
            // The first entry of the chosen type wins if the catalogue lists it twice.
            entry = &p;
            break;
        }
    if (!entry || !entry->Pet()) {
        vz::WarnOncePerScene(*this, "menu pet", "UI_SkinAndPetCanvas {}: the chosen pet {} has no model in the catalogue; none is shown", Name(), chosen);
        return;
    }
    // Only one model is ever in the slot.
    EmptySlot(*_petSpawnPosition.Get());
    vz::SceneObject* model = vz::Objects::Spawn(entry->Pet());
    if (!model) return;
    model->SetLocalScale(vz::Vec3(MenuPetScale));
    PutUnderSpawnPoint(*model);
    group->Object().SetLocalPosition(Place(_petMarkerForMenuScene, _petPositionForMenuScene));
    if (_petMarkerForMenuScene) FitToInterface(*group);
    group->Object().SetActive(true);
    group->SetPetOriginalPosition();
    // Raised last, once the model is in its slot and the group is on, because UIPetMove starts
    // flying as soon as it sees this.
    _petStartMove = true;
    if (vz::Transcript::Enabled()) vz::Transcript::Record("ui", {{"object", Object().PathName()}, {"menu_pet", model->Name()}});
}

// Takes over the model: it ends up in the slot, where the next EmptySlot destroys it, or is
// destroyed at once if there is no slot. Pass a spawned instance, never a catalogue model. Null
// just clears the display.
void UI_SkinAndPetCanvas::SetAndShowPet(vz::SceneObject* pet) {
    // Empties the slot, so the model passed in must not be the one already there: it would be
    // destroyed before it could be shown.
    HidePet();
    // Sends UIPetMove back to its first way point, even when no new pet follows.
    PetGameIvents::OnResetIndexForBirdFlyPositions();
    if (!pet) return;
    vz::SceneObject* spawn = _petSpawnPosition.Get();
    InGameUICharacter* group = _petUI.Get();
    if (!spawn || !group) {
        vz::Objects::Destroy(pet);   // nowhere to show it
        return;
    }
    pet->SetLocalScale(vz::Vec3(1.f));
    spawn->SetLocalPosition(vz::Vec3(0.f));
    spawn->SetLocalRotation(vz::kIdentity);
    PutUnderSpawnPoint(*pet);
    if (_endPetMarker) FitToInterface(*group);
    group->Object().SetActive(true);
    group->SetPetOriginalPosition();
    PetZoom();
    if (vz::Transcript::Enabled()) vz::Transcript::Record("ui", {{"object", Object().PathName()}, {"shown_pet", pet->Name()}});
}

void UI_SkinAndPetCanvas::PetZoom() {
    if (InGameUICharacter* group = PetUI()) group->MovePetToPosition(Place(_endPetMarker, _endPetPosition));
}

// Static, so callers need no display at hand; without one it does nothing. Hiding works at any
// time, but a request to show is dropped until the display has started, since OnBeforeFirstFrame
// shows the menu pet itself.
void UI_SkinAndPetCanvas::MenuPetShown(bool shown) {
    UI_SkinAndPetCanvas* display = Instance.Get();
    if (!display) return;
    if (!shown) display->HidePet();
    else if (display->Started()) display->ShowPetInMenuScreen();
}

// Resets the rig as well as hiding it, so the next pet does not inherit a place or turn from this
// one. Calling it with nothing on show is harmless: each part is checked on its own.
void UI_SkinAndPetCanvas::HidePet() {
    Prepare();
    _petStartMove = false;
    vz::SceneObject* spawn = _petSpawnPosition.Get();
    if (spawn) {
        spawn->SetLocalPosition(vz::Vec3(0.f));
        spawn->SetLocalRotation(vz::kIdentity);
        EmptySlot(*spawn);
    }
    // The slot hangs below this object, so a turn left here would tilt the next model even with
    // the slot itself at zero.
    if (vz::SceneObject* main = _petMainObject.Get()) {
        main->SetLocalPosition(vz::Vec3(0.f));
        main->SetLocalRotation(vz::kIdentity);
    }
    if (InGameUICharacter* group = _petUI.Get()) {
        // The depth is always the one recorded in Prepare. With a recorded place of (10, 5, 200)
        // and a marker at (0, -50, 0) the group goes to (0, -50, 200); without a marker it goes
        // back to (10, 5, 200).
        group->Object().SetLocalPosition(Place(_startPetMarker, _petUIGroupStartPosition));
        group->Object().SetActive(false);
    }
}
