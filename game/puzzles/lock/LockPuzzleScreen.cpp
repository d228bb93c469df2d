/*
 * Drives the screen's own animations and passes their outcome to the lock: the end of the closing
 * one reaches FinishMinigame, while the opening one may bring up the hint. The lock is looked up
 * anew at each event, and a missing one is tolerated.
 */
#include "game/puzzles/lock/LockPuzzleScreen.h"

#include "engine/animation/Animator.h"
#include "game/core/NeededInstance.h"
#include "game/core/PlayerData.h"
#include "game/puzzles/PuzzleFlow.h"
#include "game/puzzles/lock/LockManager.h"
#include "game/shared/CustomScreen.h"
#include "platform/Log.h"

void LockPuzzleScreen::OnBeforeFirstFrame() {
    _animator = GetComponent<vz::Animator>();
    _customScreen = GetComponent<CustomScreen>();
    if (CustomScreen* s = _customScreen.Get()) s->Show();
}

// Fetches the animator on demand, so Hide does not depend on OnBeforeFirstFrame having run.
vz::Animator* LockPuzzleScreen::ScreenAnimator() {
    if (!_animator) _animator = GetComponent<vz::Animator>();
    return _animator.Get();
}

void LockPuzzleScreen::Hide() {
    PuzzleFlow::HideThen(ScreenAnimator(), "Hide", [this] { FinishMiniGame_AnimEvent(); });
}

void LockPuzzleScreen::FinishMiniGame_AnimEvent() {
    if (LockManager* lock = NeededInstance<LockManager>(*this)) lock->FinishMinigame();
    else vz::Log::Warning("LockPuzzleScreen: no lock to finish");
}

void LockPuzzleScreen::ShowTutorial_AnimEvent() {
    if (PlayerData::CurrentRoom() > 0) return;
    if (LockManager* lock = NeededInstance<LockManager>(*this)) lock->ShowTutorial();
}
