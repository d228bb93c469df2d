#pragma once
// A screen, pop-up or switchable group, shown and hidden through its canvas group: shown
// is fully visible, blocks touches and is interactable; hidden lets touches through. The
// object stays active while hidden.
#include "engine/scene/Behaviour.h"
#include "game/core/Enumerations.h"

namespace vz {
class CanvasGroup;
}

class CustomScreen final : public vz::Behaviour {
    VZ_TYPE(CustomScreen, vz::Behaviour)
public:
    static void Describe(vz::Schema<CustomScreen>& s) {
        s.Field("_screenType", &CustomScreen::_screenType).Method("Show", &CustomScreen::Show).Method("Hide", &CustomScreen::Hide);
    }

    ::ScreenType GetScreenType() const { return _screenType; }
    vz::CanvasGroup* GetCanvasGroup() const;
    void Show();
    void Hide();
    bool IsShown() const;

protected:
    void OnCreated() override;

private:
    void Switch(bool shown);
    ::ScreenType _screenType = ::ScreenType::NONE;
    vz::Ref<vz::CanvasGroup> _canvasGroup;
};
