/*
 * Runs the paged offer. If the stored flag is still 0, the first frame looks up the animators and
 * the dot, shows the current page and opens the screen; otherwise nothing is set up. Each accepted
 * Next tap starts a timed step that swaps the page groups, and _stepRunning keeps a second step
 * from starting meanwhile. Closing stores 1, which ends the offer for later starts.
 */
#include "game/menu/SubscribeScreen.h"

#include "engine/animation/Animator.h"
#include "game/core/PlayerData.h"
#include "game/menu/WhiteCircleMove.h"
#include "game/shared/CustomScreen.h"

namespace {
void SetShown(const vz::ObjectRef& object, bool shown) {
    if (vz::SceneObject* o = object.Get()) o->SetActive(shown);
}
} // namespace

void SubscribeScreen::OnBeforeFirstFrame() {
    // On this early return the two animators and the dot stay unset, so every use of them has to
    // cope with null.
    if (PlayerData::SubscribeScreen() != 0) return;
    if (vz::SceneObject* next = _nextButton.Get()) _nextButtonAnimator = next->GetComponent<vz::Animator>();
    _animator = GetComponent<vz::Animator>();
    _whiteCircleMove = GetComponentInChildren<WhiteCircleMove>(true);
    ShowOnlyPage(_activeScreen);
    SetShown(_nextButton, true);
    SetShown(_circleGroup, true);
    ShowScreen();
    if (vz::Animator* a = _animator.Get()) a->SetInt("ShowActiveScreen", _activeScreen);
    SetBool(_nextButtonAnimator.Get(), "FingerAnim", true);
}

// A step cut short by the screen being switched off must not lock Next for good.
void SubscribeScreen::OnDisabled() { _stepRunning = false; }

void SubscribeScreen::SetBool(vz::Animator* animator, const char* name, bool value) {
    if (animator) animator->SetBool(name, value);
}

void SubscribeScreen::ShowOnlyPage(int page) {
    // A page outside the range matches no index and so hides every group.
    for (int i = 0; i < PageCount(); ++i) SetShown(_stepGroups[static_cast<std::size_t>(i)], i == page);
}

CustomScreen* SubscribeScreen::Screen() {
    if (!_customScreen) _customScreen = GetComponent<CustomScreen>();
    return _customScreen.Get();
}

void SubscribeScreen::ShowScreen() {
    if (CustomScreen* s = Screen()) s->Show();
}

void SubscribeScreen::HideScreen() {
    if (CustomScreen* s = Screen()) s->Hide();
}

void SubscribeScreen::OnNextButtonClick() {
    // With three pages a tap on page 1 passes (1 < 2) and one on page 2 is ignored; with no pages
    // the limit is -1, so each tap is ignored.
    if (_stepRunning || _activeScreen >= PageCount() - 1) return;
    _stepRunning = true;
    SetBool(_nextButtonAnimator.Get(), "FingerAnim", false);
    if (WhiteCircleMove* dots = _whiteCircleMove.Get()) dots->StartCircleMove();
    Start(NextStep());
}

vz::Sequence SubscribeScreen::NextStep() {
    int previous = _activeScreen;
    // The index moves on before the first wait, so ActivePage() already names the new page while
    // the old one is still shown for 0.3 seconds.
    _activeScreen = previous + 1;
    co_await vz::Seconds(0.3);
    if (previous < PageCount()) SetShown(_stepGroups[static_cast<std::size_t>(previous)], false);
    if (_activeScreen < PageCount()) SetShown(_stepGroups[static_cast<std::size_t>(_activeScreen)], true);
    // With three pages the step from 1 to 2 meets 2 >= 2, so the button and the dots go together
    // with the swap.
    if (_activeScreen >= PageCount() - 1) {
        SetShown(_nextButton, false);
        SetShown(_circleGroup, false);
    }
    if (vz::Animator* a = _animator.Get()) a->SetInt("ShowActiveScreen", _activeScreen);
    co_await vz::Seconds(0.7);
    SetBool(_nextButtonAnimator.Get(), "ShowNextButton", true);
    co_await vz::Seconds(0.3);
    SetBool(_nextButtonAnimator.Get(), "FingerAnim", true);
    SetBool(_nextButtonAnimator.Get(), "ShowNextButton", false);
    // Next is unlocked only after all three waits, 0.3 + 0.7 + 0.3 = 1.3 seconds after the step
    // began.
    _stepRunning = false;
}

void SubscribeScreen::OnCloseButtonClick() {
    PlayerData::SetSubscribeScreen(1);
    HideScreen();
}

void SubscribeScreen::OnSubscribeButtonClick() { Start(AfterSubscribePress()); }

// The press animation plays; the offer itself has nothing behind it yet.
vz::Sequence SubscribeScreen::AfterSubscribePress() { co_await vz::Seconds(0.2); }

void SubscribeScreen::OnSubscribeButtonClickDown() {
    if (vz::Animator* a = _subscribeButtonAnimator.Get()) a->SetTrigger("SubscribeButtonSmall");
}

void SubscribeScreen::OnSubscribeButtonClickUp() {
    if (vz::Animator* a = _subscribeButtonAnimator.Get()) a->SetTrigger("SubscribeButtonBig");
}
