#pragma once
// Runs every animator once per frame, after timed sequences have resumed: enabled
// animators on active objects, in creation order. Game-time animators advance by the
// scaled frame time (standing still while the game is paused), real-time ones by the
// real frame time.
//
// An animator resting in a still state (nothing animated, fired or moved, nobody on its
// object listening, and nothing but a parameter or a play able to end it) is put to sleep
// in the walk: it costs nothing until something wakes it, and its time is worked out from
// the frame times it slept through.
#include "engine/animation/Animator.h"
#include "engine/scene/DispatchList.h"
#include "engine/scene/RuntimeSystem.h"

#include <cstdint>
#include <vector>

namespace vz {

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
    std::size_t RestingCount() const { return _resting.size(); }

private:
    friend class Animator;
    // The sum of the frame times the animators of `mode` have been given so far, counting
    // this frame's only once the walk has reached `animator`.
    double ClockFor(const Animator& animator, AnimatorUpdateMode mode) const;
    // The frame time the animator's last update was (or, at rest, would have been) given.
    float DeltaFor(const Animator& animator, AnimatorUpdateMode mode) const;
    void Rest(Animator& animator);
    void Wake(Animator& animator);
    void Unlist(Animator& animator);

    Runtime& _runtime;
    DispatchList _animators;
    std::size_t _count = 0;
    double _clock[2] = {0.0, 0.0};   // by update mode
    float _delta[2] = {0.f, 0.f};        // this frame's (or the last frame's, between walks)
    float _previousDelta[2] = {0.f, 0.f};
    bool _walking = false;
    std::vector<Animator*> _resting;
    std::uint64_t _listenersSeen = 0;
};

} // namespace vz
