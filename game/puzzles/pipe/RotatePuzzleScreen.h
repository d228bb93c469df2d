#pragma once
// The pipe puzzle's screen (the root of the spawned "PipePuzzleScreen"). When created it
// picks the board — the tutorial board in the first room, otherwise a layout file of
// "PipePuzzleVariantsJson" on the variant board — and spawns it; it shows the skip button
// after a delay (not in the first room, where the finger leads the player instead), shows
// "Perfect" when the board is solved and finishes the puzzle at the end of its "Hide".
#include "engine/animation/Animator.h"
#include "engine/core/DataRefs.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Enumerations.h"
#include "game/puzzles/PuzzleFlow.h"

#include <string>
#include <vector>

class CustomScreen;

class RotatePuzzleScreen final : public vz::Behaviour {
    VZ_TYPE(RotatePuzzleScreen, vz::Behaviour)
public:
    static inline vz::Ref<RotatePuzzleScreen> Instance;
    static void Describe(vz::Schema<RotatePuzzleScreen>& s) {
        s.Field("_pipePuzzleBackground", &RotatePuzzleScreen::_pipePuzzleBackground)
            .Field("_tutorialPipePuzzle", &RotatePuzzleScreen::_tutorialPipePuzzle)
            .Field("_backgroundObject", &RotatePuzzleScreen::_backgroundObject)
            .Field("_offsetPuzzlePosition", &RotatePuzzleScreen::_offsetPuzzlePosition)
            .Field("_topText", &RotatePuzzleScreen::_topText)
            .Field("_delayForSkipButton", &RotatePuzzleScreen::_delayForSkipButton)
            .Field("_skipButton", &RotatePuzzleScreen::_skipButton)
            .Field("_skipButtonAnimator", &RotatePuzzleScreen::_skipButtonAnimator)
            .Field("_disabledSkipButton", &RotatePuzzleScreen::_disabledSkipButton)
            .Field("_tutorialGO", &RotatePuzzleScreen::_tutorialGO)
            .Field("_tutorialFinger", &RotatePuzzleScreen::_tutorialFinger)
            .Field("_tutorialFingerAnimator", &RotatePuzzleScreen::_tutorialFingerAnimator)
            .Field("_tutorialFingerPositions", &RotatePuzzleScreen::_tutorialFingerPositions)
            .Field("_fingerPosition", &RotatePuzzleScreen::_fingerPosition)
            .Field("_valvePipe", &RotatePuzzleScreen::_valvePipe)
            .Field("_curvePipe", &RotatePuzzleScreen::_curvePipe)
            .Field("_straightPipe", &RotatePuzzleScreen::_straightPipe)
            .Method("SetTopText", &RotatePuzzleScreen::SetTopText)
            .Method("DisableSkipButton", &RotatePuzzleScreen::DisableSkipButton)
            .Method("ChangeTutorialFingerPosition", &RotatePuzzleScreen::ChangeTutorialFingerPosition)
            .Method("PuzzleSkip_ButtonClickEvent", &RotatePuzzleScreen::PuzzleSkip_ButtonClickEvent)
            .Method("SetParametersIfSkipMinigameAdFinished", &RotatePuzzleScreen::SetParametersIfSkipMinigameAdFinished)
            .Method("FinishMiniGame_AnimEvent", &RotatePuzzleScreen::FinishMiniGame_AnimEvent);
    }

    const vz::TemplateRef& ValvePipe() const { return _valvePipe; }
    const vz::TemplateRef& CurvePipe() const { return _curvePipe; }
    const vz::TemplateRef& StraightPipe() const { return _straightPipe; }
    const vz::TemplateRef* PieceTemplate(PipeType type) const;
    const std::string& PipePuzzleJSON() const { return _pipePuzzleJSON; }
    vz::SceneObject* Board() const { return _board.Get(); }
    int FingerPositionCounter() const { return _fingerPositionCounter; }

    void SetTopText();
    void DisableSkipButton();
    void ChangeTutorialFingerPosition();
    void PuzzleSkip_ButtonClickEvent();
    void SetParametersIfSkipMinigameAdFinished();
    void FinishMiniGame_AnimEvent();
    // "Hide": the closing animation, whose end finishes the puzzle.
    void Hide();

protected:
    void OnCreated() override;
    void OnBeforeFirstFrame() override;

private:
    // The layout to play: a random usable file other than the first in load order.
    static std::string PickLayout();
    vz::Sequence ShowSkipButtonLater();
    bool Solved() const;

    vz::TemplateRef _pipePuzzleBackground;
    vz::TemplateRef _tutorialPipePuzzle;
    vz::ObjectRef _backgroundObject;
    vz::Vec3 _offsetPuzzlePosition{0.f};
    vz::Ref<vz::Text> _topText;
    float _delayForSkipButton = 2.f;
    vz::Ref<vz::Button> _skipButton;
    vz::Ref<vz::Animator> _skipButtonAnimator;
    vz::ObjectRef _disabledSkipButton;
    vz::ObjectRef _tutorialGO;
    vz::ObjectRef _tutorialFinger;
    vz::Ref<vz::Animator> _tutorialFingerAnimator;
    std::vector<vz::Vec3> _tutorialFingerPositions;
    std::vector<int> _fingerPosition{0, 0, 0};
    int _fingerPositionCounter = 0;
    vz::TemplateRef _valvePipe;
    vz::TemplateRef _curvePipe;
    vz::TemplateRef _straightPipe;
    vz::Ref<vz::Animator> _animator;
    std::string _pipePuzzleJSON;
    vz::Ref<CustomScreen> _customScreen;
    vz::ObjectRef _board;
    PuzzleFinisher _finisher;
};
