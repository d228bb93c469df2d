#pragma once
// A button. A press that starts and ends over the same interactable button clicks it (on
// release). Each callback runs first the bindings from data ("onClick", "onPressDown",
// "onPressUp": lists of {"object", "component", "method", "arg"}), then the listeners
// code added (OnClick().Add(…)).
#include "engine/core/MethodBinding.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiListeners.h"

#include <vector>

namespace vz {

class Button final : public Selectable {
    VZ_TYPE(Button, Selectable)
public:
    static void Describe(Schema<Button>& s) {
        s.Field("onClick", &Button::_onClick).Field("onPressDown", &Button::_onPressDown).Field("onPressUp", &Button::_onPressUp);
    }

    UiListeners<>& OnClick() { return _clickListeners; }
    UiListeners<>& OnPressDown() { return _pressDownListeners; }
    UiListeners<>& OnPressUp() { return _pressUpListeners; }
    const std::vector<MethodBinding>& ClickBindings() const { return _onClick; }

    // Clicks it as a tap would (bindings, then listeners); false when not interactable.
    bool Click() override;

private:
    void PressDown() override;
    void PressUp() override;

    std::vector<MethodBinding> _onClick;
    std::vector<MethodBinding> _onPressDown;
    std::vector<MethodBinding> _onPressUp;
    UiListeners<> _clickListeners;
    UiListeners<> _pressDownListeners;
    UiListeners<> _pressUpListeners;
};

} // namespace vz
