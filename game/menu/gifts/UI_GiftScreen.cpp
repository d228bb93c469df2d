/*
 * Runs two separate scenes on one canvas: a gift box that is tapped open, and a timed village
 * greeting. For the box, SetAndActivateGift spawns it under the holder and starts Zoom, which
 * frees the claim button on arrival. The tap starts the box's own animation, whose event comes
 * back to OnAnimEventClaimGift to grant the pet and close the screen. Closing destroys the holder,
 * and Zoom ends when it finds the holder gone. `_opening` guards the tap and `_claimed` guards the
 * grant.
 */
#include "game/menu/gifts/UI_GiftScreen.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Objects.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/audio_quality/MusicAndSoundControl.h"
#include "game/core/GameConfiguration.h"
#include "game/core/NeededInstance.h"
#include "game/core/PlayerData.h"
#include "game/core/SceneLoader.h"
#include "game/ingame_ui/CanvasAndCamera.h"
#include "game/ingame_ui/FadePanel.h"
#include "game/ingame_ui/LevelCompletedScreen.h"
#include "game/menu/display/UI_SkinAndPetCanvas.h"
#include "game/menu/rewards/RewardManager.h"
#include "game/menu/rewards/SkinAndPetScreen.h"
#include "game/player/camera/EffectCameraControl.h"
#include "game/player/pets/PetAdapter.h"
#include "game/shared/CustomScreen.h"
#include "game/shared/ParticleManager.h"
#include "platform/Log.h"
#include "platform/Transcript.h"

#include <algorithm>

void UI_GiftScreen::Describe(vz::Schema<UI_GiftScreen>& s) {
    s.Field("_customScreen", &UI_GiftScreen::_customScreen)
        .Field("_giftGO", &UI_GiftScreen::_giftGO)
        .Field("_moveSpeed", &UI_GiftScreen::_moveSpeed)
        .Field("_giftStartPosition", &UI_GiftScreen::_giftStartPosition)
        .Field("_giftTargetPosition", &UI_GiftScreen::_giftTargetPosition)
        .Field("_giftHolder", &UI_GiftScreen::_giftHolder)
        .Field("_topBanerText", &UI_GiftScreen::_topBanerText)
        .Field("_topRayImage", &UI_GiftScreen::_topRayImage)
        .Field("_rayRotateSpeed", &UI_GiftScreen::_rayRotateSpeed)
        .Field("_effectPlaceholder", &UI_GiftScreen::_effectPlaceholder)
        .Field("_topEffectPlaceholder", &UI_GiftScreen::_topEffectPlaceholder)
        .Field("_claimButton", &UI_GiftScreen::_claimButton)
        .Field("_giftStartMarker", &UI_GiftScreen::_giftStartMarker)
        .Field("_giftTargetMarker", &UI_GiftScreen::_giftTargetMarker)
        .Field("_canvas", &UI_GiftScreen::_canvas)
        .Method("SetAndActivateGift", &UI_GiftScreen::SetAndActivateGift)
        .Method("SetScreenForUnlockVillage", &UI_GiftScreen::SetScreenForUnlockVillage)
        .Method("ShowUIGiftScreen", &UI_GiftScreen::ShowUIGiftScreen)
        .Method("HideUIGiftScreen", &UI_GiftScreen::HideUIGiftScreen)
        .Method("OnClaimGiftButtonClick", &UI_GiftScreen::OnClaimGiftButtonClick)
        .Method("OnClaimButtonBig", &UI_GiftScreen::OnClaimButtonBig)
        .Method("OnClaimButtonSmall", &UI_GiftScreen::OnClaimButtonSmall)
        .Method("OnAnimEventShowGiftScreen", &UI_GiftScreen::OnAnimEventShowGiftScreen)
        .Method("OnAnimEventClaimGift", &UI_GiftScreen::OnAnimEventClaimGift);
}

void UI_GiftScreen::OnCreated() {
    // The first screen created keeps the place; a copy made while it is set does not take it over.
    if (!Instance) Instance = this;
}

void UI_GiftScreen::OnBeforeFirstFrame() { Prepare(); }

// The level-completed screen calls the entries in the frame it spawns the canvas.
void UI_GiftScreen::Prepare() {
    if (_prepared) return;
    _prepared = true;
    // A screen set in the scene data comes first; the component on this object is only the
    // fallback.
    if (!_customScreen) _customScreen = GetComponent<CustomScreen>();
    _animator = GetComponent<vz::Animator>();
}

bool UI_GiftScreen::IsShown() const {
    const CustomScreen* screen = _customScreen.Get();
    return screen && screen->IsShown();
}

void UI_GiftScreen::OnFrame() {
    if (vz::SceneObject* ray = _topRayImage.Get(); ray && IsShown()) ray->Rotate(vz::Vec3(0.f, 0.f, 1.f), _rayRotateSpeed * vz::Time::DeltaTime());
}

vz::Vec3 UI_GiftScreen::Place(const vz::ObjectRef& marker, vz::Vec3 point) const {
    if (const vz::SceneObject* m = marker.Get()) {
        const vz::Vec3 at = m->Position();
        // Only x and y come from the marker, so the designed depth is kept. A marker at (500, 880,
        // 7) with a point at z 0 gives (500, 880, 0).
        return {at.x, at.y, point.z};
    }
    return point;
}

void UI_GiftScreen::Effect(std::string_view name, const vz::SceneObject* at) {
    ParticleManager* particles = NeededInstance<ParticleManager>(*this);
    // Callers may pass an empty reference: an effect without a place is dropped, not put at the
    // origin.
    if (!particles || !at) return;
    vz::Vec3 p = at->Position();
    // Effects are put at depth 0, whatever the depth of the object they belong to.
    p.z = 0.f;
    particles->InstantiateParticleEffect(name, p, _effectPlaceholder.Get(), true);
}

void UI_GiftScreen::ShowUIGiftScreen() {
    Prepare();
    if (CustomScreen* screen = _customScreen.Get()) screen->Show();
}

void UI_GiftScreen::HideUIGiftScreen() {
    Prepare();
    if (CustomScreen* screen = _customScreen.Get()) screen->Hide();
    // The box goes with its holder: a next box needs a fresh screen.
    if (vz::SceneObject* holder = _giftHolder.Get()) vz::Objects::Destroy(holder);
    // Lowers the flag that both entries raise, so the canvas animator can leave its shown state.
    if (vz::Animator* a = _animator.Get()) a->SetBool("ShowGiftScreen", false);
}

// ---- the gift box

void UI_GiftScreen::SetAndActivateGift() {
    Prepare();
    vz::SceneObject* holder = _giftHolder.Get();
    if (!holder) {
        vz::Log::Error("UI_GiftScreen {}: there is no holder for the gift box (it went with an earlier box); no box is shown", Name());
        return;
    }
    const EffectCameraControl* effects = NeededInstance<EffectCameraControl>(*this);
    // Without the effect camera this stays null, and the holder keeps its present parent further
    // down.
    _effectGO = effects ? &effects->Object() : nullptr;
    // Both guards start afresh with the new box; left set, they would refuse its tap and its
    // grant.
    _claimed = false;
    _opening = false;
    if (_giftGO) {
        if (vz::SceneObject* box = vz::Objects::Spawn(_giftGO)) {
            _gift = box;
            _giftAnimator = box->GetComponent<vz::Animator>();
            box->SetParent(holder, false);
            // The box is centred and unturned in the holder, so moving the holder moves the box
            // exactly. Its own scale is left as the model has it, and the holder's scale sizes it
            // for the interface.
            box->SetLocalPosition(vz::Vec3(0.f));
            box->SetLocalRotation(vz::kIdentity);
        }
    } else {
        vz::Log::Error("UI_GiftScreen {}: no gift box model is set; nothing can be opened", Name());
    }
    // Over the interface, drawn by the effect camera, sized with the interface.
    if (vz::SceneObject* fx = _effectGO.Get()) holder->SetParent(fx, false);
    const vz::Canvas* canvas = _canvas.Get();
    holder->SetLocalScale(vz::Vec3(canvas ? canvas->ScaleFactor() : 1.f));
    // Only a first place for this frame: from the next frame on Zoom sets the position, from the
    // markers if there are any.
    holder->SetLocalPosition(_giftStartPosition);
    // The box is tapped once it has arrived.
    if (vz::Button* claim = _claimButton.Get()) {
        claim->Object().SetActive(true);
        claim->SetInteractable(false);
    }
    if (vz::Animator* a = _animator.Get()) a->SetBool("ShowGiftScreen", true);
    if (vz::Transcript::Enabled()) vz::Transcript::Record("ui", {{"screen", Object().PathName()}, {"gift", "box"}});
    Start(Zoom());
}

// The places are read every frame: the interface lays the markers out in its frame (a canvas
// spawned this frame has not been laid out yet), and the screen may change its shape.
vz::Sequence UI_GiftScreen::Zoom() {
    co_await vz::NextFrame();
    Effect("CharacterWinOrDefeatEffect", _giftHolder.Get());
    float p = 0.f;
    bool second = false;
    for (;;) {
        vz::SceneObject* holder = _giftHolder.Get();
        // The screen can be closed during any wait, so the holder is fetched again each time round
        // and the sequence ends without it.
        if (!holder) co_return;
        const vz::Canvas* canvas = _canvas.Get();
        holder->SetLocalScale(vz::Vec3(canvas ? canvas->ScaleFactor() : 1.f));
        const vz::Vec3 from = Place(_giftStartMarker, _giftStartPosition);
        const vz::Vec3 to = Place(_giftTargetMarker, _giftTargetPosition);
        // A straight line from start to end. With the default points y runs from -300 to 900, so p
        // = 0.5 puts the box at 300; at speed 1.5 the whole way takes about 0.67 s.
        holder->SetLocalPosition(from + (to - from) * std::clamp(p, 0.f, 1.f));
        // Tested after the box is placed, so the last pass sets it exactly on the target: a p of
        // 1.02 is clamped to 1 and does not overshoot.
        if (std::clamp(p, 0.f, 1.f) >= 1.f) break;
        // A zoom that never moves would wait for ever: it stands at its end.
        p = _moveSpeed > 0.f ? p + _moveSpeed * vz::Time::DeltaTime() : 1.f;
        // A second burst just after the start, once only. At 50 frames a second and speed 1.5, p
        // grows by 0.03 a frame, so it comes on the second step, at 0.06.
        if (!second && p >= 0.05f) {
            second = true;
            Effect("CharacterWinOrDefeatEffect", holder);
        }
        co_await vz::NextFrame();
    }
    // A box that is already opening must not have its button switched on again.
    if (vz::Button* claim = _claimButton.Get(); claim && !_opening) claim->SetInteractable(true);
    // The box stays where the interface puts its end.
    while (vz::SceneObject* holder = _giftHolder.Get()) {
        holder->SetLocalPosition(Place(_giftTargetMarker, _giftTargetPosition));
        co_await vz::NextFrame();
    }
}

void UI_GiftScreen::OnAnimEventShowGiftScreen() {
    // Without a title only its two effects are left out; the burst at the box still comes.
    if (const vz::Text* title = _topBanerText.Get()) {
        Effect("StarsInVictoryRoomEffect", &title->Object());
        Effect("VictoryFireworksEffect", &title->Object());
    }
    Effect("CharacterWinOrDefeatEffect", _giftHolder.Get());
}

void UI_GiftScreen::OnClaimGiftButtonClick() {
    // One tap opens the box: the button takes no more.
    if (_opening || !_gift) return;
    // Set before the trigger, so a further tap cannot restart the animation while it runs.
    _opening = true;
    if (vz::Button* claim = _claimButton.Get()) claim->SetInteractable(false);
    if (vz::Animator* a = _giftAnimator.Get()) a->SetTrigger("GiftBoxScale");
    else OnAnimEventClaimGift();   // a box without its animation opens at once
    vz::Audio::Play("ChestOpen");
    // When the box had no animation, the claim above has already closed the screen and the holder
    // may be gone; Effect then does nothing.
    Effect("CharacterWinOrDefeatEffect", _giftHolder.Get());
}

void UI_GiftScreen::OnAnimEventClaimGift() {
    if (_claimed) {
        vz::Log::Info("UI_GiftScreen {}: this box is open already; nothing more is granted", Name());
        return;
    }
    // Set before anything is granted, so a second event finds the box claimed however far the
    // first one got.
    _claimed = true;
    RewardManager* rewards = NeededInstance<RewardManager>(*this);
    if (rewards) rewards->WeGivePet(0);
    // Written only when no positive value is stored, so a setting already above 0 is kept.
    if (PlayerData::PetEnabled() <= 0) PlayerData::SetPetEnabled(1);
    if (PetAdapter* pets = rewards ? rewards->GetPetAdapter() : nullptr) pets->SelectPet(0);
    PlayerData::SetPetNotificationSeen(0);
    // The celebration may be up by now, and it is not shown a second time.
    if (SkinAndPetScreen* celebration = NeededInstance<SkinAndPetScreen>(*this); celebration && !celebration->IsShown())
        celebration->ShowSkinAndPetScreen();
    // Comes after the grant and the celebration: it destroys the holder, which also stops Zoom.
    HideUIGiftScreen();
    if (UI_SkinAndPetCanvas* display = UI_SkinAndPetCanvas::Instance.Get()) display->HideCharecter();
    if (vz::Transcript::Enabled()) vz::Transcript::Record("ui", {{"screen", Object().PathName()}, {"gift", "opened"}, {"pet", 0}});
}

void UI_GiftScreen::OnClaimButtonSmall() {
    if (vz::Animator* a = _animator.Get()) a->SetTrigger("ClaimButtonSmall");
}

void UI_GiftScreen::OnClaimButtonBig() {
    if (vz::Animator* a = _animator.Get()) {
        a->SetTrigger("ClaimButtonBig");
        // Unlike the small variant, this one also lowers the shown flag, as closing the screen
        // does.
        a->SetBool("ShowGiftScreen", false);
    }
}

// ---- the village greeting

void UI_GiftScreen::SetScreenForUnlockVillage() {
    Prepare();
    if (vz::Text* title = _topBanerText.Get()) title->SetText(std::string(VillageTitle));
    // The greeting runs on time alone and has no box to open, so the button is taken away.
    if (vz::Button* claim = _claimButton.Get()) claim->Object().SetActive(false);
    if (vz::Animator* a = _animator.Get()) a->SetBool("ShowGiftScreen", true);
    if (vz::Transcript::Enabled()) vz::Transcript::Record("ui", {{"screen", Object().PathName()}, {"gift", "village"}});
    Start(Greeting());
}

vz::Sequence UI_GiftScreen::Greeting() {
    co_await vz::Seconds(FireworkDelay);
    Effect("FinalVictoryFireworksEffect", _topEffectPlaceholder.Get());
    // Counted from the firework, so what follows comes 3.5 s after the greeting began. The
    // character and the level screen are each skipped if they do not exist.
    co_await vz::Seconds(VillageDelay);
    if (CanvasAndCamera* character = CanvasAndCamera::Instance.Get()) character->HideCharecter();
    if (LevelCompletedScreen* screen = LevelCompletedScreen::Instance.Get()) screen->HideScreen();
    MusicAndSoundControl::WithInstance(&MusicAndSoundControl::StartMenuMusic);
    // The village's first visit, with `GoToVilage` set by the level-completed screen; a refused
    // village (logged; the fade lightens again) ends the room at the menu.
    FadePanel::FadeInThen({[] {
        // Runs later, from the fade, so it captures nothing of this screen, which may be gone by
        // then. Without a loader the village flag is cleared, so that it does not stay set for a
        // visit that never began.
        if (SceneLoader* loader = NeededInstance<SceneLoader>("UI_GiftScreen")) loader->LoadBuildingSceneOrMenu();
        else GameConfiguration::SetGoToVilage(false);
    }});
}
