#include "game/traps/CreatureWay.h"

#include "engine/effects/LineRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/traps/HeroineBody.h"
#include "game/traps/TrapZone.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace {
// The way is drawn a hair above the ground, under the markings' edge.
constexpr float kWayHeight = 0.025f;
// One frame of 1/30 s more than owed: the marking changes only at frames.
constexpr float kFrameSlack = 1.f / 30.f;
} // namespace

std::optional<vz::Vec3> CreatureWay::Heading(vz::Vec3 from, vz::Vec3 to) {
    vz::Vec3 d = vz::SafeNormalize(to - from);
    d.y = 0.f;
    if (glm::dot(d, d) < 1e-8f) return std::nullopt;
    return glm::normalize(d);   // only its direction counts
}

void CreatureWay::Face(vz::SceneObject& creature, vz::Vec3 to) {
    if (const auto heading = Heading(creature.Position(), to)) creature.SetRotation(vz::LookRotation(*heading, vz::kUp));
}

void CreatureWay::StepTowards(vz::SceneObject& creature, vz::Vec3 to, float step) {
    const vz::Vec3 at = creature.Position();
    const vz::Vec3 next = vz::MoveTowards(at, to, std::max(step, 0.f));
    if (next != at) creature.SetPosition(next);
}

void CreatureWay::DrawWay(vz::LineRenderer* line, const std::vector<vz::Vec3>& points, bool closed) {
    if (!line) return;
    std::vector<vz::Vec3> ground;
    ground.reserve(points.size() + 1);
    for (vz::Vec3 p : points) ground.push_back({p.x, kWayHeight, p.z});
    if (closed && points.size() > 2) ground.push_back(ground.front());
    // A way of one point is a dot where the creature stays.
    if (ground.size() == 1) ground.push_back(ground.front());
    line->SetWorldSpace(true);
    line->SetPositions(std::move(ground));
}

void CreatureWay::Mark(const TrapZone* zone) {
    _marked = zone != nullptr;
    if (!zone) return;
    const TrapZone::Footprint f = zone->GroundFootprint();
    const vz::Shape3 body = HeroineBody::AtOrigin();
    const float radius = HeroineBody::Radius(body);
    const float top = HeroineBody::Top(body);
    // The rotation whose z axis runs along the marking (its x axis then runs across it).
    const vz::Quat turn = vz::LookRotation(f.along, vz::kUp);
    _ground = vz::Shape3::Box({f.centre.x, top * 0.5f, f.centre.z}, turn,
                              {f.halfAcross + radius, top * 0.5f, f.halfAlong + radius});
}

float CreatureWay::Clearance(const vz::Collider& collider) const { return ClearanceOf(collider.WorldShape()); }

float CreatureWay::ClearanceOf(const vz::Shape3& s) const {
    float d = 0.f;
    switch (s.kind) {
        case vz::ShapeKind::Sphere: d = std::sqrt(vz::SqrDistanceSegmentBox(s.center, s.center, _ground)) - s.radius; break;
        case vz::ShapeKind::Capsule: d = std::sqrt(vz::SqrDistanceSegmentBox(s.a, s.b, _ground)) - s.radius; break;
        case vz::ShapeKind::Box:
            // Its ball: turning the creature about its centre never brings it nearer.
            d = std::sqrt(vz::SqrDistanceSegmentBox(s.center, s.center, _ground)) - glm::length(s.half);
            break;
    }
    return std::max(d, 0.f);
}

TrapPhase CreatureWay::PhaseOf(const vz::Collider* collider, bool canHurt, float fastest, float warningTime) const {
    if (!collider) return TrapPhase::SAFE;
    if (!_marked) return canHurt ? TrapPhase::DANGEROUS : TrapPhase::SAFE;
    const vz::Shape3 shape = collider->WorldShape();
    const float clearance = ClearanceOf(shape);
    // A ball or a capsule touches the marked ground exactly when nothing is left between
    // them; a box is asked.
    if (canHurt && clearance <= 0.f && (shape.kind != vz::ShapeKind::Box || vz::Overlap(shape, _ground))) return TrapPhase::DANGEROUS;
    const float reach = std::max(fastest, 0.f) * (std::max(warningTime, 0.f) + kFrameSlack);
    return clearance <= reach ? TrapPhase::WARNING : TrapPhase::SAFE;
}
