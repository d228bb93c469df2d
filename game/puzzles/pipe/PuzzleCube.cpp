/*
 * Turns one cell's piece and tells its group when the piece becomes right or stops being right.
 * SetPiece gives a cell its type, then InitializeCube or RotateAndInitializeCube sets it up; in
 * the first room OnBeforeFirstFrame does a setup of its own. A tap starts Turn, which lets OnFrame
 * move the piece for a fixed time and then calls Judge. Verdicts reach the group through Judge
 * alone, both at setup and after turns.
 */
#include "game/puzzles/pipe/PuzzleCube.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/puzzles/PuzzleFlow.h"
#include "game/puzzles/pipe/PuzzleCubesGroup.h"
#include "platform/Log.h"
#include "platform/Random.h"

#include <algorithm>
#include <cmath>

int PuzzleCube::RoundedAngle(float degrees) {
    if (!std::isfinite(degrees)) return 0;
    // 359.8 becomes 360.3, whose quarter number 4 wraps to 0; 89.4 becomes 89.9 and is still
    // judged as 0.
    const float a = vz::NormalizeAngle(degrees) + kJudgeTolerance;
    return (static_cast<int>(std::floor(a / 90.f)) % 4) * 90;
}

void PuzzleCube::OnCreated() {
    if (!_parentObject) _parentObject = Object().FindChild("ParentObject");
    if (!_button) _button = GetComponent<vz::Button>();
}

void PuzzleCube::TakeParts() {
    if (!_puzzleCubesGroup) _puzzleCubesGroup = GetComponentInParent<PuzzleCubesGroup>();
    if (!_animator) _animator = GetComponent<vz::Animator>();
    if (!_parentObject) vz::Log::Warning("PuzzleCube {}: no child named \"ParentObject\"; its piece cannot turn", Name());
    // With the defaults, 450 * 0.3 = 135 degrees fit in the delay, so a turn ends after 0.2 s. A
    // turn cut short would be judged at an angle it was only passing.
    if (_rotationSpeed * _delayForAnimation < 90.f)
        vz::Log::Warning("PuzzleCube {}: a turn of 90 degrees at {} degrees a second does not end within {} s", Name(), _rotationSpeed,
                         _delayForAnimation);
}

void PuzzleCube::SetPiece(PipeType type) {
    _type = type;
    // A valve leaves the flag as it was instead of clearing it.
    if (type != PipeType::VALVE) _activePipe = true;
}

void PuzzleCube::SetButtonEnabled(bool enabled) {
    if (vz::Button* b = _button.Get()) b->SetEnabled(enabled);
}

void PuzzleCube::SetCorrectRotations() {
    switch (_type) {
    case PipeType::STRAIGHT: _correctRotation = {0, 180}; break;
    case PipeType::CURVE: _correctRotation = {0}; break;
    // With no right angles a valve is never judged correct.
    case PipeType::VALVE: _correctRotation.clear(); break;
    }
    _possibleRotations = static_cast<int>(_correctRotation.size());
}

int PuzzleCube::CurrentAngle() const {
    const vz::SceneObject* p = _parentObject.Get();
    return p ? RoundedAngle(p->LocalEulerAngles().z) : 0;
}

void PuzzleCube::Disable() {
    SetButtonEnabled(false);
    // Setup can call this before TakeParts has filled _animator.
    if (vz::Animator* a = _animator ? _animator.Get() : GetComponent<vz::Animator>()) a->SetEnabled(false);
    SetEnabled(false);
}

void PuzzleCube::Judge(bool afterTurn) {
    const int angle = CurrentAngle();
    const bool correct = std::find(_correctRotation.begin(), _correctRotation.end(), angle) != _correctRotation.end();
    if (afterTurn) PuzzleFlow::Record({{"pipe", "turned"}, {"cell", Name()}, {"angle", angle}, {"correct", correct}});
    PuzzleCubesGroup* group = _puzzleCubesGroup.Get();
    // The group hears of changes, not of verdicts: a straight piece going from 0 to 90 to 180
    // gives one WrongMove and then one CorrectMove, and a curve going from 90 to 180 gives none.
    if (correct && !_correctAngle) {
        _correctAngle = true;
        if (afterTurn) PuzzleFlow::SetTrigger(_animator.Get(), "PipeCorrect");
        if (group) group->CorrectMove();
    } else if (!correct && _correctAngle) {
        _correctAngle = false;
        if (group) group->WrongMove();
    }
}

void PuzzleCube::InitializeCube() {
    if (!_activePipe) return Disable();
    TakeParts();
    SetCorrectRotations();
    Judge(false);
    SetButtonEnabled(true);
}

void PuzzleCube::RotateAndInitializeCube() {
    if (_activePipe && !_rotation.empty()) {
        TakeParts();
        // A curve may stand at any of the scramble angles; a straight one at the first.
        const int pick = _type == PipeType::CURVE ? vz::Random::Range(0, static_cast<int>(_rotation.size())) : 0;
        // A straight piece at 180 would already be right, while at the default first angle, 90, it
        // is not.
        if (vz::SceneObject* p = _parentObject.Get()) p->SetLocalEulerAngles({0.f, 0.f, static_cast<float>(_rotation[static_cast<std::size_t>(pick)])});
        PuzzleFlow::Record({{"pipe", "scrambled"}, {"cell", Name()}, {"angle", _rotation[static_cast<std::size_t>(pick)]}});
    }
    // Runs after the scramble so that the first verdict is for the new angle.
    InitializeCube();
}

// The tutorial board is laid out with its pieces beside "ParentObject": they go under it,
// which then stands at the first scramble angle, one tap away from right.
void PuzzleCube::OnBeforeFirstFrame() {
    if (_type == PipeType::VALVE || !PuzzleCubesGroup::InFirstRoom()) return;
    if (!_activePipe) return Disable();
    TakeParts();
    vz::SceneObject* p = _parentObject.Get();
    if (p) {
        // Collected first, because SetParent changes the list of children being walked.
        std::vector<vz::SceneObject*> pieces;
        for (vz::SceneObject* child : Object().Children())
            if (child != p && child->ActiveSelf() && child->Name() != "ParentObject") pieces.push_back(child);
        for (vz::SceneObject* piece : pieces) piece->SetParent(p);
        if (!_rotation.empty()) p->SetLocalEulerAngles({0.f, 0.f, static_cast<float>(_rotation.front())});
    }
    SetCorrectRotations();
    Judge(false);
}

void PuzzleCube::OnFrame() {
    if (!_rotationEnable) return;
    if (vz::SceneObject* p = _parentObject.Get())
        p->SetLocalRotation(vz::RotateTowards(p->LocalRotation(), _targetRotation, _rotationSpeed * vz::Time::DeltaTime()));
}

void PuzzleCube::OnCubeRotateButtonClick() {
    const PuzzleCubesGroup* group = _puzzleCubesGroup.Get();
    // A tap during a turn is dropped: Turn adds 90 to the present angle, so starting again at 45
    // would aim for 135.
    if (!_activePipe || _turning || (group && group->PuzzleCompleted())) return;
    vz::Audio::Play("MinigameTap");
    Start(Turn(true));
}

void PuzzleCube::OnTutorialCubeRotateButtonClick() {
    PuzzleCubesGroup* group = _puzzleCubesGroup.Get();
    if (!_activePipe || _turning || (group && group->PuzzleCompleted())) return;
    vz::Audio::Play("MinigameTap");
    if (group) group->TutorialMoveFingerAndActivateButton();
    Start(Turn(false));
}

vz::Sequence PuzzleCube::Turn(bool enableButtonAfter) {
    _turning = true;
    SetButtonEnabled(false);
    if (vz::SceneObject* p = _parentObject.Get()) {
        vz::Vec3 angles = p->LocalEulerAngles();
        angles.z += 90.f;
        _targetRotation = vz::EulerToQuat(angles);
        _rotationEnable = true;
    }
    co_await vz::Seconds(_delayForAnimation);
    _rotationEnable = false;
    _turning = false;
    // Judged before the group is asked below, since this verdict may be the one that completes the
    // board.
    Judge(true);
    const PuzzleCubesGroup* group = _puzzleCubesGroup.Get();
    // Once the board is solved every button stays off.
    if (enableButtonAfter && !(group && group->PuzzleCompleted())) SetButtonEnabled(true);
}
