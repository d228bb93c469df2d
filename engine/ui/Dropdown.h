#pragma once
// A drop-down list: its options (texts), the chosen index, and what runs when the choice
// changes ("onValueChanged" bindings from data — a method taking an int receives the new
// index — then listeners added by code). The caption text, when set, shows the chosen
// option. Choosing is SetValue; drawing the opened list is the renderer's business.
#include "engine/core/MethodBinding.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiListeners.h"

#include <string>
#include <vector>

namespace vz {

class Dropdown final : public Selectable {
    VZ_TYPE(Dropdown, Selectable)
public:
    static void Describe(Schema<Dropdown>& s) {
        s.Field("options", &Dropdown::_options)
            .Field("value", &Dropdown::_value)
            .Field("captionText", &Dropdown::_captionText)
            .Field("onValueChanged", &Dropdown::_onValueChanged);
    }

    const std::vector<std::string>& Options() const { return _options; }
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& options);
    void AddOption(std::string option);
    // The chosen index (0 with no options).
    int Value() const { return _value; }
    // Clamped to the options; runs the value-changed callbacks when the choice changes.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    const std::string* ChosenOption() const;
    UiListeners<int>& OnValueChanged() { return _listeners; }

protected:
    void OnCreated() override;

private:
    int Clamp(int index) const;
    void RefreshCaption();

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Text> _captionText;
    std::vector<MethodBinding> _onValueChanged;
    UiListeners<int> _listeners;
};

} // namespace vz
