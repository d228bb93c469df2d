#pragma once
// What a designer writes in an animation controller file: parameters, states with their
// clips, transitions, and events. AnimationController turns it into the indexed form the
// animators run on; the JSON format is described in docs/engine-animation.md.
#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/MethodBinding.h"
#include "engine/core/Schema.h"

#include <cmath>
#include <string>
#include <vector>

namespace vz {

VZ_ENUM_CLASS(AnimParameterKind, Float, Int, Bool, Trigger)

// "trigger" is the test a trigger parameter takes; written on a bool it reads as "true".
VZ_ENUM_CLASS(AnimConditionTest, Trigger, True, False, Greater, Less, Equals, NotEquals)

// A parameter's starting value: a number, or true/false for bools and triggers.
struct AnimScalar {
    double value = 0.0;
};

// An event's argument as data gives it: nothing, an integer, a number or a string.
// Numbers fill both the int and the float slot, so a method taking either gets the value.
struct AnimEventArg {
    MethodArg value;
};

template <> struct FieldCodec<AnimScalar> {
    static constexpr bool kHasRefs = false;
    static bool Read(AnimScalar& out, const DataValue& v, DataContext& ctx) {
        if (v.IsBool()) {
            out.value = v.AsBool() ? 1.0 : 0.0;
            return true;
        }
        return ReadNumber(v, ctx, out.value);
    }
    static void Remap(AnimScalar&, const CloneMap&) {}
};

template <> struct FieldCodec<AnimEventArg> {
    static constexpr bool kHasRefs = false;
    static bool Read(AnimEventArg& out, const DataValue& v, DataContext& ctx) {
        if (v.IsNull()) {
            out.value = MethodArg::None();
            return true;
        }
        if (v.IsString()) {
            out.value = MethodArg::String(v.AsString());
            return true;
        }
        double d = 0.0;
        if (!ReadNumber(v, ctx, d)) return false;
        out.value = v.IsInt() ? MethodArg::Int(static_cast<int>(v.AsInt())) : MethodArg::Float(static_cast<float>(d));
        if (std::fabs(d) < 2e9) out.value.i = static_cast<int>(d);
        out.value.f = static_cast<float>(d);
        return true;
    }
    static void Remap(AnimEventArg&, const CloneMap&) {}
};

struct AnimParameterDesc {
    std::string name;
    AnimParameterKind kind = AnimParameterKind::Float;
    AnimScalar defaultValue;
    static void Describe(Schema<AnimParameterDesc>& s) {
        s.Field("name", &AnimParameterDesc::name).Field("kind", &AnimParameterDesc::kind).Field("default", &AnimParameterDesc::defaultValue);
    }
};

// Keyframes over the state's normalised time, 0 at the clip's start and 1 at its end.
struct AnimFloatKey {
    float t = 0.f;
    float value = 0.f;
    static void Describe(Schema<AnimFloatKey>& s) { s.Field("t", &AnimFloatKey::t).Field("value", &AnimFloatKey::value); }
};
struct AnimVec3Key {
    float t = 0.f;
    Vec3 value{0.f};
    static void Describe(Schema<AnimVec3Key>& s) { s.Field("t", &AnimVec3Key::t).Field("value", &AnimVec3Key::value); }
};
struct AnimColorKey {
    float t = 0.f;
    Color value;
    static void Describe(Schema<AnimColorKey>& s) { s.Field("t", &AnimColorKey::t).Field("value", &AnimColorKey::value); }
};

// What a state's clip does besides moving the object: offsets from the pose game code
// gives the object (position, Euler rotation), a multiplier of its scale, and the alpha
// and colour of its canvas group and image.
struct AnimTracks {
    std::vector<AnimVec3Key> position;
    std::vector<AnimVec3Key> rotation;
    std::vector<AnimVec3Key> scale;
    std::vector<AnimFloatKey> alpha;
    std::vector<AnimColorKey> color;
    bool Empty() const { return position.empty() && rotation.empty() && scale.empty() && alpha.empty() && color.empty(); }
    static void Describe(Schema<AnimTracks>& s) {
        s.Field("position", &AnimTracks::position)
            .Field("rotation", &AnimTracks::rotation)
            .Field("scale", &AnimTracks::scale)
            .Field("alpha", &AnimTracks::alpha)
            .Field("color", &AnimTracks::color);
    }
};

// The tracks of one part of the animated object: a descendant named by its path from the
// object ("Figure/Hips/LegL"), animated the same way the object itself is.
struct AnimPartDesc {
    std::string path;
    AnimTracks tracks;
    static void Describe(Schema<AnimPartDesc>& s) { s.Field("path", &AnimPartDesc::path).Field("tracks", &AnimPartDesc::tracks); }
};

struct AnimStateDesc {
    std::string name;
    float length = 1.f;                // clip seconds at speed 1
    bool loop = false;
    float speed = 1.f;
    std::string speedParameter;        // a float parameter multiplying the speed, or empty
    Vec3 rootVelocity{0.f};            // object space, units per second at speed 1
    Vec3 rootAngularVelocity{0.f};     // Euler degrees per second at speed 1
    AnimTracks tracks;
    std::vector<AnimPartDesc> parts;
    static void Describe(Schema<AnimStateDesc>& s) {
        s.Field("name", &AnimStateDesc::name)
            .Field("length", &AnimStateDesc::length)
            .Field("loop", &AnimStateDesc::loop)
            .Field("speed", &AnimStateDesc::speed)
            .Field("speedParameter", &AnimStateDesc::speedParameter)
            .Field("rootVelocity", &AnimStateDesc::rootVelocity)
            .Field("rootAngularVelocity", &AnimStateDesc::rootAngularVelocity)
            .Field("tracks", &AnimStateDesc::tracks)
            .Field("parts", &AnimStateDesc::parts);
    }
};

struct AnimConditionDesc {
    std::string parameter;
    AnimConditionTest test = AnimConditionTest::Trigger;
    float value = 0.f;                 // compared with by greater / less / equals / notEquals
    static void Describe(Schema<AnimConditionDesc>& s) {
        s.Field("parameter", &AnimConditionDesc::parameter).Field("test", &AnimConditionDesc::test).Field("value", &AnimConditionDesc::value);
    }
};

struct AnimTransitionDesc {
    std::string from;                  // a state name, or "any"
    std::string to;
    std::vector<AnimConditionDesc> conditions;
    float exitTime = -1.f;             // normalised; negative: none
    static void Describe(Schema<AnimTransitionDesc>& s) {
        s.Field("from", &AnimTransitionDesc::from)
            .Field("to", &AnimTransitionDesc::to)
            .Field("conditions", &AnimTransitionDesc::conditions)
            .Field("exitTime", &AnimTransitionDesc::exitTime);
    }
};

struct AnimEventDesc {
    std::string state;
    float time = 0.f;                  // normalised, in [0, 1]
    std::string method;
    AnimEventArg arg;
    static void Describe(Schema<AnimEventDesc>& s) {
        s.Field("state", &AnimEventDesc::state)
            .Field("time", &AnimEventDesc::time)
            .Field("method", &AnimEventDesc::method)
            .Field("arg", &AnimEventDesc::arg);
    }
};

} // namespace vz
