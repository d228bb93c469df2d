#pragma once
// A checkpoint marker on a path point. In the checkpoint scheme the next checkpoint to
// reach is highlighted ("Start" on its animator); exactly one is lit at a time.
#include "engine/scene/Behaviour.h"

namespace vz {
class Animator;
}

class Checkpoint final : public vz::Behaviour {
    VZ_TYPE(Checkpoint, vz::Behaviour)
public:
    void PlayAnimation();
    void StopAnimation();
    // The object's animator, fetched on first use (null without one).
    vz::Animator* AnimationController();

protected:
    void OnEnabled() override;

private:
    void OnCheckpointStartAnimation(vz::SceneObject* go);
    vz::Ref<vz::Animator> _animationController;
    vz::Connection _onCheckpointStartAnimation;
};
