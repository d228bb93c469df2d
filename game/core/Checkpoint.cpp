/*
 * Switches the animator's "Start" flag on or off in answer to one broadcast that carries the
 * chosen object.
 */
#include "game/core/Checkpoint.h"

#include "engine/animation/Animator.h"
#include "game/core/InGameEvents.h"

void Checkpoint::OnEnabled() { _onCheckpointStartAnimation = InGameEvents::CheckpointStartAnimation.Connect<&Checkpoint::OnCheckpointStartAnimation>(this); }

vz::Animator* Checkpoint::AnimationController() {
    if (!_animationController) _animationController = GetComponent<vz::Animator>();
    return _animationController.Get();
}

void Checkpoint::PlayAnimation() {
    if (vz::Animator* a = AnimationController()) a->SetBool("Start", true);
}

void Checkpoint::StopAnimation() {
    if (vz::Animator* a = AnimationController()) a->SetBool("Start", false);
}

void Checkpoint::OnCheckpointStartAnimation(vz::SceneObject* go) {
    // Each enabled checkpoint hears the same event, so the match turns on and the others turn off;
    // null turns them all off.
    if (go == &Object()) PlayAnimation();
    else StopAnimation();
}
