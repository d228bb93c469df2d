/*
 * Runs the end of a room from the opening of its screen to the scene or screen that follows. Show
 * starts a sequence that advances the progress and fills in the figures; both buttons then set the
 * same animator flag, and the payout itself happens in an animation event,
 * OnAnimEventDoubleReward. That event pays, asks ChooseNext for the destination and starts one of
 * three closing sequences. The flags _prepared, _roomAdvanced and _paid keep their steps from
 * running twice, and _doubleRewardClicked carries the ad's result to the payout.
 */
#include "game/ingame_ui/LevelCompletedScreen.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdKeys.h"
#include "game/ads/AdRequest.h"
#include "game/ads/FocusGameChecker.h"
#include "game/ads/IAdService.h"
#include "game/audio_quality/MusicAndSoundControl.h"
#include "game/core/CoinCounter.h"
#include "game/core/GameConfiguration.h"
#include "game/core/NeededInstance.h"
#include "game/core/PlayerData.h"
#include "game/core/SceneLoader.h"
#include "game/core/ScenesInGames.h"
#include "game/ingame_ui/CanvasAndCamera.h"
#include "game/ingame_ui/CoinFlight.h"
#include "game/ingame_ui/CountingText.h"
#include "game/ingame_ui/FadePanel.h"
#include "game/ingame_ui/InGameUICharacter.h"
#include "game/ingame_ui/RelicsIcon.h"
#include "game/menu/gifts/UI_GiftScreen.h"
#include "game/player/CoinManager.h"
#include "game/services/ServiceLocator.h"
#include "platform/Log.h"
#include "platform/Transcript.h"

#include <algorithm>
#include <limits>

std::string_view AfterRoomName(AfterRoom next) {
    // Menu leaves the switch and shares the final return, so a value outside the enum also reads
    // "menu". The names are used in the log and the transcript.
    switch (next) {
    case AfterRoom::Gift: return "gift";
    case AfterRoom::VillageUnlock: return "village_unlock";
    case AfterRoom::Village: return "village";
    case AfterRoom::Menu: break;
    }
    return "menu";
}

void LevelCompletedScreen::Describe(vz::Schema<LevelCompletedScreen>& s) {
    s.Field("_colectedCoinsText", &LevelCompletedScreen::_colectedCoinsText)
        .Field("_currentLevelText", &LevelCompletedScreen::_currentLevelText)
        .Field("_doubleRewardButton", &LevelCompletedScreen::_doubleRewardButton)
        .Field("_noThanksButton", &LevelCompletedScreen::_noThanksButton)
        .Field("_disabledDoubleGoldButton", &LevelCompletedScreen::_disabledDoubleGoldButton)
        .Field("_animator", &LevelCompletedScreen::_animator)
        .Field("_relicIconImageRectTransform", &LevelCompletedScreen::_relicIconImageRectTransform)
        .Field("_skinAndPetCanvas", &LevelCompletedScreen::_skinAndPetCanvas)
        .Field("_walletCoinsText", &LevelCompletedScreen::_walletCoinsText)
        .Field("_coinFlight", &LevelCompletedScreen::_coinFlight)
        .Field("_coinsCountTime", &LevelCompletedScreen::_coinsCountTime)
        .Method("Show", &LevelCompletedScreen::Show)
        .Method("StartLevelCompletedAnimation", &LevelCompletedScreen::StartLevelCompletedAnimation)
        .Method("OnAnimEventDoubleReward", &LevelCompletedScreen::OnAnimEventDoubleReward)
        .Method("OnAnimEventStartRelicImageScale", &LevelCompletedScreen::OnAnimEventStartRelicImageScale)
        .Method("OnDoubleRewardButtonClick", &LevelCompletedScreen::OnDoubleRewardButtonClick)
        .Method("OnNoThaknsButtonClick", &LevelCompletedScreen::OnNoThaknsButtonClick)
        .Method("OnDoubleRewardButtonDown", &LevelCompletedScreen::OnDoubleRewardButtonDown)
        .Method("OnDoubleRewardButtonUp", &LevelCompletedScreen::OnDoubleRewardButtonUp);
}

void LevelCompletedScreen::OpenAfterRoom() {
    MusicAndSoundControl::WithInstance(&MusicAndSoundControl::StartVictoryMusic);
    // The music has already started by now, so it plays even when there is no screen and the
    // function gives up.
    LevelCompletedScreen* screen = Instance.Get();
    if (!screen) {
        vz::Log::Warning("No level-completed screen to show; the room's coins are not paid");
        return;
    }
    screen->Show();
    screen->StartLevelCompletedAnimation();
}

// The order of the tests matters: 3 is divisible by 3 too, but must give the village unlock. With
// the flag at 0, progress 6 gives the village and 7 the menu; with any other flag value 6 gives
// the menu as well. The lower bound also keeps 0 out, since 0 % 3 is 0.
AfterRoom LevelCompletedScreen::ChooseNext(int progress, int mustBeBuiltFinished) {
    if (progress == 2) return AfterRoom::Gift;
    if (progress == 3) return AfterRoom::VillageUnlock;
    if (progress >= 4 && progress % 3 == 0 && mustBeBuiltFinished == 0) return AfterRoom::Village;
    return AfterRoom::Menu;
}

void LevelCompletedScreen::OnCreated() { ClaimFirst(Instance, *this); }

void LevelCompletedScreen::OnBeforeFirstFrame() { Prepare(); }

// Before the room is counted: the relic and the level are those of the room just played,
// also when the screen is shown in the frame it was spawned.
void LevelCompletedScreen::Prepare() {
    // Show and the first frame both come here and the first one wins. A second pass after the room
    // was counted would be off by one: with 4 rooms stored the label reads 5, and after the
    // advance it would read 6.
    if (_prepared) return;
    _prepared = true;
    if (RelicsIcon* icon = NeededInstance<RelicsIcon>(*this)) icon->InstantiateRelics(_relicIconImageRectTransform.Get());
    // The room just completed: the progress counter is raised only when the screen shows.
    if (vz::Text* level = _currentLevelText.Get()) level->SetText(std::to_string(PlayerData::ProgressRoom() + 1));
}

void LevelCompletedScreen::OnFrame() { RotateTopRay(); }

bool LevelCompletedScreen::DoubleGoldCoverShown() const {
    const vz::SceneObject* cover = _disabledDoubleGoldButton.Get();
    return cover && cover->ActiveSelf();
}

void LevelCompletedScreen::Show() {
    Prepare();
    const auto ads = ServiceLocator::Lookup<IAdService>();
    // A missing ad service counts as no ad, so the cover goes over the double-gold button in that
    // case too.
    const bool ready = ads && ads->IsAdAvailable(AdKeys::DOUBLE_GOLD_REWARDED);
    if (vz::SceneObject* cover = _disabledDoubleGoldButton.Get()) cover->SetActive(!ready);
    Start(Open());
}

vz::Sequence LevelCompletedScreen::Open() {
    // However often the screen is opened, the room counts once.
    if (!_roomAdvanced) {
        // Set before the lookup, so an opening that finds no room list is not made up for by a
        // later one.
        _roomAdvanced = true;
        if (ScenesInGames* rooms = NeededInstance<ScenesInGames>(*this)) rooms->AdvanceRoom();
        else vz::Log::Error("LevelCompletedScreen {}: no room list; the progress is not advanced", Name());
    }
    if (FocusGameChecker* focus = FocusGameChecker::Instance.Get()) focus->ShowAdPlacehoder();
    if (CanvasAndCamera* character = NeededInstance<CanvasAndCamera>(*this)) character->HideCharecter();
    co_await vz::Seconds(0.1);
    // Without a coin manager the count given through CoinsToEndScreen stays.
    if (const CoinManager* coins = NeededInstance<CoinManager>(*this)) CoinsToEndScreen(coins->CoinsThisRoom());
    // The wallet still shows the balance before this room's coins; they are added only in the
    // payout event.
    if (CountingText* wallet = _walletCoinsText.Get()) wallet->ShowValue(PlayerData::Coins());
    SetCoinsText(_coinsCountTime);
    ShowScreen();
}

void LevelCompletedScreen::SetCoinsText(float seconds) {
    vz::Text* text = _colectedCoinsText.Get();
    if (!text) return;
    // The counter is looked for on the text's own object. Without one the figure is written at
    // once and `seconds` has no effect.
    if (CountingText* counter = text->Object().GetComponent<CountingText>()) counter->CountTo(_colectedCoins, seconds);
    else text->SetText("X" + std::to_string(_colectedCoins));
}

void LevelCompletedScreen::StartLevelCompletedAnimation() {
    if (vz::Animator* a = _animator.Get()) a->SetBool("LevelCompletedScreenStart", true);
}

void LevelCompletedScreen::OnAnimEventStartRelicImageScale() {
    if (RelicsIcon* icon = NeededInstance<RelicsIcon>(*this)) icon->StartRelicScaleAnimation();
}

void LevelCompletedScreen::SetButtonsInteractable(bool on) {
    if (vz::Button* b = _doubleRewardButton.Get()) b->SetInteractable(on);
    if (vz::Button* b = _noThanksButton.Get()) b->SetInteractable(on);
}

void LevelCompletedScreen::OnDoubleRewardButtonClick() {
    // The callback captures nothing and names its owner by a string, so it does not depend on this
    // screen still existing when it runs.
    const AdRequest::Outcome outcome = AdRequest::ShowRewarded(AdKeys::DOUBLE_GOLD_REWARDED, [] {
        if (CanvasAndCamera* character = NeededInstance<CanvasAndCamera>("LevelCompletedScreen")) character->SetAndShowPopupText(std::string(AdRequest::NotAvailableText));
    });
    // Only a shown ad removes the button; after any other outcome it stays for another try. The
    // reward is not granted here but in SetParametersIfDoubleRewardAdFinished.
    if (outcome != AdRequest::Outcome::Shown) return;
    if (vz::Button* b = _doubleRewardButton.Get()) b->Object().SetActive(false);
}

// Marks the payout as doubled and starts its animation; the amount is changed only when the
// animation event arrives. Until _paid is set the reward still counts, even if the other button
// was pressed in the meantime.
void LevelCompletedScreen::SetParametersIfDoubleRewardAdFinished() {
    if (_paid) {
        vz::Log::Warning("LevelCompletedScreen {}: the room's coins were already paid; the double reward came too late", Name());
        return;
    }
    _doubleRewardClicked = true;
    // The payout animation is running: neither button may start it again.
    SetButtonsInteractable(false);
    if (vz::Animator* a = _animator.Get()) a->SetBool("DoubleReward", true);
}

void LevelCompletedScreen::OnNoThaknsButtonClick() {
    SetButtonsInteractable(false);
    // The same flag as for the doubled reward, because both ways lead through one payout
    // animation. Only _doubleRewardClicked tells them apart.
    if (vz::Animator* a = _animator.Get()) a->SetBool("DoubleReward", true);
}

void LevelCompletedScreen::OnAnimEventDoubleReward() {
    if (_paid) {
        vz::Log::Info("LevelCompletedScreen {}: the room's coins were paid already", Name());
        return;
    }
    // Set before anything is paid, so a repeated animation event stops at the check above.
    _paid = true;
    const int mustBeBuiltFinished = PlayerData::BuildingOfBuildingsThatMustBeBuildedFinished();
    if (_doubleRewardClicked) {
        // Doubled in 64 bits and then capped, so a large count cannot overflow: 120 becomes 240,
        // while 1,500,000,000 becomes 2,147,483,647 and not a negative number.
        const std::int64_t doubled = static_cast<std::int64_t>(_colectedCoins) * 2;
        _colectedCoins = static_cast<std::int32_t>(std::min<std::int64_t>(doubled, std::numeric_limits<std::int32_t>::max()));
    }
    // A doubled count runs up in half the opening time, 0.4 s for the default 0.8 s; an undoubled
    // one is written without counting.
    SetCoinsText(_doubleRewardClicked ? _coinsCountTime * 0.5f : 0.f);
    // The coins are credited before the wallet is read below, so the flight and the plain text
    // both get the balance with this payout in it.
    CoinCounter::Instance().CoinsColected(_colectedCoins);
    // The coins fly into the wallet's counter, which counts up as they land.
    float flight = 0.f;
    if (CoinFlight* coins = _coinFlight.Get()) flight = coins->Fly(_colectedCoins, PlayerData::Coins());
    else if (CountingText* wallet = _walletCoinsText.Get()) wallet->ShowValue(PlayerData::Coins());
    // Open has already advanced the progress, so the room just played is included, as ChooseNext
    // expects.
    const AfterRoom next = ChooseNext(PlayerData::ProgressRoom(), mustBeBuiltFinished);
    if (vz::Transcript::Enabled())
        vz::Transcript::Record("ui", {{"screen", Object().PathName()}, {"coins_paid", _colectedCoins}, {"doubled", _doubleRewardClicked},
                                      {"next", AfterRoomName(next)}});
    vz::Log::Info("Room completed: {} coins paid{}; next: {}", _colectedCoins, _doubleRewardClicked ? " (doubled)" : "", AfterRoomName(next));
    // The coins land first.
    const float wait = std::max(MenuWait, flight + MenuWait * 0.5f);
    // The wait is at least 0.5 s, and a longer flight gets 0.25 s on top: a flight of 0.1 s still
    // waits 0.5 s, one of 1 s waits 1.25 s.
    if (next == AfterRoom::Gift || next == AfterRoom::VillageUnlock) {
        Start(ToGift(wait, next));
        return;
    }
    if (next == AfterRoom::Village) {
        // A milestone visit: the village offers a building to build.
        GameConfiguration::SetGoToVilage(true);
        Start(ToVillage(wait));
        return;
    }
    Start(ToMenu(wait));
}

// The gift box (after the 2nd room) or the village greeting (after the 3rd), on a copy of the
// skins-and-pets canvas; without one the room ends at the menu.
vz::Sequence LevelCompletedScreen::ToGift(float wait, AfterRoom next) {
    if (next == AfterRoom::VillageUnlock) GameConfiguration::SetGoToVilage(true);
    co_await vz::Seconds(wait);
    vz::SceneObject* canvas = _skinAndPetCanvas ? vz::Objects::Spawn(_skinAndPetCanvas) : nullptr;
    UI_GiftScreen* gift = canvas ? canvas->GetComponentInChildren<UI_GiftScreen>(true) : nullptr;
    // Covers a missing template, a failed spawn and a canvas without a gift screen. A useless copy
    // is destroyed and the village request withdrawn, so that the menu is opened as after an
    // ordinary room. The wait is 0 because it has already passed.
    if (!gift) {
        vz::Log::Warning("LevelCompletedScreen {}: there is no gift screen to open ({}); back to the menu", Name(), AfterRoomName(next));
        if (canvas) vz::Objects::Destroy(canvas);
        GameConfiguration::SetGoToVilage(false);
        Start(ToMenu(0.f));
        co_return;
    }
    canvas->SetLocalPosition(vz::Vec3(0.f));
    canvas->SetLocalScale(vz::Vec3(1.f));
    gift->ShowUIGiftScreen();
    CanvasAndCamera* character = NeededInstance<CanvasAndCamera>(*this);
    if (next == AfterRoom::Gift) {
        gift->SetAndActivateGift();
        if (character) character->HideCharecter();
    } else {
        gift->SetScreenForUnlockVillage();
        if (character) character->ShowCharacterForUnlockVillageScreen();
    }
    vz::Audio::Play("VictoryRoomMusic");
    // The screen goes away only after the gift screen is up, so the failure path above still has
    // it to close.
    HideScreen();
    // The relic's model is drawn over the interface, not by the screen's canvas.
    if (vz::SceneObject* relic = _relicIconImageRectTransform.Get()) relic->SetActive(false);
}

vz::Sequence LevelCompletedScreen::ToVillage(float wait) {
    co_await vz::Seconds(wait);
    if (CanvasAndCamera* character = NeededInstance<CanvasAndCamera>(*this)) character->HideCharecter();
    // The fade's steps run later, when this screen may be gone. The reference is checked at that
    // point, where a captured `this` could dangle; the other two steps need nothing from the
    // screen.
    vz::Ref<LevelCompletedScreen> self = this;
    FadePanel::FadeInThen({
        [] {
            if (SceneLoader* loader = NeededInstance<SceneLoader>("LevelCompletedScreen")) loader->LoadBuildingSceneOrMenu();
            else GameConfiguration::SetGoToVilage(false);
        },
        [self] { if (LevelCompletedScreen* screen = self.Get()) screen->HideScreen(); },
        [] { MusicAndSoundControl::WithInstance(&MusicAndSoundControl::StartMenuMusic); },
    });
}

vz::Sequence LevelCompletedScreen::ToMenu(float wait) {
    co_await vz::Seconds(wait);
    // The character is hidden separately, before the screen closes, as on the way to the village.
    if (CanvasAndCamera* character = NeededInstance<CanvasAndCamera>(*this)) character->HideCharecter();
    CloseEndScreen();
}

void LevelCompletedScreen::OnDoubleRewardButtonDown() {
    if (vz::Animator* a = _animator.Get()) a->SetTrigger("DoubleRewardButtonSmall");
}
void LevelCompletedScreen::OnDoubleRewardButtonUp() {
    if (vz::Animator* a = _animator.Get()) a->SetTrigger("DoubleRewardButtonBig");
}
