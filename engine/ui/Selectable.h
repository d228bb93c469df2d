#pragma once
// Base of the controls a person can operate (buttons, drop-down lists): an interactable
// flag, and the graphic that shows the control's state (its own object's graphic unless
// set). A control is interactable when its flag is set, it is active and enabled, and
// every canvas group above it is interactable.
#include "engine/core/Schema.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Graphic.h"

namespace vz {

VZ_ENUM_CLASS(SelectionState, Normal, Pressed, Disabled)

class Selectable : public Behaviour {
    VZ_TYPE(Selectable, Behaviour)
public:
    static void Describe(Schema<Selectable>& s) {
        s.Field("interactable", &Selectable::_interactable).Field("targetGraphic", &Selectable::_targetGraphic);
    }

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // The flag, the control's own activity and the canvas groups above together.
    bool IsInteractable() const;
    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }
    // How a renderer should show it.
    SelectionState State() const;
    bool IsPressed() const { return _pressCount > 0; }
    // What a tap does (a button clicks, a drop-down opens or closes its list); false when
    // it is not interactable.
    virtual bool Click() = 0;

protected:
    Selectable() = default;
    // A touch began / ended on it (the UI's pointer handling calls these).
    virtual void PressDown() {}
    virtual void PressUp() {}
    void OnCreated() override;
    void OnDisabled() override { _pressCount = 0; }

private:
    friend class UiSystem;
    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
    int _pressCount = 0;   // touches holding it down
};

} // namespace vz
