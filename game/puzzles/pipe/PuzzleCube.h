#pragma once
// One cell of a pipe board. A cell holding a straight or curve piece is turnable: a tap
// turns its "ParentObject" child (which carries the piece) by 90° and, once the turn has
// had its time, judges the angle it stands at. A straight piece is right at 0° or 180°, a
// curve only at 0°.
#include "engine/animation/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Sequence.h"
#include "engine/ui/Button.h"
#include "game/core/Enumerations.h"

#include <vector>

class PuzzleCubesGroup;

class PuzzleCube final : public vz::Behaviour {
    VZ_TYPE(PuzzleCube, vz::Behaviour)
public:
    static void Describe(vz::Schema<PuzzleCube>& s) {
        s.Field("_activePipe", &PuzzleCube::_activePipe)
            .Field("_rotationSpeed", &PuzzleCube::_rotationSpeed)
            .Field("_delayForAnimation", &PuzzleCube::_delayForAnimation)
            .Field("_parentObject", &PuzzleCube::_parentObject)
            .Field("_type", &PuzzleCube::_type)
            .Field("_rotation", &PuzzleCube::_rotation)
            .Field("_button", &PuzzleCube::_button)
            .Method("OnCubeRotateButtonClick", &PuzzleCube::OnCubeRotateButtonClick)
            .Method("OnTutorialCubeRotateButtonClick", &PuzzleCube::OnTutorialCubeRotateButtonClick);
    }

    // The angle a cell is judged at: normalised to [0, 360), rounded down to a multiple of
    // 90 after half a degree of tolerance (a piece turned to 89.9999° is at 90°), 360 as 0.
    static int RoundedAngle(float degrees);
    static constexpr float kJudgeTolerance = 0.5f;

    bool CorrectAngle() const { return _correctAngle; }
    bool ActivePipe() const { return _activePipe; }
    PipeType Type() const { return _type; }
    vz::SceneObject* ParentObject() const { return _parentObject.Get(); }
    vz::Button* GetButton() const { return _button.Get(); }
    // The rounded angle the piece stands at now.
    int CurrentAngle() const;
    bool Turning() const { return _turning; }
    const std::vector<int>& CorrectRotations() const { return _correctRotation; }

    // A piece of a layout has been placed in the cell: straight and curve pieces turn,
    // a valve stays as it is.
    void SetPiece(PipeType type);
    void SetButtonEnabled(bool enabled);

    void InitializeCube();
    void RotateAndInitializeCube();
    void OnCubeRotateButtonClick();
    void OnTutorialCubeRotateButtonClick();

protected:
    void OnCreated() override;
    void OnBeforeFirstFrame() override;
    void OnFrame() override;

private:
    void TakeParts();
    void SetCorrectRotations();
    void Disable();
    // Judges the angle; after a turn the turn is recorded and "PipeCorrect" plays when the
    // piece comes right.
    void Judge(bool afterTurn);
    vz::Sequence Turn(bool enableButtonAfter);

    bool _activePipe = false;
    float _rotationSpeed = 450.f;
    float _delayForAnimation = 0.3f;
    vz::ObjectRef _parentObject;
    PipeType _type = PipeType::STRAIGHT;
    std::vector<int> _rotation{90, 180, 270};
    std::vector<int> _correctRotation;
    int _possibleRotations = 1;
    vz::Ref<PuzzleCubesGroup> _puzzleCubesGroup;
    vz::Ref<vz::Animator> _animator;
    vz::Ref<vz::Button> _button;
    vz::Quat _targetRotation{1.f, 0.f, 0.f, 0.f};
    bool _rotationEnable = false;
    bool _turning = false;
    bool _correctAngle = false;
};
