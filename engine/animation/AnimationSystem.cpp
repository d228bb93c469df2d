#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/scene/Runtime.h"

#include <cmath>

namespace vz {

AnimationSystem::AnimationSystem(Runtime& runtime) : _runtime(runtime) {
    for (AnimationController* controller : runtime.GetContent().AssetsOfType<AnimationController>()) controller->Data();
}

void AnimationSystem::Add(Animator& animator) {
    _animators.Add(&animator, Runtime::OrderOf(animator));
    ++_count;
}

void AnimationSystem::Remove(Animator& animator) {
    // A disabled animator stands still: it keeps the time it slept through until now.
    if (animator._resting) {
        animator.CatchUp(ClockFor(animator, animator._updateMode) - animator._restClock);
        Unlist(animator);
    }
    _animators.Remove(&animator, Runtime::OrderOf(animator));
    if (_count > 0) --_count;
}

double AnimationSystem::ClockFor(const Animator& animator, AnimatorUpdateMode mode) const {
    const int m = static_cast<int>(mode);
    // During the walk, an animator not yet reached has not had this frame's time.
    if (_walking && !_animators.Walked(Runtime::OrderOf(animator))) return _clock[m] - _delta[m];
    return _clock[m];
}

float AnimationSystem::DeltaFor(const Animator& animator, AnimatorUpdateMode mode) const {
    const int m = static_cast<int>(mode);
    return _walking && !_animators.Walked(Runtime::OrderOf(animator)) ? _previousDelta[m] : _delta[m];
}

void AnimationSystem::Rest(Animator& animator) {
    if (animator._resting || !_animators.SetAsleep(&animator, Runtime::OrderOf(animator), true)) return;
    animator._resting = true;
    animator._restClock = ClockFor(animator, animator._updateMode);
    animator._restIndex = _resting.size();
    _resting.push_back(&animator);
}

void AnimationSystem::Unlist(Animator& animator) {
    // Out of the sleepers' list by swapping the last one into its place.
    Animator* last = _resting.back();
    _resting[animator._restIndex] = last;
    last->_restIndex = animator._restIndex;
    _resting.pop_back();
    animator._resting = false;
}

void AnimationSystem::Wake(Animator& animator) {
    if (!animator._resting) return;
    animator.CatchUp(ClockFor(animator, animator._updateMode) - animator._restClock);
    Unlist(animator);
    _animators.SetAsleep(&animator, Runtime::OrderOf(animator), false);
}

void AnimationSystem::OnAnimate() {
    // Somebody started listening to the animation of an object: its sleepers wake to tell
    // it (before this frame's time is counted: the walk gives it to them).
    if (SceneObject::AfterAnimationJoins() != _listenersSeen) {
        _listenersSeen = SceneObject::AfterAnimationJoins();
        const std::vector<Animator*> resting = _resting;
        for (Animator* animator : resting)
            if (animator->Object().Hooks() & kHookAfterAnimation) Wake(*animator);
    }
    const TimeState& time = _runtime.GetTime();
    const float deltas[2] = {static_cast<float>(time.delta), static_cast<float>(time.realDelta)};
    for (int m = 0; m < 2; ++m) {
        // What an update takes as its frame time (a broken one stands still).
        const float dt = deltas[m] > 0.f && std::isfinite(deltas[m]) ? deltas[m] : 0.f;
        _previousDelta[m] = _delta[m];
        _delta[m] = dt;
        _clock[m] += dt;
    }
    _walking = true;
    _animators.ForEach([&](Behaviour& b) {
        auto& animator = static_cast<Animator&>(b);
        if (!animator.IsActiveAndEnabled()) return;
        animator.Update(animator.UpdateMode() == AnimatorUpdateMode::Real ? deltas[1] : deltas[0]);
    });
    _walking = false;
}

} // namespace vz
