/*
 * Runs the celebration panel for a new pet or skin. Showing it re-arms the claim, opens the panel,
 * raises the animator's flag and starts music and effects; the banner is set by a separate call,
 * which may come after the showing. Claiming lowers the flag and then branches on whether a shop
 * exists: without one it leaves through the level-completed screen, with one it redresses the menu
 * character, waits and clears the display. `_claiming` joins the two halves, so a second press
 * during the wait starts nothing.
 */
#include "game/menu/rewards/SkinAndPetScreen.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Objects.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/audio_quality/MusicAndSoundControl.h"
#include "game/core/NeededInstance.h"
#include "game/ingame_ui/LevelCompletedScreen.h"
#include "game/menu/display/UI_SkinAndPetCanvas.h"
#include "game/menu/shop/ItemScreen.h"
#include "game/player/skins/SkinAdapter.h"
#include "game/shared/CustomScreen.h"
#include "game/shared/ParticleManager.h"
#include "platform/Transcript.h"

void SkinAndPetScreen::Describe(vz::Schema<SkinAndPetScreen>& s) {
    s.Field("_topBanerText", &SkinAndPetScreen::_topBanerText)
        .Field("_topRayImage", &SkinAndPetScreen::_topRayImage)
        .Field("_rayRotateSpeed", &SkinAndPetScreen::_rayRotateSpeed)
        .Method("ShowSkinAndPetScreen", &SkinAndPetScreen::ShowSkinAndPetScreen)
        .Method("HideSkinAndPetScreen", &SkinAndPetScreen::HideSkinAndPetScreen)
        .Method("OnClaimButtonClick", &SkinAndPetScreen::OnClaimButtonClick)
        .Method("OnClaimButtonSmall", &SkinAndPetScreen::OnClaimButtonSmall)
        .Method("OnClaimButtonBig", &SkinAndPetScreen::OnClaimButtonBig);
}

// The first screen made keeps `Instance`; one created while it is set does not replace it.
void SkinAndPetScreen::OnCreated() {
    if (!Instance) Instance = this;
}

void SkinAndPetScreen::OnBeforeFirstFrame() { Prepare(); }

void SkinAndPetScreen::Prepare() {
    if (_prepared) return;
    _prepared = true;
    _animator = GetComponent<vz::Animator>();
    _customScreen = GetComponent<CustomScreen>();
    _effectCanvas = vz::Objects::FindWithTag("3DCanvas");
}

// Prepares first, so a caller that asks before this screen's first frame still gets the animator.
// The result is null when the object has none.
vz::Animator* SkinAndPetScreen::Animator() {
    Prepare();
    return _animator.Get();
}

// Being const, it cannot call Prepare(), so it looks the component up itself while the cache is
// empty.
bool SkinAndPetScreen::IsShown() const {
    const CustomScreen* screen = _customScreen ? _customScreen.Get() : GetComponent<CustomScreen>();
    return screen && screen->IsShown();
}

std::string SkinAndPetScreen::BannerText() const {
    const vz::Text* t = _topBanerText.Get();
    return t ? t->GetText() : std::string();
}

// The ray turns whether or not the panel is shown; there is no IsShown() test as in RewardScreen.
void SkinAndPetScreen::OnFrame() {
    if (vz::SceneObject* ray = _topRayImage.Get()) ray->Rotate(vz::Vec3(0.f, 0.f, 1.f), _rayRotateSpeed * vz::Time::DeltaTime());
}

void SkinAndPetScreen::SetTopBanerText(const std::string& text) {
    if (vz::Text* t = _topBanerText.Get()) t->SetText(text);
    if (vz::Transcript::Enabled()) vz::Transcript::Record("ui", {{"screen", Object().PathName()}, {"banner", text}});
}

void SkinAndPetScreen::ShowSkinAndPetScreen() {
    Prepare();
    // Allows the next claim. Without this reset the second celebration could not be dismissed,
    // since Claim() leaves the flag true.
    _claiming = false;
    if (CustomScreen* screen = _customScreen.Get()) screen->Show();
    if (vz::Animator* a = _animator.Get()) a->SetBool("UklockSkinOrPet", true);
    MusicAndSoundControl::WithInstance(&MusicAndSoundControl::StartVictoryMusic);
    if (ParticleManager* particles = NeededInstance<ParticleManager>(*this)) {
        // Effects sit over the banner, or over the screen's own position when no banner text is
        // bound.
        vz::Vec3 at = _topBanerText ? _topBanerText->Object().Position() : Object().Position();
        at.z = 0.f;
        // Looked up anew for each showing, so the effects are parented to the canvas found now and
        // not to the one Prepare() cached.
        _effectCanvas = vz::Objects::FindWithTag("3DCanvas");
        particles->InstantiateParticleEffect("StarsInVictoryRoomEffect", at, _effectCanvas.Get(), true);
        particles->InstantiateParticleEffect("VictoryFireworksEffect", at, _effectCanvas.Get(), true);
    }
    if (vz::Transcript::Enabled()) vz::Transcript::Record("ui", {{"screen", Object().PathName()}, {"shown", true}});
}

// Goes through the claim's guard, so hiding from code and pressing the button cannot both run
// Claim() for one showing.
void SkinAndPetScreen::HideSkinAndPetScreen() { OnClaimButtonClick(); }

void SkinAndPetScreen::OnClaimButtonClick() {
    if (_claiming) return;   // one claim per showing
    _claiming = true;
    Start(Claim());
}

vz::Sequence SkinAndPetScreen::Claim() {
    if (vz::Animator* a = Animator()) a->SetBool("UklockSkinOrPet", false);
    // Cleared on every claim, so the next showing starts with the effect not yet played.
    EffectEnabled = false;
    UI_SkinAndPetCanvas* display = UI_SkinAndPetCanvas::Instance.Get();
    // The shop's instance tells the menu from a room. This branch ends early, so neither the wait
    // nor the panel's own Hide() below is reached.
    if (!ItemScreen::Instance) {
        // In a room: back to the menu through the level-completed screen.
        if (display) display->HidePet();
        if (LevelCompletedScreen* screen = NeededInstance<LevelCompletedScreen>(*this)) screen->CloseEndScreen();
        co_return;
    }
    // The menu character in the chosen skin again (when it is valid and owned, else the
    // first skin); "CurrentSkin" plays no part.
    if (SkinAdapter* skins = display ? display->CharacterSkinAdapter() : nullptr) skins->AdaptSkin(skins->OwnedSelectedSkin());
    co_await vz::Seconds(ClaimDelay);
    // The display is fetched again instead of reusing the pointer from before the wait, as it may
    // have been destroyed meanwhile.
    if (UI_SkinAndPetCanvas* d = UI_SkinAndPetCanvas::Instance.Get()) {
        d->HideCharecter();
        d->HidePet();
    }
    if (CustomScreen* screen = _customScreen.Get()) screen->Hide();
    if (vz::Transcript::Enabled()) vz::Transcript::Record("ui", {{"screen", Object().PathName()}, {"shown", false}});
}

void SkinAndPetScreen::OnClaimButtonSmall() {
    if (vz::Animator* a = Animator()) a->SetTrigger("ClaimButtonSmall");
}

void SkinAndPetScreen::OnClaimButtonBig() {
    if (vz::Animator* a = Animator()) a->SetTrigger("ClaimButtonBig");
}
