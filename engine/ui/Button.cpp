/*
 * Runs a button's callbacks so that a handler may destroy the button midway.
 */
#include "engine/ui/Button.h"

#include "platform/Transcript.h"

namespace vz {

namespace {
void RunBindings(const std::vector<MethodBinding>& bindings) {
    // A handler may change the list (or destroy the button): run a copy.
    const std::vector<MethodBinding> copy = bindings;
    for (const MethodBinding& b : copy) b.Invoke();
}
} // namespace

bool Button::Click() {
    if (!IsInteractable()) return false;
    // Recorded before any handler runs, while the object and its path still exist.
    if (Transcript::Enabled()) Transcript::Record("ui", {{"click", Object().PathName()}});
    Ref<Button> self(this);
    RunBindings(_onClick);
    // The listeners are members of the button, so they are reached only if the bindings left it
    // alive.
    if (self) _clickListeners.Invoke(*this, "onClick");
    return true;
}

void Button::PressDown() {
    // Unlike Click, this does not test IsInteractable.
    Ref<Button> self(this);
    RunBindings(_onPressDown);
    if (self) _pressDownListeners.Invoke(*this, "onPressDown");
}

void Button::PressUp() {
    Ref<Button> self(this);
    RunBindings(_onPressUp);
    if (self) _pressUpListeners.Invoke(*this, "onPressUp");
}

} // namespace vz
