#pragma once
// The lock puzzle's screen (the root of the spawned "LockPuzzleScreen"): it shows itself
// before its first frame and relays its animation's events to the lock — the end of "Hide"
// finishes the puzzle, and the opening may show the first room's hint.
#include "engine/animation/Animator.h"
#include "engine/scene/Behaviour.h"

class CustomScreen;

class LockPuzzleScreen final : public vz::Behaviour {
    VZ_TYPE(LockPuzzleScreen, vz::Behaviour)
public:
    static void Describe(vz::Schema<LockPuzzleScreen>& s) {
        s.Method("FinishMiniGame_AnimEvent", &LockPuzzleScreen::FinishMiniGame_AnimEvent)
            .Method("ShowTutorial_AnimEvent", &LockPuzzleScreen::ShowTutorial_AnimEvent);
    }
    void FinishMiniGame_AnimEvent();
    void ShowTutorial_AnimEvent();
    // "Hide": the closing animation, whose end finishes the puzzle.
    void Hide();

protected:
    void OnBeforeFirstFrame() override;

private:
    vz::Animator* ScreenAnimator();
    vz::Ref<vz::Animator> _animator;
    vz::Ref<CustomScreen> _customScreen;
};
