/*
 * Turns a trap's phase into colours on the floor, and answers which ground the marking covers.
 * Show stores a new phase and Apply paints it, restarts the blink and enables the behaviour only
 * for a warning, so OnFrame has just the blink to run. The footprint is worked out afresh from the
 * renderer and the object's transform at each call and doesn't depend on the phase.
 */
#include "game/traps/TrapZone.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/time/Time.h"

#include <glm/geometric.hpp>

#include <cmath>

void TrapZone::Describe(vz::Schema<TrapZone>& s) {
    s.Field("_safeColor", &TrapZone::_safeColor)
        .Field("_safeEdgeColor", &TrapZone::_safeEdgeColor)
        .Field("_warningColor", &TrapZone::_warningColor)
        .Field("_warningBlinkColor", &TrapZone::_warningBlinkColor)
        .Field("_warningEdgeColor", &TrapZone::_warningEdgeColor)
        .Field("_dangerColor", &TrapZone::_dangerColor)
        .Field("_dangerEdgeColor", &TrapZone::_dangerEdgeColor)
        .Field("_blinksPerSecond", &TrapZone::_blinksPerSecond);
}

void TrapZone::OnCreated() {
    // The trap may have told its first phase before this object went live.
    Apply();
}

// Looked up on first use, because Show can come before OnCreated. With no renderer, Paint does
// nothing.
vz::MeshRenderer* TrapZone::Marking() {
    if (!_marking) _marking = GetComponent<vz::MeshRenderer>();
    return _marking.Get();
}

void TrapZone::Paint(vz::Color fill, vz::Color edge) {
    if (vz::MeshRenderer* m = Marking()) {
        m->SetColor(fill);
        m->SetOutlineColor(edge);
    }
}

void TrapZone::Show(TrapPhase phase) {
    // `_shown` begins as SAFE, so without `_applied` a first Show(SAFE) would return with nothing
    // painted.
    if (phase == _shown && _applied) return;
    _shown = phase;
    Apply();
}

void TrapZone::Apply() {
    _applied = true;
    _blinkTime = 0.f;
    switch (_shown) {
    case TrapPhase::SAFE: Paint(_safeColor, _safeEdgeColor); break;
    case TrapPhase::WARNING:
        _bright = true;
        Paint(_warningColor, _warningEdgeColor);
        break;
    case TrapPhase::DANGEROUS: Paint(_dangerColor, _dangerEdgeColor); break;
    }
    // Only the warning blinks; the other phases need no work per frame.
    SetEnabled(_shown == TrapPhase::WARNING);
}

void TrapZone::OnFrame() {
    if (_shown != TrapPhase::WARNING) return;
    _blinkTime += vz::Time::DeltaTime();
    // A square blink, bright first: the warning is seen the moment it starts.
    const float cycle = _blinksPerSecond > 0.f ? _blinkTime * _blinksPerSecond : 0.f;
    // The first half of each cycle is bright. At 4 blinks per second, 0.1 s gives cycle 0.4,
    // bright, and 0.15 s gives 0.6, dark. A rate of zero or less stays bright.
    const bool bright = cycle - std::floor(cycle) < 0.5f;
    if (bright == _bright) return;
    _bright = bright;
    Paint(bright ? _warningColor : _warningBlinkColor, _warningEdgeColor);
}

TrapZone::Footprint TrapZone::GroundFootprint() const {
    Footprint f;
    const vz::MeshRenderer* m = GetComponent<vz::MeshRenderer>();
    const vz::SceneObject& o = Object();
    const vz::Vec3 centre = m ? m->Center() : vz::Vec3(0.f);
    const vz::Vec3 size = m ? m->Size() : vz::Vec3(0.f);
    const vz::Vec3 c = o.TransformPoint(centre);
    // Transforming the middle of a side and taking off the centre gives half that side as a world
    // vector, with the object's turn and scale in it.
    const vz::Vec3 x = o.TransformPoint(centre + vz::Vec3(size.x * 0.5f, 0.f, 0.f)) - c;
    const vz::Vec3 z = o.TransformPoint(centre + vz::Vec3(0.f, 0.f, size.z * 0.5f)) - c;
    f.centre = {c.x, 0.f, c.z};
    const vz::Vec3 flatX{x.x, 0.f, x.z}, flatZ{z.x, 0.f, z.z};
    f.halfAcross = glm::length(flatX);
    f.halfAlong = glm::length(flatZ);
    // A side of no length keeps its default direction instead of dividing by zero.
    if (f.halfAcross > 0.f) f.across = flatX / f.halfAcross;
    if (f.halfAlong > 0.f) f.along = flatZ / f.halfAlong;
    return f;
}

bool TrapZone::Covers(vz::Vec3 point) const {
    const Footprint f = GroundFootprint();
    const vz::Vec3 d{point.x - f.centre.x, 0.f, point.z - f.centre.z};
    // Measures the offset along each side's direction, so a turned marking works too. The edge
    // counts as covered; with no renderer both halves are 0 and only the centre point passes.
    return std::abs(glm::dot(d, f.across)) <= f.halfAcross && std::abs(glm::dot(d, f.along)) <= f.halfAlong;
}
