#pragma once
// The menu's button hub: starting the current room, the shop, the village, the relic
// screens, the wheel, the settings and their links, and the way back from a room (retry,
// back to the menu). Rooms carry one too, for the result screens' retry.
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
            .Method("PlayAd", &ButtonControl::PlayAd);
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
    void OnDeleteAllPrefs();
    void CheckNoticeForItemButton();
    // The shop's choices (each item button passes its position): skin `skin` of the
    // catalogue is stored as the chosen skin; pet `pet` is chosen, switched on and seen.
    void ChangeCharacterSkin(int skin);
    void ChangePet(int pet);
    void PlayAd();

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
    // The menu display's pet goes before a scene change (play, the village).
    static void EmptyMenuPetSlot();

    vz::ObjectRef _popupTextSC;
    vz::ObjectRef _itemButtonNotice;
    vz::ObjectRef _spinningWheelButton;
};
