#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/scene/Runtime.h"

namespace vz {

AnimationSystem::AnimationSystem(Runtime& runtime) : _runtime(runtime) {
    for (AnimationController* controller : runtime.GetContent().AssetsOfType<AnimationController>()) controller->Data();
}

void AnimationSystem::Add(Animator& animator) {
    _animators.Add(&animator, Runtime::OrderOf(animator));
    ++_count;
}

void AnimationSystem::Remove(Animator& animator) {
    _animators.Remove(&animator, Runtime::OrderOf(animator));
    if (_count > 0) --_count;
}

void AnimationSystem::OnAnimate() {
    const TimeState& time = _runtime.GetTime();
    const auto gameDelta = static_cast<float>(time.delta);
    const auto realDelta = static_cast<float>(time.realDelta);
    _animators.ForEach([&](Behaviour& b) {
        auto& animator = static_cast<Animator&>(b);
        if (!animator.IsActiveAndEnabled()) return;
        animator.Update(animator.UpdateMode() == AnimatorUpdateMode::Real ? realDelta : gameDelta);
    });
}

} // namespace vz
