/*
 * Finds a control's default graphic and works out its state, in which being disabled outranks
 * being pressed.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace vz {

void Selectable::OnCreated() {
    // A graphic that is already set is kept.
    if (!_targetGraphic) _targetGraphic = GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::Resolve(Object()).interactable;
}

SelectionState Selectable::State() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    return IsPressed() ? SelectionState::Pressed : SelectionState::Normal;
}

} // namespace vz
