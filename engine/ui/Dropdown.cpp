/*
 * Keeps the chosen index and the caption text in step with a list of options. Changes to the
 * options or the index end in RefreshCaption, which blanks the caption when nothing is chosen.
 * Only SetValue goes on to run callbacks, after the new index is stored, so they already read it
 * from Value.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

namespace vz {

void Dropdown::OnCreated() {
    Selectable::OnCreated();
    _value = Clamp(_value);
    RefreshCaption();
}

int Dropdown::Clamp(int index) const {
    // std::clamp needs an upper bound of at least 0, so an empty list returns early. With three
    // options, 7 becomes 2.
    if (_options.empty()) return 0;
    return std::clamp(index, 0, static_cast<int>(_options.size()) - 1);
}

void Dropdown::ClearOptions() {
    _options.clear();
    _value = 0;
    RefreshCaption();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    _options.insert(_options.end(), options.begin(), options.end());
    RefreshCaption();
}

void Dropdown::AddOption(std::string option) {
    _options.push_back(std::move(option));
    RefreshCaption();
}

const std::string* Dropdown::ChosenOption() const {
    if (_value < 0 || _value >= static_cast<int>(_options.size())) return nullptr;
    return &_options[static_cast<std::size_t>(_value)];
}

void Dropdown::SetValueWithoutNotify(int index) {
    _value = Clamp(index);
    RefreshCaption();
}

void Dropdown::SetValue(int index) {
    const int next = Clamp(index);
    if (next == _value) return;
    _value = next;
    RefreshCaption();
    const std::vector<MethodBinding> bindings = _onValueChanged;
    // Each binding is a copy, so the index written into its argument never reaches the stored
    // list.
    for (MethodBinding b : bindings) {
        if (b.method && b.method->Kind() == ArgKind::Int) b.arg = MethodArg::Int(next);
        b.Invoke();
    }
    _listeners.Invoke(*this, "onValueChanged", next);
}

void Dropdown::RefreshCaption() {
    if (Text* t = _captionText.Get()) {
        const std::string* chosen = ChosenOption();
        t->SetText(chosen ? *chosen : std::string());
    }
}

} // namespace vz
