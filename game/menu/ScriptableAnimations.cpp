/*
 * Runs a coded animation as a sequence whose handle is kept so it can be stopped; the scale
 * animation blends from the scale found at its start to the target.
 */
#include "game/menu/ScriptableAnimations.h"

#include "engine/time/Time.h"
#include "platform/Log.h"

#include <algorithm>

void ScriptableAnimations::StartAnimation() { _running = Start(DoAnimation()); }

void ScriptableAnimations::StopAnimation() {
    if (_running) Stop(_running);
    _running = {};
}

vz::Sequence ScaleAnimation::DoAnimation() {
    vz::SceneObject* target = _objectToScale.Get();
    if (!target) {
        vz::Log::Warning("{} has no object to scale", Name());
        co_return;
    }
    const vz::Vec3 from = target->LocalScale();
    float progress = 0.f;
    while (true) {
        // The object may have been destroyed during the wait for the next frame, so it is fetched
        // anew.
        target = _objectToScale.Get();
        if (!target) co_return;
        if (std::clamp(progress, 0.f, 1.f) == 1.f) {
            target->SetLocalScale(_targetScale);
            co_return;
        }
        // At speed 2 and 0.25 s frames, progress goes 0.5, 1.0 and the blend is complete after two
        // steps; the next pass sets the exact target and ends. A speed of zero never ends by
        // itself.
        progress += _scaleSpeed * vz::Time::DeltaTime();
        float t = std::clamp(progress, 0.f, 1.f);
        target->SetLocalScale(vz::Lerp(from, _targetScale, t));
        co_await vz::NextFrame();
    }
}
