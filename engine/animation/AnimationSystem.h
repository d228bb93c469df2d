#pragma once
// Runs every animator once per frame, after timed sequences have resumed: enabled
// animators on active objects, in creation order. Game-time animators advance by the
// scaled frame time (standing still while the game is paused), real-time ones by the
// real frame time.
#include "engine/scene/DispatchList.h"
#include "engine/scene/RuntimeSystem.h"

namespace vz {

class Animator;
class Runtime;

class AnimationSystem final : public RuntimeSystem {
public:
    // Resolves the content's animation controllers now, so their problems are logged
    // when the game starts rather than when a controller first plays.
    explicit AnimationSystem(Runtime& runtime);
    const char* SystemName() const override { return "animation"; }
    void OnAnimate() override;

    // Animators join while enabled and active (their own hooks call these).
    void Add(Animator& animator);
    void Remove(Animator& animator);
    std::size_t AnimatorCount() const { return _count; }

private:
    Runtime& _runtime;
    DispatchList _animators;
    std::size_t _count = 0;
};

} // namespace vz
