#pragma once
// The dimming backdrop behind the menu's pop-ups. It follows a pop-up 0.2 s after the
// button press, so the pressed button's animation is seen before the backdrop covers it.
#include "engine/scene/Behaviour.h"
#include "engine/time/Sequence.h"

class CustomScreen;

class PopupManager final : public vz::Behaviour {
    VZ_TYPE(PopupManager, vz::Behaviour)
public:
    static inline vz::Ref<PopupManager> Instance;
    static constexpr float Delay = 0.2f;

    static void Describe(vz::Schema<PopupManager>& s) {
        s.Method("PopupActive", &PopupManager::PopupActive).Method("PopupInactive", &PopupManager::PopupInactive);
    }
    void PopupActive();
    void PopupInactive();

protected:
    void OnCreated() override;
    void OnBeforeFirstFrame() override;

private:
    vz::Sequence SwitchLater(bool shown);
    vz::Ref<CustomScreen> _screen;
};
