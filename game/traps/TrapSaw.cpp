#include "game/traps/TrapSaw.h"

#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace {

constexpr float kRadToDeg = 57.29578f;

// A heading on the ground, in degrees.
float HeadingOf(vz::Vec3 v) { return std::atan2(v.x, v.z) * kRadToDeg; }

float Wrap360(float degrees) {
    const float w = std::fmod(degrees, 360.f);
    return w < 0.f ? w + 360.f : w;
}

vz::Vec3 Flat(vz::Vec3 v) { return {v.x, 0.f, v.z}; }

} // namespace

void TrapSaw::OnBeforeFirstFrame() {
    vz::Audio::Play("Saw");
    // Which way a heading grows as a part turns by positive angles about its vertical axis.
    _turnSign = HeadingOf(vz::AngleAxis(1.f, vz::kUp) * vz::kForward) > 0.f ? 1.f : -1.f;
    const vz::SceneObject* arm = _wholeTrapBody.Get();
    if (const TrapZone* zone = Zone(); zone && arm) {
        _marked = true;
        _middleHeading = HeadingOf(Flat(zone->GroundFootprint().centre) - Flat(arm->Position()));
    }
    _sweeps = {SweepOf(_sawOneBody.Get()), SweepOf(_sawTwoBody.Get())};
    ShowPhase();
}

void TrapSaw::OnFrame() {
    const float dt = vz::Time::DeltaTime();
    const float sign = _rotateLeft ? -1.f : 1.f;
    const float turn = sign * _wholeTrapRotateSpeed * dt;
    if (vz::SceneObject* whole = _wholeTrapBody.Get()) {
        whole->Rotate(vz::kUp, turn, vz::Space::Self);
        _turned = std::fmod(_turned + turn, 360.f);
    }
    for (const vz::ObjectRef& saw : {_sawOneBody, _sawTwoBody})
        if (vz::SceneObject* blade = saw.Get()) blade->Rotate(vz::kUp, sign * _sawsRotateSpeed * dt, vz::Space::Self);
    ShowPhase();
}

TrapSaw::BladeSweep TrapSaw::SweepOf(const vz::SceneObject* blade) const {
    BladeSweep sweep;
    const vz::SceneObject* arm = _wholeTrapBody.Get();
    const TrapZone* zone = Zone();
    if (!blade || !arm || !zone) return sweep;
    float bladeRadius = 0.f;
    if (const auto* c = blade->GetComponentInParent<vz::Collider>()) bladeRadius = std::max(c->WorldBounds().extents.x, c->WorldBounds().extents.z);
    const float reach = bladeRadius + kHeroineRadius;
    const vz::Vec3 hub = Flat(arm->Position());
    const vz::Vec3 toBlade = Flat(blade->Position()) - hub;
    const float r = glm::length(toBlade);
    const float d = glm::length(Flat(zone->GroundFootprint().centre) - hub);
    sweep.heading = HeadingOf(toBlade);
    if (r < 1e-4f || d < 1e-4f) {
        // It turns on the spot, or about the marking's middle: always as near as now.
        sweep.always = std::abs(r - d) <= reach;
        sweep.sweeps = sweep.always;
        return sweep;
    }
    // She walks past beside the hub: along the line through the marking's middle square to
    // the hub's side, over the marking and her radius beyond it. A blade reaches her there
    // while it points within `halfArc` of the middle (its reach, about its pass, is one
    // stretch of headings): the widest such angle, found in steps of a quarter degree.
    // (Measured from the middle alone, the blade would touch her near the marking's edge
    // before the marking showed it.)
    const vz::Vec3 toMiddle = (Flat(zone->GroundFootprint().centre) - hub) / d;
    const vz::Vec3 walk{-toMiddle.z, 0.f, toMiddle.x};
    const TrapZone::Footprint f = zone->GroundFootprint();
    const float half = std::abs(glm::dot(walk, f.across)) * f.halfAcross + std::abs(glm::dot(walk, f.along)) * f.halfAlong + kHeroineRadius;
    const vz::Vec3 middle = hub + toMiddle * d;
    auto reaches = [&](float degrees) {
        const float a = degrees / kRadToDeg;
        const vz::Vec3 out = toMiddle * std::cos(a) + walk * std::sin(a);
        const vz::Vec3 bladeAt = hub + out * r;
        const float t = std::clamp(glm::dot(bladeAt - middle, walk), -half, half);
        return glm::length(bladeAt - (middle + walk * t)) <= reach;
    };
    if (!reaches(0.f)) return sweep;
    sweep.sweeps = true;
    constexpr float kStep = 0.25f;
    float arc = 0.f;
    while (arc < 180.f && reaches(arc + kStep)) arc += kStep;
    if (arc >= 180.f) {
        sweep.always = true;
        return sweep;
    }
    sweep.halfArc = arc;
    return sweep;
}

void TrapSaw::ShowPhase() {
    TrapPhase phase = TrapPhase::SAFE;
    // The blades' headings about the hub grow at this many degrees a second.
    const float rate = (_rotateLeft ? -1.f : 1.f) * _wholeTrapRotateSpeed * _turnSign;
    if (!_marked) {
        phase = TrapPhase::DANGEROUS;   // without a marking nothing tells where it is safe
    } else {
        for (const BladeSweep& sweep : _sweeps) {
            if (!sweep.sweeps) continue;
            const float now = sweep.heading + _turned * _turnSign;
            const float toGo = Wrap360((_middleHeading - now) * (rate < 0.f ? -1.f : 1.f));
            if (sweep.always || toGo <= sweep.halfArc || toGo >= 360.f - sweep.halfArc) {
                phase = TrapPhase::DANGEROUS;
                break;
            }
            if (rate != 0.f && (toGo - sweep.halfArc) / std::abs(rate) <= _warningTime) phase = TrapPhase::WARNING;
        }
    }
    if (phase != Phase()) SetPhase(phase);
}
