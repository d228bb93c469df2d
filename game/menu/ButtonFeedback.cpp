/*
 * Turns button events into feedback: presses, releases and coming-soon calls fire animator
 * triggers, while an accepted press on a lockable button makes it non-interactable until a timed
 * sequence restores it.
 */
#include "game/menu/ButtonFeedback.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "platform/Log.h"

void SmallBigButtonAnim::OnButtonClickDown() {
    if (vz::Animator* a = _animator.Get()) a->SetTrigger("ButtonSmall");
}

void SmallBigButtonAnim::OnButtonClickUp() {
    if (vz::Animator* a = _animator.Get()) a->SetTrigger("ButtonBig");
}

void DisableButton::OnCreated() {
    _button = GetComponent<vz::Button>();
    if (!_button) vz::Log::Warning("{} locks no button: it has none", Name());
}

void DisableButton::OnDisabelButtonClick() {
    vz::Button* b = _button.Get();
    // A press that reaches us while locked (a call from data, a script) changes nothing.
    if (!b || !b->Interactable()) return;
    // Done before the timer starts, so a repeated call fails the check above instead of starting a
    // second lock.
    b->SetInteractable(false);
    Start(Lock());
}

vz::Sequence DisableButton::Lock() {
    co_await vz::Seconds(LockSeconds);
    // Looked up again after the wait, since the button may be gone by then.
    if (vz::Button* b = _button.Get()) b->SetInteractable(true);
}

void ComingSoon::OnCreated() { _animator = GetComponent<vz::Animator>(); }

void ComingSoon::OnComingSoonButtonClick() {
    if (vz::Animator* a = _animator.Get()) a->SetTrigger("ShowComingSoon");
}
