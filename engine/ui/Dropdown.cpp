/*
 * Keeps a clamped choice among texts and shows them as a list built anew at each opening. Show
 * spawns the item copies and the blocker, whose button listeners call back into Choose and Hide;
 * Hide destroys them and leaves the template for the next opening. Each change to the options or
 * the value refreshes the caption, but only SetValue runs callbacks, and only when the clamped
 * index differs.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/Objects.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/WarnOnce.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "platform/Transcript.h"

#include <algorithm>

namespace vz {

void Dropdown::OnCreated() {
    Selectable::OnCreated();
    _value = Clamp(_value);
    RefreshCaption();
}

void Dropdown::OnDisabled() {
    Selectable::OnDisabled();
    Hide();
}

// With three options, 7 becomes 2 and -1 becomes 0; an empty list gives 0, so the upper bound of
// -1 never reaches std::clamp.
int Dropdown::Clamp(int index) const {
    if (_options.empty()) return 0;
    return std::clamp(index, 0, static_cast<int>(_options.size()) - 1);
}

void Dropdown::ClearOptions() {
    // The open items hold indices into the old options, so they go before the options do.
    Hide();
    _options.clear();
    _value = 0;
    RefreshCaption();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    _options.insert(_options.end(), options.begin(), options.end());
    // The value stays, yet the caption can change: the first option added to an empty list becomes
    // the chosen one.
    RefreshCaption();
}

void Dropdown::AddOption(std::string option) {
    _options.push_back(std::move(option));
    RefreshCaption();
}

// Null when there are no options, since a value of 0 is then already out of range. The pointer
// refers into _options and lasts only until that vector changes.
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
    // Value and caption are updated before any callback, so callbacks read the new choice.
    _value = next;
    RefreshCaption();
    const std::vector<MethodBinding> bindings = _onValueChanged;
    // Each binding is a copy, so putting the index in its argument leaves the stored one as it
    // was; methods not taking an int keep their own argument.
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

bool Dropdown::Click() {
    if (!IsInteractable()) return false;
    if (Transcript::Enabled()) Transcript::Record("ui", {{"click", Object().PathName()}});
    if (_expanded) Hide();
    else Show();
    return true;
}

std::vector<SceneObject*> Dropdown::Items() const {
    std::vector<SceneObject*> out;
    for (const ObjectRef& item : _items)
        if (SceneObject* o = item.Get()) out.push_back(o);
    return out;
}

void Dropdown::Show() {
    if (_expanded) return;
    RectTransform* list = _template.Get();
    ScrollRect* scroll = list ? list->GetComponent<ScrollRect>() : nullptr;
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    SceneObject* item = content && !content->Object().Children().empty() ? content->Object().Children().front() : nullptr;
    if (!item || !item->GetComponent<RectTransform>()) {
        WarnOncePerScene(*this, "template", "Dropdown {}: its list needs a template with a scroll view whose content holds an item; it does not open",
                         Object().PathName());
        return;
    }
    _expanded = true;

    // Behind the list, over the whole canvas: a tap beside the list closes it.
    SceneObject& blocker = *GetRuntime().CreateObject("Blocker", &Object());
    auto* area = blocker.AddComponent<RectTransform>();
    const Canvas* canvas = UiSystem::CanvasOf(Object());
    const Vec2 canvasSize = canvas ? canvas->RootRect().Size() : Vec2(4096.f);
    area->SetSizeDelta(canvasSize * 4.f);   // wherever the drop-down stands, the canvas is covered
    blocker.AddComponent<Image>()->SetColor(Color{0.f, 0.f, 0.f, 0.f});
    blocker.AddComponent<Button>()->OnClick().Add(*this, [this] { Hide(); });
    // Taking the list's index puts the blocker just before it among the drop-down's children,
    // which relies on the template being a direct child.
    blocker.SetSiblingIndex(list->Object().SiblingIndex());
    _blocker = &blocker;

    list->Object().SetActive(true);
    // At least 1, so that items without height do not all land on one spot.
    const float height = std::max(1.f, item->GetComponent<RectTransform>()->SizeDelta().y);
    for (int i = 0; i < static_cast<int>(_options.size()); ++i) {
        SceneObject* copy = Objects::Spawn(*item, &content->Object());
        copy->SetName(item->Name() + std::to_string(i));
        copy->GetComponent<RectTransform>()->SetAnchoredPosition({0.f, -height * static_cast<float>(i)});
        if (Text* text = copy->GetComponentInChildren<Text>(true)) text->SetText(_options[static_cast<std::size_t>(i)]);
        copy->SetActive(true);
        if (Button* button = copy->GetComponent<Button>()) button->OnClick().Add(*this, [this, i] { Choose(i); });
        _items.emplace_back(copy);
    }
    const float total = height * static_cast<float>(_options.size());
    content->SetSizeDelta({content->SizeDelta().x, total});
    // The chosen option in the middle of the view, as far as the list goes.
    const float view = scroll->ViewportHeight();
    // With height 80, ten options, a view of 400 and value 5: 400 - 160 = 240, which centres the
    // item. Value 0 gives -160, held at 0; value 9 gives 560, held at 400. The inner max keeps the
    // range valid when the list is shorter than the view.
    const float top = std::clamp(height * static_cast<float>(_value) - (view - height) / 2.f, 0.f, std::max(0.f, total - view));
    scroll->StopMovement();
    scroll->SetContentPosition({content->AnchoredPosition().x, top});
}

void Dropdown::Hide() {
    if (!_expanded) return;
    // Cleared first, so a Hide reached again during the teardown returns at once.
    _expanded = false;
    for (const ObjectRef& item : _items)
        if (SceneObject* o = item.Get()) {
            o->SetActive(false);
            Objects::Destroy(o);
        }
    _items.clear();
    if (SceneObject* b = _blocker.Get()) {
        b->SetActive(false);
        Objects::Destroy(b);
    }
    _blocker = {};
    if (RectTransform* list = _template.Get()) list->Object().SetActive(false);
}

void Dropdown::Choose(int index) {
    // Closing comes first, so value callbacks find the list closed and may open it again.
    Hide();
    SetValue(index);
}

} // namespace vz
