/*
 * Handles the menu's button presses, mostly by forwarding each to the screen, popup or adapter
 * that does the work. Play, village and retry pass their steps to FadeThen, and those steps look
 * their objects up again when they run instead of keeping pointers from the press. Shop and
 * village are gated on stored room progress and answer through ShowPopupText while locked. Targets
 * are null-checked, so a scene that lacks one skips that step, in some cases with a log line.
 */
#include "game/menu/ButtonControl.h"

#include "engine/scene/Objects.h"
#include "game/ads/AdKeys.h"
#include "game/ads/IAdService.h"
#include "game/audio_quality/MusicAndSoundControl.h"
#include "game/core/InGameEvents.h"
#include "game/core/NeededInstance.h"
#include "game/core/PlayerData.h"
#include "game/core/SceneLoader.h"
#include "game/core/ScenesInGames.h"
#include "game/ingame_ui/FadePanel.h"
#include "game/ingame_ui/GameHUD.h"
#include "game/ingame_ui/PopupText.h"
#include "game/menu/PopupManager.h"
#include "game/menu/SettingsPopup.h"
#include "game/menu/display/UI_SkinAndPetCanvas.h"
#include "game/menu/rewards/RewardManager.h"
#include "game/menu/shop/ItemScreen.h"
#include "game/menu/relics/RelicsScreen.h"
#include "game/menu/relics/RelicsScreenBook.h"
#include "game/menu/wheel/SpinningWheel.h"
#include "game/player/PlayerController.h"
#include "game/player/pets/PetAdapter.h"
#include "game/player/skins/SkinAdapter.h"
#include "game/services/ISettingsService.h"
#include "game/services/ServiceLocator.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Transcript.h"

namespace {
BrimloSettings Settings() {
    // Without a settings service the links come from a default-built BrimloSettings.
    auto settings = ServiceLocator::Lookup<ISettingsService>();
    return settings ? settings->GetBrimloSettings() : BrimloSettings{};
}
} // namespace

void ButtonControl::OnCreated() {
    // VictoryScreen::Retry reaches the hub through this slot; a second hub does not replace a
    // living first one.
    if (!Instance) Instance = this;
}

void ButtonControl::FadeThen(std::function<void()> steps) { FadePanel::FadeInThen({std::move(steps)}); }

void ButtonControl::ShowPopupText(std::string_view text) {
    vz::SceneObject* holder = _popupTextSC.Get();
    // A holder without a PopupText component is treated like no holder and falls through to the
    // log.
    if (PopupText* popup = holder ? holder->GetComponent<PopupText>() : nullptr) {
        popup->SetAndShowPopupText(std::string(text));
        return;
    }
    // A menu without its pop-up text (a test's bare hub) still tells it.
    vz::Log::Info("{}", text);
    if (vz::Transcript::Enabled()) vz::Transcript::Record("ui", {{"popup_text", std::string(text)}});
}

void ButtonControl::OnPlayGameButtonClick() {
    ScenesInGames* scenes = ScenesInGames::Instance.Get();
    SceneLoader* loader = SceneLoader::Instance.Get();
    // The accessor keeps a damaged stored position inside the room list (and the
    // shuffled order), so play always starts a room that exists.
    const ScenesForSingleGame* room = scenes ? scenes->CurrentRoomRecord() : nullptr;
    if (!loader || !room) {
        vz::Log::Error("There is no room to play: the room list or the scene loader is missing");
        return;
    }
    loader->SetLevelsToLoad(room->SceneNames);
    // Only the index goes into the steps, not the room pointer, which might no longer be valid
    // once the fade has ended.
    int index = scenes->CurrentRoomIndex();
    FadeThen([index] {
        ScenesInGames* scenes = ScenesInGames::Instance.Get();
        SceneLoader* loader = SceneLoader::Instance.Get();
        // Checked again because the list or the loader may have changed during the fade; an index
        // equal to RoomCount would read past the end.
        if (!scenes || !loader || index < 0 || index >= scenes->RoomCount()) return;
        EmptyMenuPetSlot();
        loader->StartRoom(scenes->ScenesSingleGame()[static_cast<std::size_t>(index)], index);
    });
}

void ButtonControl::OnItemButtonClick() {
    // Progress 0 or 1 shows the hint and 2 opens the shop. The village asks for more than 2, so at
    // progress 2 it is still locked.
    if (PlayerData::ProgressRoom() <= 1) return ShowPopupText(ReachChapter2);
    if (ItemScreen* shop = NeededInstance<ItemScreen>(*this)) shop->ShowItemScreen();
}

void ButtonControl::OnCloseItemButtonClick() {
    if (ItemScreen* shop = NeededInstance<ItemScreen>(*this)) shop->HideItemScreen();
}

void ButtonControl::EmptyMenuPetSlot() {
    if (UI_SkinAndPetCanvas* display = UI_SkinAndPetCanvas::Instance.Get()) display->HidePet();
}

void ButtonControl::OnBuildingButtonClick() {
    if (PlayerData::ProgressRoom() > 2) Start(VillageAfterPress());
    else ShowPopupText(ReachChapter3);
}

vz::Sequence ButtonControl::VillageAfterPress() {
    co_await vz::Seconds(0.2);
    // Removing the pet and loading the scene both wait inside the steps, so neither shows before
    // the fade.
    FadeThen([] {
        EmptyMenuPetSlot();
        if (SceneLoader* loader = NeededInstance<SceneLoader>("ButtonControl")) loader->LoadBuildingScene();
    });
}

void ButtonControl::OnRelicScreenBookButtonClick() {
    if (RelicsScreenBook* book = RelicsScreenBook::Instance.Get()) book->ShowRelicsScreenBook();
    else vz::Log::Warning("There is no relic book to open");
}

void ButtonControl::OnRelicScreenScrollButtonClick() {
    if (RelicsScreen* scroll = RelicsScreen::Instance.Get()) scroll->ShowRelicsSreen();
    else vz::Log::Warning("There is no relic scroll to open");
}
void ButtonControl::OnSpinButtonClick() {
    if (SpinningWheel* wheel = NeededInstance<SpinningWheel>(*this)) wheel->Show();
}

void ButtonControl::OnCloseSpinButtonClick() {
    if (SpinningWheel* wheel = NeededInstance<SpinningWheel>(*this)) {
        wheel->Hide();
        wheel->CoinsGroupShow();
    }
}

void ButtonControl::OnSettingsButtonClick() {
    // Backdrop first, then the settings; closing undoes them in the opposite order. Each is
    // checked separately, so a missing backdrop does not stop the settings.
    if (PopupManager* backdrop = NeededInstance<PopupManager>(*this)) backdrop->PopupActive();
    if (SettingsPopup* settings = NeededInstance<SettingsPopup>(*this)) settings->Show();
}

void ButtonControl::OnCloseSettingsButtonClick() {
    if (SettingsPopup* settings = NeededInstance<SettingsPopup>(*this)) settings->Hide();
    if (PopupManager* backdrop = NeededInstance<PopupManager>(*this)) backdrop->PopupInactive();
}

void ButtonControl::OnTermsOfServiceButtonClick() { vz::Device::OpenWebAddress(Settings().termsOfServiceAddress); }
void ButtonControl::OnPrivacyPolicyButtonClick() { vz::Device::OpenWebAddress(Settings().privacyPolicyAddress); }

void ButtonControl::OnBackToMenuButtonClick() {
    // This way back has no fade of its own. Without a loader the menu scene is loaded by name, and
    // the menu music starts either way.
    if (SceneLoader* loader = SceneLoader::Instance.Get()) loader->LoadMenuScene();
    else vz::Scenes::Load("MenuScene");
    MusicAndSoundControl::WithInstance(&MusicAndSoundControl::StartMenuMusic);
}

void ButtonControl::OnRetryButtonClick() {
    FadeThen([] {
        // Lives are reset before the HUD sets its icons, so the icons can follow the new value. A
        // missing object skips only its own step.
        if (PlayerController* player = NeededInstance<PlayerController>("ButtonControl")) player->ResetPlayerHP();
        if (GameHUD* hud = NeededInstance<GameHUD>("ButtonControl")) hud->SetPlayerHPIcons();
        if (SceneLoader* loader = NeededInstance<SceneLoader>("ButtonControl")) loader->LoadCurrentScene();
        MusicAndSoundControl::WithInstance(&MusicAndSoundControl::StartInGameMusic);
    });
}

void ButtonControl::OnDeleteAllPrefs() {
    vz::Platform::Prefs().DeleteAll();
    auto& files = vz::Platform::Files();
    // Delete is tried only when the file exists, so a missing one is no error; a failed delete is
    // logged and the shuffle reset still runs.
    if (files.Exists(HouseFile) && !files.Delete(HouseFile)) vz::Log::Error("Could not delete {}", HouseFile);
    // The room list keeps this run's shuffled replay in memory; without this the fresh
    // start could still play a shuffled room.
    InGameEvents::OnResetShuffle();
}

void ButtonControl::CheckNoticeForItemButton() {
    // Changing the public ItemNoticeActive shows nothing on screen until this is called.
    if (vz::SceneObject* notice = _itemButtonNotice.Get()) notice->SetActive(ItemNoticeActive);
}

void ButtonControl::ChangeCharacterSkin(int skin) {
    const RewardManager* rewards = NeededInstance<RewardManager>(*this);
    if (SkinAdapter* skins = rewards ? rewards->GetSkinAdapter() : nullptr) skins->SelectSkin(skin);
}

void ButtonControl::ChangePet(int pet) {
    if (PlayerData::PetEnabled() <= 0) PlayerData::SetPetEnabled(1);
    const RewardManager* rewards = NeededInstance<RewardManager>(*this);
    PetAdapter* pets = rewards ? rewards->GetPetAdapter() : nullptr;
    // With 4 pets in the catalogue, choices 0 to 3 have their mark cleared below, while 4 or -1
    // leaves the stored marks alone.
    if (pets) pets->SelectPet(pet);
    // Only a pet of the catalogue has a mark to take away.
    if (pets && pet >= 0 && pet < static_cast<int>(pets->PetData().size())) PlayerData::SetPetNotificationSeen(pet);
    // Runs after the mark is stored, so the shop's check can take the change into account.
    if (ItemScreen* shop = ItemScreen::Instance.Get()) shop->CheckForNotifications();
}

void ButtonControl::PlayAd() {
    // Without an ad service the call does nothing.
    if (auto ads = ServiceLocator::Lookup<IAdService>()) ads->DisplayAdIfAvailable(AdKeys::AFTER_PAUSE_INTERSTITIAL);
}
