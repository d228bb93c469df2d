/*
 * Builds each 3D collider's world shape from its own sizes and its object's current pose, and
 * answers bounds, point and ray questions from that shape. The queries work it out afresh on every
 * call, so they see the pose as it stands without waiting for the contact world.
 */
#include "engine/physics/Collider.h"

#include "platform/Log.h"

#include <algorithm>
#include <cmath>

namespace vz {

namespace {
float MaxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }
} // namespace

// ---- Collider

Bounds Collider::WorldBounds() const { return BoundsOf(WorldShape()).ToBounds(); }

bool Collider::Contains(Vec3 worldPoint) const { return vz::Contains(WorldShape(), worldPoint); }

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) const {
    // Unit length makes the hit distance a world distance, comparable with maxDistance whatever
    // length the caller's direction had.
    Ray unit{ray.origin, SafeNormalize(ray.direction)};
    // Written as a negation so that a NaN distance is refused along with negative ones.
    if (unit.direction == Vec3(0.f) || !(maxDistance >= 0.f)) return std::nullopt;
    RaycastHit hit;
    const Shape3 shape = WorldShape();
    if (!BoundsOf(shape).Finite() || !RayHit(shape, unit, maxDistance, hit.distance, hit.normal)) return std::nullopt;
    hit.point = unit.At(hit.distance);
    hit.collider = Ref<Collider>(const_cast<Collider*>(this));
    hit.object = ObjectRef(&Object());
    return hit;
}

// ---- shapes of the kinds

Shape3 SphereCollider::WorldShape() const {
    const SceneObject& o = Object();
    Vec3 s = o.LossyScale();
    // A sphere stays round, so the largest absolute scale wins: radius 0.5 under scale (1, -3, 2)
    // gives 1.5.
    return Shape3::Sphere(o.TransformPoint(_center), _radius * std::max(MaxAbs(s.x, s.y), std::fabs(s.z)));
}

void SphereCollider::CheckData() {
    if (_radius < 0.f) Log::Warning("SphereCollider on {} has a negative radius {}; its size is used", Name(), _radius);
}

Shape3 BoxCollider::WorldShape() const {
    const SceneObject& o = Object();
    return Shape3::Box(o.TransformPoint(_center), o.Rotation(), _size * 0.5f * glm::abs(o.LossyScale()));
}

void BoxCollider::CheckData() {
    if (_size.x < 0.f || _size.y < 0.f || _size.z < 0.f)
        Log::Warning("BoxCollider on {} has a negative size; its sizes are used", Name());
}

void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) {
        Log::Error("CapsuleCollider on {}: direction {} is not an axis (0, 1 or 2); it stays {}", Name(), axis, _direction);
        return;
    }
    _direction = axis;
    ShapeChanged();
}

Shape3 CapsuleCollider::WorldShape() const {
    const SceneObject& o = Object();
    // An out-of-range value, which the schema field can hold, falls back to y and keeps the
    // indexing below in bounds.
    const int along = _direction >= 0 && _direction <= 2 ? _direction : 1;
    Vec3 s = glm::abs(o.LossyScale());
    const float radius = std::fabs(_radius) * MaxAbs(s[(along + 1) % 3], s[(along + 2) % 3]);
    // The height includes both caps, so the radius comes off each half: height 2 and radius 0.5 at
    // scale 1 leave 0.5. The clamp turns a shorter capsule into a sphere.
    const float halfSegment = std::max(0.f, std::fabs(_height) * 0.5f * s[along] - radius);
    Vec3 axis{0.f};
    axis[along] = 1.f;
    Vec3 centre = o.TransformPoint(_center);
    Vec3 offset = o.Rotation() * axis * halfSegment;
    return Shape3::Capsule(centre - offset, centre + offset, radius);
}

void CapsuleCollider::CheckData() {
    if (_direction < 0 || _direction > 2) {
        Log::Error("CapsuleCollider on {}: direction {} is not an axis (0, 1 or 2); using 1 (up)", Name(), _direction);
        _direction = 1;
    }
    if (_radius < 0.f || _height < 0.f)
        Log::Warning("CapsuleCollider on {} has a negative radius or height; their sizes are used", Name());
}

} // namespace vz
