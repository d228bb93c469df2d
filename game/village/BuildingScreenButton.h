#pragma once
// A button of the spots' way of building: one tap shows its building (the previous preview
// goes first) and its build button; the build button builds. The screen controller lets
// one show through per touch (BuildingSet). What the button calls is wired by the scene
// (the bindings) or by code (Initialize…); code wins.
//
// A used button keeps the integer 1 under its own scene-object name in the store
// (VillageButtonKey: a name that is a game key is refused).
#include "engine/core/MethodBinding.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"

#include <functional>
#include <string>

class BuildingScreenButton final : public vz::Behaviour {
    VZ_TYPE(BuildingScreenButton, vz::Behaviour)
public:
    static void Describe(vz::Schema<BuildingScreenButton>& s) {
        s.Field("_buildButton", &BuildingScreenButton::_buildButton)
            .Field("_thisButton", &BuildingScreenButton::_thisButton)
            .Field("_clickHandler", &BuildingScreenButton::_clickHandler)
            .Field("_secondaryClickHandler", &BuildingScreenButton::_secondaryClickHandler)
            .Field("_buildButtonHandler", &BuildingScreenButton::_buildButtonHandler)
            .Method("OnShowButtonClick", &BuildingScreenButton::OnShowButtonClick)
            .Method("OnShowSecondaryButtonClick", &BuildingScreenButton::OnShowSecondaryButtonClick)
            .Method("OnBuildButtonClick", &BuildingScreenButton::OnBuildButtonClick)
            .Method("ResetButtonState", &BuildingScreenButton::ResetButtonState)
            .Method("DisableButton", &BuildingScreenButton::DisableButton);
    }

    vz::SceneObject* BuildButton() const { return _buildButton.Get(); }
    void Initialize(std::function<void()> handler) { _click = std::move(handler); }
    void InitializeSecondary(std::function<void(int)> handler) { _secondaryClick = std::move(handler); }
    void InitializeBuild(std::function<void()> handler) { _build = std::move(handler); }

    void OnShowButtonClick();
    void OnShowSecondaryButtonClick(int index);
    void OnBuildButtonClick();
    void ResetButtonState();
    void DisableButton();
    // Renames the button's object; a button used in an earlier visit is disabled again and
    // its click handler called (it shows what was built).
    void SetKeyForPlayerPrefs(const std::string& name);

    bool CantResetButton() const { return _cantResetButton; }

protected:
    void OnBeforeFirstFrame() override;

private:
    // False while an earlier show tap of the same touch holds the controller.
    bool TakeTouch();
    void Click();
    void ShowBuildButton(bool shown);
    void SetInteractable(bool on);

    vz::ObjectRef _buildButton;
    vz::Ref<vz::Button> _thisButton;
    vz::MethodBinding _clickHandler;
    vz::MethodBinding _secondaryClickHandler;
    vz::MethodBinding _buildButtonHandler;
    std::function<void()> _click;
    std::function<void(int)> _secondaryClick;
    std::function<void()> _build;
    bool _cantResetButton = false;
};
