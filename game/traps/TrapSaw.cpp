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
    if (const TrapZone* zone = Zone()) {
        _middle = zone->GroundFootprint().centre;
        _marked = true;
    }
    _sweeps = {SweepOf(_sawOneBody.Get()), SweepOf(_sawTwoBody.Get())};
    ShowPhase();
}

void TrapSaw::OnFrame() {
    const float dt = vz::Time::DeltaTime();
    const float sign = _rotateLeft ? -1.f : 1.f;
    if (vz::SceneObject* whole = _wholeTrapBody.Get()) whole->Rotate(vz::kUp, sign * _wholeTrapRotateSpeed * dt, vz::Space::Self);
    for (const vz::ObjectRef& saw : {_sawOneBody, _sawTwoBody})
        if (vz::SceneObject* blade = saw.Get()) blade->Rotate(vz::kUp, sign * _sawsRotateSpeed * dt, vz::Space::Self);
    ShowPhase();
}

TrapSaw::BladeSweep TrapSaw::SweepOf(const vz::SceneObject* blade) const {
    BladeSweep sweep;
    const vz::SceneObject* arm = _wholeTrapBody.Get();
    if (!blade || !arm || !_marked) return sweep;
    float bladeRadius = 0.f;
    if (const auto* c = blade->GetComponent<vz::Collider>()) bladeRadius = std::max(c->WorldBounds().extents.x, c->WorldBounds().extents.z);
    const float reach = bladeRadius + kHeroineRadius;
    const vz::Vec3 hub = Flat(arm->Position());
    const float r = glm::length(Flat(blade->Position()) - hub);
    const float d = glm::length(Flat(_middle) - hub);
    if (r < 1e-4f || d < 1e-4f) {
        // It turns on the spot, or about the marking's middle: always as near as now.
        sweep.always = std::abs(r - d) <= reach;
        sweep.sweeps = sweep.always;
        return sweep;
    }
    const float cosArc = (r * r + d * d - reach * reach) / (2.f * r * d);
    if (cosArc >= 1.f) return sweep;
    sweep.sweeps = true;
    if (cosArc <= -1.f) {
        sweep.always = true;
        return sweep;
    }
    sweep.halfArc = std::acos(cosArc) * kRadToDeg;
    return sweep;
}

float TrapSaw::DegreesToReach(const vz::SceneObject* blade, const BladeSweep& sweep) const {
    const vz::SceneObject* arm = _wholeTrapBody.Get();
    if (!blade || !arm) return 360.f;
    const vz::Vec3 hub = Flat(arm->Position());
    // The way the blades' headings go: the arm's turn, its direction and the sign of its speed.
    const float way = (_rotateLeft ? -1.f : 1.f) * (_wholeTrapRotateSpeed < 0.f ? -1.f : 1.f) * _turnSign;
    const float toGo = Wrap360((HeadingOf(Flat(_middle) - hub) - HeadingOf(Flat(blade->Position()) - hub)) * way);
    if (toGo <= sweep.halfArc || toGo >= 360.f - sweep.halfArc) return 0.f;
    return toGo - sweep.halfArc;
}

void TrapSaw::ShowPhase() {
    TrapPhase phase = TrapPhase::SAFE;
    if (!_marked) {
        phase = TrapPhase::DANGEROUS;   // without a marking nothing tells where it is safe
    } else {
        const vz::SceneObject* blades[2] = {_sawOneBody.Get(), _sawTwoBody.Get()};
        for (int i = 0; i < 2; ++i) {
            const BladeSweep& sweep = _sweeps[static_cast<std::size_t>(i)];
            if (!sweep.sweeps) continue;
            const float degrees = sweep.always ? 0.f : DegreesToReach(blades[i], sweep);
            if (degrees <= 0.f) {
                phase = TrapPhase::DANGEROUS;
                break;
            }
            const float speed = std::abs(_wholeTrapRotateSpeed);
            if (speed > 0.f && degrees / speed <= _warningTime) phase = TrapPhase::WARNING;
        }
    }
    if (phase != Phase()) SetPhase(phase);
}
