/*
 * Shows the screen after a lost scene and carries out the choice made on it. ShowDefetahScreen
 * sets the skip cover, brings in the character and the screen, and starts the Open sequence for
 * the delayed defeat animation. Trying again hands a list of steps to the fade panel, while a skip
 * either fades to the next scene or opens the level-completed screen and hides this one shortly
 * after. Other screens and managers are looked up at each use; only the ad service is kept.
 */
#include "game/ingame_ui/DefeathScreen.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Graphics.h"
#include "game/ads/AdKeys.h"
#include "game/ads/AdRequest.h"
#include "game/ads/IAdService.h"
#include "game/audio_quality/MusicAndSoundControl.h"
#include "game/core/NeededInstance.h"
#include "game/core/PlayerData.h"
#include "game/core/SceneLoader.h"
#include "game/ingame_ui/CanvasAndCamera.h"
#include "game/ingame_ui/InGameUICharacter.h"
#include "game/ingame_ui/FadePanel.h"
#include "game/ingame_ui/GameHUD.h"
#include "game/ingame_ui/LevelCompletedScreen.h"
#include "game/player/CoinManager.h"
#include "game/player/PlayerController.h"
#include "game/services/ServiceLocator.h"

void DefeathScreen::Describe(vz::Schema<DefeathScreen>& s) {
    s.Field("_animator", &DefeathScreen::_animator)
        .Field("_disabledSkipButtonImage", &DefeathScreen::_disabledSkipButtonImage)
        .Method("ShowDefetahScreen", &DefeathScreen::ShowDefetahScreen)
        .Method("OnAnimEventDefeatScreen", &DefeathScreen::OnAnimEventDefeatScreen)
        .Method("OnTapToContinueButtonClick", &DefeathScreen::OnTapToContinueButtonClick)
        .Method("OnTryAgainButtonClick", &DefeathScreen::OnTryAgainButtonClick)
        .Method("OnSkipButtonClick", &DefeathScreen::OnSkipButtonClick)
        .Method("OnTryAgainButtonDown", &DefeathScreen::OnTryAgainButtonDown)
        .Method("OnTryAgainButtonUp", &DefeathScreen::OnTryAgainButtonUp)
        .Method("OnSkipButtonDown", &DefeathScreen::OnSkipButtonDown)
        .Method("OnSkipButtonUp", &DefeathScreen::OnSkipButtonUp);
}

void DefeathScreen::OnCreated() { ClaimFirst(Instance, *this); }

void DefeathScreen::OnBeforeFirstFrame() { _adService = ServiceLocator::Lookup<IAdService>(); }

IAdService* DefeathScreen::AdService() {
    // Asked again while still null, so a service registered after the first frame is found; once
    // found it is kept.
    if (!_adService) _adService = ServiceLocator::Lookup<IAdService>();
    return _adService.get();
}

void DefeathScreen::ShowDefetahScreen() {
    IAdService* ads = AdService();
    // No ad service counts as no ad, which leaves the cover on. The test is made once per showing,
    // so the cover does not follow later changes.
    const bool skipReady = ads && ads->IsAdAvailable(AdKeys::SKIP_ROOM_REWARDED);
    if (vz::SceneObject* cover = _disabledSkipButtonImage.Get()) cover->SetActive(!skipReady);
    if (CanvasAndCamera* character = NeededInstance<CanvasAndCamera>(*this)) character->ShowAndZoomCharecter();
    ShowScreen();
    vz::Graphics::SetFog(false);
    if (vz::Animator* a = _animator.Get()) a->SetBool("DefetahScreenStart", true);
    Start(Open());
}

vz::Sequence DefeathScreen::Open() {
    // Gives the character, sent on her way by ShowDefetahScreen, 0.4 seconds before her defeat
    // animation.
    co_await vz::Seconds(0.4);
    if (CanvasAndCamera* character = NeededInstance<CanvasAndCamera>(*this)) character->StartDefeathAnimCharacter();
}

bool DefeathScreen::SkipCoverShown() const {
    const vz::SceneObject* cover = _disabledSkipButtonImage.Get();
    // Without a cover object the answer is false, the same as for a hidden cover.
    return cover && cover->ActiveSelf();
}

void DefeathScreen::OnAnimEventDefeatScreen() {
    // Clears the flag raised by ShowDefetahScreen, so the next showing can raise it again.
    if (vz::Animator* a = _animator.Get()) a->SetBool("DefetahScreenStart", false);
}

void DefeathScreen::OnTapToContinueButtonClick() { CloseEndScreen(); }

void DefeathScreen::OnTryAgainButtonClick() {
    // The retry is set going before the interstitial is requested and does not wait for its
    // result.
    SetParametersIfTryAgainRewardAdFinished();
    if (PlayerData::CurrentRoom() > 0) AdRequest::ShowInterstitial(AdKeys::TRY_AGAIN_INTERSTITIAL, AdRequest::Fallback::RequestAndClearFocus);
}

void DefeathScreen::SetParametersIfTryAgainRewardAdFinished() {
    // The steps hold the screen through a Ref instead of a plain pointer, so the hiding step does
    // nothing if the screen is gone by then.
    vz::Ref<DefeathScreen> self = this;
    // The other steps capture nothing and find their object when they run, which matters because
    // the list also reloads the scene. They are listed in order: lives, scene, this screen, the
    // HUD, then the music.
    FadePanel::FadeInThen({
        [] { if (PlayerController* p = NeededInstance<PlayerController>("DefeathScreen")) p->ResetPlayerHP(); },
        [] { if (SceneLoader* l = NeededInstance<SceneLoader>("DefeathScreen")) l->LoadCurrentScene(); },
        [self] { if (DefeathScreen* screen = self.Get()) screen->HideScreen(); },
        [] { if (GameHUD* hud = NeededInstance<GameHUD>("DefeathScreen")) hud->ShowScreen(); },
        [] { MusicAndSoundControl::WithInstance(&MusicAndSoundControl::StartInGameMusic); },
    });
    // Not one of the fade's steps: the character is hidden by this call itself.
    if (CanvasAndCamera* character = NeededInstance<CanvasAndCamera>(*this)) character->HideCharecter();
}

void DefeathScreen::OnSkipButtonClick() {
    // The callback given here only shows the pop-up text. Moving on is the work of
    // SetParametersIfSkipRoomRewardAdFinished, which this click does not call itself.
    AdRequest::ShowRewarded(AdKeys::SKIP_ROOM_REWARDED, [] {
        if (CanvasAndCamera* character = NeededInstance<CanvasAndCamera>("DefeathScreen")) character->SetAndShowPopupText(std::string(AdRequest::NotAvailableText));
    });
}

void DefeathScreen::SetParametersIfSkipRoomRewardAdFinished() {
    SceneLoader* loader = NeededInstance<SceneLoader>(*this);
    // In a room of 5 scenes, scene 4 passes the test and fades on, while scene 5 falls through to
    // the level-completed screen. A missing loader falls through as well.
    if (loader && loader->CurrentScene() < loader->SceneCount()) {
        FadeToNextScene();
        return;
    }
    // The room's last scene: straight to the level-completed screen, the puzzle skipped too.
    if (CoinManager* coins = NeededInstance<CoinManager>(*this)) coins->SetCoinsPerLevel();
    LevelCompletedScreen::OpenAfterRoom();
    // This screen stays for another 0.2 seconds, so it is hidden only after the next one has been
    // asked to open.
    Start(HideAfterSkip());
}

vz::Sequence DefeathScreen::HideAfterSkip() {
    co_await vz::Seconds(0.2);
    HideScreen();
}

void DefeathScreen::Trigger(const char* name) {
    if (vz::Animator* a = _animator.Get()) a->SetTrigger(name);
}

// Pressing fires the "Small" trigger and letting go the "Big" one; the action itself is in the
// separate click methods.
void DefeathScreen::OnTryAgainButtonDown() { Trigger("TryAgainButtonSmall"); }
void DefeathScreen::OnTryAgainButtonUp() { Trigger("TryAgainButtonBig"); }
void DefeathScreen::OnSkipButtonDown() { Trigger("SkipButtonSmall"); }
void DefeathScreen::OnSkipButtonUp() { Trigger("SkipButtonBig"); }
