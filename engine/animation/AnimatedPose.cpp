#include "engine/animation/AnimatedPose.h"

#include "engine/core/Animatable.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace vz {

namespace {

float Mix(float a, float b, float u) { return a + (b - a) * u; }
Vec3 Mix(Vec3 a, Vec3 b, float u) { return a + (b - a) * u; }
Color Mix(const Color& a, const Color& b, float u) { return {Mix(a.r, b.r, u), Mix(a.g, b.g, u), Mix(a.b, b.b, u), Mix(a.a, b.a, u)}; }

// Keys are sorted by time when the controller is compiled.
template <class Key> auto Sample(const std::vector<Key>& keys, float t) -> decltype(Key::value) {
    if (keys.empty()) return decltype(Key::value){};
    if (t <= keys.front().t) return keys.front().value;
    if (t >= keys.back().t) return keys.back().value;
    // The two returns above leave t strictly between the first and last key, so `next` has a key
    // before it and is not the end. Keys 0 at 0.2 and 8 at 0.6, sampled at 0.3, give u = 0.25 and
    // the value 2.
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.t; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float span = b.t - a.t;
    const float u = span > 0.f ? (t - a.t) / span : 1.f;
    return Mix(a.value, b.value, u);
}

} // namespace

template <class I> I* AnimatedPose::Target<I>::Of(SceneObject& o) {
    // A search that finds nothing is remembered as well, so an object without a taker is not
    // searched on every call.
    if (object != &o || version != o.BehavioursVersion()) {
        object = &o;
        version = o.BehavioursVersion();
        target = nullptr;
        for (Behaviour* b : o.Behaviours())
            if ((target = dynamic_cast<I*>(b))) break;
    }
    return target;
}

float SampleTrack(const std::vector<AnimFloatKey>& keys, float t) { return Sample(keys, t); }
Vec3 SampleTrack(const std::vector<AnimVec3Key>& keys, float t) { return Sample(keys, t); }
Color SampleTrack(const std::vector<AnimColorKey>& keys, float t) { return Sample(keys, t); }

void AnimatedPose::Apply(SceneObject& object, const AnimTracks& tracks, float t) {
    // An offset the same as the one written last leaves the pose as it is: a held pose (a
    // limb at rest in a figure's state) costs no transform change.
    if (!tracks.position.empty()) {
        const Vec3 offset = Sample(tracks.position, t);
        if (offset != _positionOffset) {
            object.SetLocalPosition(object.LocalPosition() - _positionOffset + offset);
            _positionOffset = offset;
        }
    }
    if (!tracks.rotation.empty()) {
        const Vec3 euler = Sample(tracks.rotation, t);
        if (!_rotationBound || euler != _rotationEuler) {
            const Quat offset = EulerToQuat(euler);
            object.SetLocalRotation(glm::normalize(object.LocalRotation() * glm::inverse(_rotationOffset) * offset));
            _rotationOffset = offset;
            _rotationEuler = euler;
            _rotationBound = true;
        }
    }
    if (!tracks.scale.empty()) {
        // Scale multipliers may be 0 (a pop-in), so the rest scale is kept rather than
        // recovered by division.
        if (!_scaleBound || object.LocalScale() != _writtenScale) _restScale = object.LocalScale();
        _scaleBound = true;
        _writtenScale = _restScale * Sample(tracks.scale, t);
        object.SetLocalScale(_writtenScale);
    }
    if (!tracks.alpha.empty())
        if (auto* target = _alpha.Of(object)) target->SetAnimatedAlpha(Sample(tracks.alpha, t));
    if (!tracks.color.empty())
        if (auto* target = _color.Of(object)) target->SetAnimatedColor(Sample(tracks.color, t));
}

} // namespace vz
