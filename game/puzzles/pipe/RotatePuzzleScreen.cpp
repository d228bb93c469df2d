/*
 * Runs the pipe puzzle from spawn to finish. OnCreated chooses a board template and, outside the
 * first room, a layout text kept for PipePuzzleJSON(); later the screen asks the board's
 * PuzzleCubesGroup whether it is solved. Hide() finishes after the closing animation, the skip
 * reward finishes at once, and both go through one PuzzleFinisher.
 */
#include "game/puzzles/pipe/RotatePuzzleScreen.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/puzzles/pipe/PipeData.h"
#include "game/puzzles/pipe/PuzzleCubesGroup.h"
#include "game/shared/CustomScreen.h"
#include "platform/Log.h"
#include "platform/Random.h"

// The result points into this screen's own fields, so it must not outlive the screen; a type with
// no piece gives null.
const vz::TemplateRef* RotatePuzzleScreen::PieceTemplate(PipeType type) const {
    switch (type) {
    case PipeType::STRAIGHT: return &_straightPipe;
    case PipeType::CURVE: return &_curvePipe;
    case PipeType::VALVE: return &_valvePipe;
    }
    return nullptr;
}

std::string RotatePuzzleScreen::PickLayout() {
    const std::vector<std::string> variants = PipeLayout::LoadVariants();
    if (variants.empty()) {
        vz::Log::Error("RotatePuzzleScreen: no usable file in \"{}\"; the board stays empty and only the skip ends the puzzle",
                       PipeLayout::VariantsFolder);
        return "[]";
    }
    // A single layout needs its own branch, because the draw below starts at index 1. With three
    // layouts it gives index 1 or 2, which relies on Range leaving out its upper bound.
    if (variants.size() == 1) {
        vz::Log::Warning("RotatePuzzleScreen: \"{}\" holds one usable layout; it is played every time", PipeLayout::VariantsFolder);
        return variants.front();
    }
    // The first file in load order is never played.
    return variants[static_cast<std::size_t>(vz::Random::Range(1, static_cast<int>(variants.size())))];
}

void RotatePuzzleScreen::OnCreated() {
    if (!Instance) Instance = this;
    _customScreen = GetComponent<CustomScreen>();
    const vz::TemplateRef* board = &_tutorialPipePuzzle;
    if (!PuzzleCubesGroup::InFirstRoom()) {
        // Picked before the spawn, so the text is in place by the time the new board can ask for
        // it.
        _pipePuzzleJSON = PickLayout();
        board = &_pipePuzzleBackground;
    }
    vz::SceneObject* background = _backgroundObject.Get();
    if (!background || !*board) {
        vz::Log::Warning("RotatePuzzleScreen: no board or no background to put it on; only the skip ends the puzzle");
        return;
    }
    _board = vz::Objects::Spawn(*board, background->Position() + _offsetPuzzlePosition, background->Rotation(), background);
    if (vz::SceneObject* b = _board.Get()) b->SetLocalScale(vz::Vec3(1.f));
}

void RotatePuzzleScreen::OnBeforeFirstFrame() {
    _animator = GetComponent<vz::Animator>();
    if (CustomScreen* s = _customScreen.Get()) s->Show();
    const bool available = PuzzleFlow::SkipAdAvailable();
    if (vz::SceneObject* cover = _disabledSkipButton.Get()) cover->SetActive(!available);
    if (PuzzleCubesGroup::InFirstRoom()) {
        if (vz::SceneObject* finger = _tutorialFinger.Get(); finger && !_tutorialFingerPositions.empty())
            finger->SetLocalPosition(_tutorialFingerPositions.front());
        if (vz::SceneObject* tutorial = _tutorialGO.Get()) tutorial->SetActive(true);
        return;
    }
    Start(ShowSkipButtonLater());
}

vz::Sequence RotatePuzzleScreen::ShowSkipButtonLater() {
    co_await vz::Seconds(_delayForSkipButton);
    // The puzzle may have been solved or finished during the wait, so both are checked only now.
    if (!_finisher.Finished() && !Solved()) PuzzleFlow::RevealSkipButton(_skipButtonAnimator.Get());
}

// A missing board counts as unsolved, so the skip button still appears when nothing could be
// spawned.
bool RotatePuzzleScreen::Solved() const {
    const vz::SceneObject* board = _board.Get();
    const PuzzleCubesGroup* group = board ? board->GetComponent<PuzzleCubesGroup>() : nullptr;
    return group && group->PuzzleCompleted();
}

void RotatePuzzleScreen::SetTopText() {
    if (vz::Text* t = _topText.Get()) t->SetText("Perfect");
}

void RotatePuzzleScreen::DisableSkipButton() { PuzzleFlow::DisableSkipButton(_skipButtonAnimator.Get(), _skipButton.Get()); }

void RotatePuzzleScreen::ChangeTutorialFingerPosition() {
    vz::Animator* fingerAnimator = _tutorialFingerAnimator.Get();
    if (fingerAnimator) fingerAnimator->SetEnabled(false);
    ++_fingerPositionCounter;
    // The length of _fingerPosition sets the number of steps; its values are not read here. With
    // the default three entries, the first two calls move the finger to positions 1 and 2 and the
    // third fades it out.
    if (_fingerPositionCounter >= static_cast<int>(_fingerPosition.size())) {
        // The fade needs a running animator: one left off would keep the finger on screen.
        if (fingerAnimator) fingerAnimator->SetEnabled(true);
        PuzzleFlow::SetTrigger(fingerAnimator, "FadeOut");
        return;
    }
    // When the position list is shorter than the step count, the finger stays where it is for that
    // step.
    if (vz::SceneObject* finger = _tutorialFinger.Get(); finger && _fingerPositionCounter < static_cast<int>(_tutorialFingerPositions.size()))
        finger->SetLocalPosition(_tutorialFingerPositions[static_cast<std::size_t>(_fingerPositionCounter)]);
    if (fingerAnimator) fingerAnimator->SetEnabled(true);
}

void RotatePuzzleScreen::Hide() {
    // Covers a call that comes before the first frame has filled in the animator.
    if (!_animator) _animator = GetComponent<vz::Animator>();
    PuzzleFlow::HideThen(_animator.Get(), "Hide", [this] { FinishMiniGame_AnimEvent(); });
}

void RotatePuzzleScreen::PuzzleSkip_ButtonClickEvent() {
    if (_finisher.Finished()) return;
    PuzzleFlow::OfferSkip();
}

void RotatePuzzleScreen::FinishMiniGame_AnimEvent() { _finisher.Finish(&Object(), "RotatePuzzleScreen", "finish"); }

void RotatePuzzleScreen::SetParametersIfSkipMinigameAdFinished() { _finisher.Finish(&Object(), "RotatePuzzleScreen", "skip reward"); }
