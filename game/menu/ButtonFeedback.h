#pragma once
// Small behaviours that make the menu's buttons answer a touch: a press-and-release
// scale animation, a one-second lock against double taps, and a "coming soon" tag.
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Sequence.h"


// Shrinks the button while it is held and lets it spring back on release.
class SmallBigButtonAnim final : public vz::Behaviour {
    VZ_TYPE(SmallBigButtonAnim, vz::Behaviour)
public:
    static void Describe(vz::Schema<SmallBigButtonAnim>& s) {
        s.Field("_animator", &SmallBigButtonAnim::_animator)
            .Method("OnButtonClickDown", &SmallBigButtonAnim::OnButtonClickDown)
            .Method("OnButtonClickUp", &SmallBigButtonAnim::OnButtonClickUp);
    }
    void OnButtonClickDown();
    void OnButtonClickUp();

private:
    vz::Ref<vz::Animator> _animator;
};

// A button that takes one press a second: a quick second tap would start the same screen
// change twice.
class DisableButton final : public vz::Behaviour {
    VZ_TYPE(DisableButton, vz::Behaviour)
public:
    static constexpr float LockSeconds = 1.f;
    static void Describe(vz::Schema<DisableButton>& s) { s.Method("OnDisabelButtonClick", &DisableButton::OnDisabelButtonClick); }
    void OnDisabelButtonClick();

protected:
    void OnCreated() override;

private:
    vz::Sequence Lock();
    vz::Ref<vz::Button> _button;
};

// Plays the "coming soon" tag over a button whose screen is not open yet.
class ComingSoon final : public vz::Behaviour {
    VZ_TYPE(ComingSoon, vz::Behaviour)
public:
    static void Describe(vz::Schema<ComingSoon>& s) {
        s.Field("_displayDuration", &ComingSoon::_displayDuration).Method("OnComingSoonButtonClick", &ComingSoon::OnComingSoonButtonClick);
    }
    void OnComingSoonButtonClick();

protected:
    void OnCreated() override;

private:
    vz::Ref<vz::Animator> _animator;
    float _displayDuration = 1.f;   // kept for the designers; the animation sets the length
};
