#pragma once
// A drop-down list: its options (texts), the chosen index, and what runs when the choice
// changes ("onValueChanged" bindings from data — a method taking an int receives the new
// index — then listeners added by code). The caption text, when set, shows the chosen
// option. Choosing is SetValue.
//
// The opened list. A tap on the drop-down opens its list (Show), a tap on it again closes
// it. The list is the `template` object (inactive in data, drawn where it stands): a scroll
// view (a ScrollRect on the template) whose content holds one inactive item, a button with a
// text below it. Opening copies the item once per option under the content, one item's
// height apart from the top ("Item0", "Item1", … for an item named "Item"), with the option's text, sizes the content to the items and
// scrolls the chosen one into view; the list scrolls by dragging. A tap on an item chooses
// it and closes the list; a tap anywhere else lands on a see-through blocker the list lays
// over the whole canvas behind itself, and closes it. The list closes when the drop-down is
// disabled. Without a template a tap does nothing but say so once.
#include "engine/core/MethodBinding.h"
#include "engine/ui/RectTransform.h"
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
            .Field("template", &Dropdown::_template)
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

    // A tap: opens the list, or closes it when open; false when not interactable.
    bool Click() override;
    void Show();
    void Hide();
    bool IsExpanded() const { return _expanded; }
    // The items of the opened list, in option order (empty when closed).
    std::vector<SceneObject*> Items() const;

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    int Clamp(int index) const;
    void RefreshCaption();
    void Choose(int index);

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Text> _captionText;
    Ref<RectTransform> _template;
    std::vector<MethodBinding> _onValueChanged;
    UiListeners<int> _listeners;
    bool _expanded = false;
    ObjectRef _blocker;
    std::vector<ObjectRef> _items;
};

} // namespace vz
