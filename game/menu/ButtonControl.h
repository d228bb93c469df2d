#pragma once
// The menu's button hub: starting the current room, the shop, the village, the relic
// screens, the wheel, the settings and their links, the developer panel's buttons, and the
// way back from a room (retry, back to the menu). Rooms carry one too, for the result
// screens' retry.
#include "engine/scene/Behaviour.h"
#include "engine/time/Sequence.h"

#include <functional>
#include <string_view>

class ButtonControl final : public vz::Behaviour {
    VZ_TYPE(ButtonControl, vz::Behaviour)
public:
    static inline vz::Ref<ButtonControl> Instance;

    static constexpr std::string_view ReachChapter2 = "reach chapter 2";
    static constexpr std::string_view ReachChapter3 = "reach chapter 3";
    static constexpr std::string_view HouseFile = "house.txt";

    static void Describe(vz::Schema<ButtonControl>& s) {
        s.Field("_popupTextSC", &ButtonControl::_popupTextSC)
            .Field("_itemButtonNotice", &ButtonControl::_itemButtonNotice)
            .Field("_spinningWheelButton", &ButtonControl::_spinningWheelButton)
            .Method("OnPlayGameButtonClick", &ButtonControl::OnPlayGameButtonClick)
            .Method("OnItemButtonClick", &ButtonControl::OnItemButtonClick)
            .Method("OnCloseItemButtonClick", &ButtonControl::OnCloseItemButtonClick)
            .Method("OnBuildingButtonClick", &ButtonControl::OnBuildingButtonClick)
            .Method("OnRelicScreenBookButtonClick", &ButtonControl::OnRelicScreenBookButtonClick)
            .Method("OnRelicScreenScrollButtonClick", &ButtonControl::OnRelicScreenScrollButtonClick)
            .Method("OnSpinButtonClick", &ButtonControl::OnSpinButtonClick)
            .Method("OnCloseSpinButtonClick", &ButtonControl::OnCloseSpinButtonClick)
            .Method("OnSettingsButtonClick", &ButtonControl::OnSettingsButtonClick)
            .Method("OnCloseSettingsButtonClick", &ButtonControl::OnCloseSettingsButtonClick)
            .Method("OnTermsOfServiceButtonClick", &ButtonControl::OnTermsOfServiceButtonClick)
            .Method("OnPrivacyPolicyButtonClick", &ButtonControl::OnPrivacyPolicyButtonClick)
            .Method("OnBackToMenuButtonClick", &ButtonControl::OnBackToMenuButtonClick)
            .Method("OnRetryButtonClick", &ButtonControl::OnRetryButtonClick)
            .Method("OnDeleteAllPrefs", &ButtonControl::OnDeleteAllPrefs)
            .Method("CheckNoticeForItemButton", &ButtonControl::CheckNoticeForItemButton)
            .Method("ChangeCharacterSkin", &ButtonControl::ChangeCharacterSkin)
            .Method("ChangePet", &ButtonControl::ChangePet)
            .Method("PlayAd", &ButtonControl::PlayAd)
            .Method("OnCheatsButtonClick", &ButtonControl::OnCheatsButtonClick)
            .Method("OnCloseCheatsButtonClick", &ButtonControl::OnCloseCheatsButtonClick)
            .Method("OnCheatAdsOff", &ButtonControl::OnCheatAdsOff)
            .Method("OnPetCheatButton", &ButtonControl::OnPetCheatButton)
            .Method("OnPipeButtonClick", &ButtonControl::OnPipeButtonClick)
            .Method("OnLockButtonClick", &ButtonControl::OnLockButtonClick)
            .Method("OnCheatFreeMove", &ButtonControl::OnCheatFreeMove)
            .Method("OnCheatGridMove", &ButtonControl::OnCheatGridMove)
            .Method("OnCheatCheckpointMove", &ButtonControl::OnCheatCheckpointMove)
            .Method("OnCheatMoreCoinsButtonClick", &ButtonControl::OnCheatMoreCoinsButtonClick)
            .Method("OnCheatResetButtonClick", &ButtonControl::OnCheatResetButtonClick);
    }

    void OnPlayGameButtonClick();
    void OnItemButtonClick();
    void OnCloseItemButtonClick();
    void OnBuildingButtonClick();
    void OnRelicScreenBookButtonClick();
    void OnRelicScreenScrollButtonClick();
    void OnSpinButtonClick();
    void OnCloseSpinButtonClick();
    void OnSettingsButtonClick();
    void OnCloseSettingsButtonClick();
    void OnTermsOfServiceButtonClick();
    void OnPrivacyPolicyButtonClick();
    void OnBackToMenuButtonClick();
    void OnRetryButtonClick();
    // Every stored value, then the data folder's files of the run (the village's record,
    // the shuffled order, the timers), then ResetShuffle: nothing of the old run is left
    // for the next room the player starts.
    void OnDeleteAllPrefs();
    void CheckNoticeForItemButton();
    // The shop's choices (each item button passes its position): skin `skin` of the
    // catalogue is stored as the chosen skin; pet `pet` is chosen, switched on and seen.
    void ChangeCharacterSkin(int skin);
    void ChangePet(int pet);
    void PlayAd();

    // ---- the developer panel (the settings pop-up's hidden door opens it)
    void OnCheatsButtonClick();
    void OnCloseCheatsButtonClick();
    void OnCheatAdsOff();      // toggles GameConfiguration::AdsOff
    void OnPetCheatButton();   // toggles GameConfiguration::PetOn
    void OnPipeButtonClick();
    void OnLockButtonClick();
    // The scheme `moveType` (a MovementType number, bound on each button) through the
    // scene's movement adapter; a scene without one (the menu) is told and nothing changes.
    void OnCheatFreeMove(int moveType);
    void OnCheatGridMove(int moveType);
    void OnCheatCheckpointMove(int moveType);
    void OnCheatMoreCoinsButtonClick();   // 10000 coins into the wallet
    // The wipe: everything OnDeleteAllPrefs deletes, the audio toolkit's persistent
    // object destroyed, then a fresh start from "InitScene".
    void OnCheatResetButtonClick();

    static constexpr int CheatCoins = 10000;
    static constexpr std::string_view FreshStartScene = "InitScene";

    // The menu display's pet goes before a scene change (play, the village, a room of the
    // developer panel).
    static void EmptyMenuPetSlot();

    bool ItemNoticeActive = false;
    vz::SceneObject* SpinningWheelButton() const { return _spinningWheelButton.Get(); }
    void SetSpinningWheelButton(vz::SceneObject* button) { _spinningWheelButton = button; }

protected:
    void OnCreated() override;

private:
    void ShowPopupText(std::string_view text);
    // Fades the screen out, then runs `steps` (a scene change behind the black).
    void FadeThen(std::function<void()> steps);
    vz::Sequence VillageAfterPress();
    void CheatMovement(int moveType);

    vz::ObjectRef _popupTextSC;
    vz::ObjectRef _itemButtonNotice;
    vz::ObjectRef _spinningWheelButton;
};
