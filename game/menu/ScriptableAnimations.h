#pragma once
// Animations written in code and started from scene data (a button, an animation event).
#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Sequence.h"

class ScriptableAnimations : public vz::Behaviour {
    VZ_TYPE(ScriptableAnimations, vz::Behaviour)
public:
    static void Describe(vz::Schema<ScriptableAnimations>& s) {
        s.Method("StartAnimation", &ScriptableAnimations::StartAnimation).Method("StopAnimation", &ScriptableAnimations::StopAnimation);
    }
    virtual vz::Sequence DoAnimation() = 0;
    // Runs DoAnimation as a timed sequence of this behaviour.
    virtual void StartAnimation();
    // Ends a running animation where it stands.
    virtual void StopAnimation();

protected:
    ScriptableAnimations() = default;

private:
    vz::SequenceHandle _running;
};

// Grows or shrinks an object to a target scale at a steady pace.
class ScaleAnimation final : public ScriptableAnimations {
    VZ_TYPE(ScaleAnimation, ScriptableAnimations)
public:
    static void Describe(vz::Schema<ScaleAnimation>& s) {
        s.Field("_targetScale", &ScaleAnimation::_targetScale)
            .Field("_scaleSpeed", &ScaleAnimation::_scaleSpeed)
            .Field("_objectToScale", &ScaleAnimation::_objectToScale);
    }
    vz::Sequence DoAnimation() override;

private:
    vz::Vec3 _targetScale{1.f};
    float _scaleSpeed = 1.f;   // progress per second
    vz::ObjectRef _objectToScale;
};
