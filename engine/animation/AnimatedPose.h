#pragma once
// Writes a state's animated properties onto its object. Position and rotation tracks are
// offsets that ride on the pose game code gives the object: each write takes back the
// offset written last time and adds the new one, so a trap moved by its own code keeps
// its shake. Scale tracks multiply the object's rest scale (its scale when a scale track
// first played, or whatever game code set since). Alpha and colour are absolute values,
// written to the first behaviour of the object that takes them. A property the current
// state does not animate stays where the last state left it.
#include "engine/animation/AnimationControllerData.h"

namespace vz {

class SceneObject;
class IAnimatedAlpha;
class IAnimatedColor;

class AnimatedPose {
public:
    void Apply(SceneObject& object, const AnimTracks& tracks, float t);

private:
    // The behaviour that takes a track, found again only when the object's behaviours change.
    template <class I> struct Target {
        const SceneObject* object = nullptr;
        std::uint32_t version = 0;
        I* target = nullptr;
        I* Of(SceneObject& o);
    };
    Target<IAnimatedAlpha> _alpha;
    Target<IAnimatedColor> _color;
    Vec3 _positionOffset{0.f};
    Quat _rotationOffset{1.f, 0.f, 0.f, 0.f};
    Vec3 _rotationEuler{0.f};   // the angles _rotationOffset was made from
    bool _rotationBound = false;
    Vec3 _restScale{1.f};
    Vec3 _writtenScale{1.f};
    bool _scaleBound = false;
};

// Linear keyframe sampling; before the first key and after the last the end keys hold.
float SampleTrack(const std::vector<AnimFloatKey>& keys, float t);
Vec3 SampleTrack(const std::vector<AnimVec3Key>& keys, float t);
Color SampleTrack(const std::vector<AnimColorKey>& keys, float t);

} // namespace vz
