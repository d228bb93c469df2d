#pragma once
// The subscription offer: a few pages the player steps through with a Next button, a dot
// showing the page, shown in the menu until the player has closed it once.
#include "engine/animation/Animator.h"
#include "game/shared/CustomScreen.h"
#include "game/menu/WhiteCircleMove.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Sequence.h"

#include <vector>


class SubscribeScreen final : public vz::Behaviour {
    VZ_TYPE(SubscribeScreen, vz::Behaviour)
public:
    static void Describe(vz::Schema<SubscribeScreen>& s) {
        s.Field("_stepGroups", &SubscribeScreen::_stepGroups)
            .Field("_nextButton", &SubscribeScreen::_nextButton)
            .Field("_circleGroup", &SubscribeScreen::_circleGroup)
            .Field("_subscribeButtonAnimator", &SubscribeScreen::_subscribeButtonAnimator)
            .Method("ShowScreen", &SubscribeScreen::ShowScreen)
            .Method("HideScreen", &SubscribeScreen::HideScreen)
            .Method("OnNextButtonClick", &SubscribeScreen::OnNextButtonClick)
            .Method("OnCloseButtonClick", &SubscribeScreen::OnCloseButtonClick)
            .Method("OnSubscribeButtonClick", &SubscribeScreen::OnSubscribeButtonClick)
            .Method("OnSubscribeButtonClickDown", &SubscribeScreen::OnSubscribeButtonClickDown)
            .Method("OnSubscribeButtonClickUp", &SubscribeScreen::OnSubscribeButtonClickUp);
    }

    void ShowScreen();
    void HideScreen();
    // Steps to the next page. A tap while a step is still running, or on the last page,
    // is ignored: two quick taps must not run past the last page.
    void OnNextButtonClick();
    void OnCloseButtonClick();
    void OnSubscribeButtonClick();
    void OnSubscribeButtonClickDown();
    void OnSubscribeButtonClickUp();

    int ActivePage() const { return _activeScreen; }
    int PageCount() const { return static_cast<int>(_stepGroups.size()); }
    bool StepRunning() const { return _stepRunning; }

protected:
    void OnBeforeFirstFrame() override;
    void OnDisabled() override;

private:
    vz::Sequence NextStep();
    vz::Sequence AfterSubscribePress();
    void ShowOnlyPage(int page);
    CustomScreen* Screen();
    void SetBool(vz::Animator* animator, const char* name, bool value);

    std::vector<vz::ObjectRef> _stepGroups;
    vz::ObjectRef _nextButton;
    vz::ObjectRef _circleGroup;
    vz::Ref<vz::Animator> _subscribeButtonAnimator;

    vz::Ref<vz::Animator> _nextButtonAnimator;
    vz::Ref<vz::Animator> _animator;
    vz::Ref<CustomScreen> _customScreen;
    vz::Ref<WhiteCircleMove> _whiteCircleMove;
    int _activeScreen = 0;
    bool _stepRunning = false;
};
