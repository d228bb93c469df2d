#pragma once
// The menu's settings pop-up: graphics quality stepped through the three presets with two
// arrows, the sound and music toggles, the terms and privacy links, and a hidden door to
// the developer panel.
#include "engine/ui/Text.h"
#include "game/shared/CustomScreen.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Sequence.h"

#include <string_view>


class SettingsPopup final : public vz::Behaviour {
    VZ_TYPE(SettingsPopup, vz::Behaviour)
public:
    static inline vz::Ref<SettingsPopup> Instance;
    static constexpr int PresetCount = 3;
    static constexpr float Delay = 0.2f;

    static void Describe(vz::Schema<SettingsPopup>& s) {
        s.Field("_cheatsCustomScreen", &SettingsPopup::_cheatsCustomScreen)
            .Field("_videoQualityButtonText", &SettingsPopup::_videoQualityButtonText)
            .Method("Show", &SettingsPopup::Show)
            .Method("Hide", &SettingsPopup::Hide)
            .Method("OnRightVideoQualityButtonClick", &SettingsPopup::OnRightVideoQualityButtonClick)
            .Method("OnLeftVideoQualityButtonClick", &SettingsPopup::OnLeftVideoQualityButtonClick)
            .Method("CheatsShow", &SettingsPopup::CheatsShow)
            .Method("CheatsHide", &SettingsPopup::CheatsHide);
    }

    void Show();
    void Hide();
    void OnRightVideoQualityButtonClick();
    void OnLeftVideoQualityButtonClick();
    void SetButtonText();
    void CheatsShow();
    void CheatsHide();

    int VideoQualityValue() const { return _videoQualityValue; }
    CustomScreen* GetCustomScreen() const;
    // "LOW", "MEDIUM", "HIGH" for the preset indices 0, 1, 2; empty for any other.
    static std::string_view LabelOf(int index);

protected:
    void OnCreated() override;
    void OnBeforeFirstFrame() override;

private:
    void Apply(int index);
    vz::Sequence ShowLater();
    vz::Sequence HideLater();
    // The menu's 3D pet is drawn over the interface: it is put away while the pop-up or the
    // developer panel is up, and comes back when both are gone.
    void PetAwayWhileUp();

    bool _shown = false;
    bool _cheatsShown = false;
    vz::Ref<CustomScreen> _cheatsCustomScreen;
    vz::Ref<vz::Text> _videoQualityButtonText;
    vz::Ref<CustomScreen> _customScreen;
    int _videoQualityValue = 0;
};
