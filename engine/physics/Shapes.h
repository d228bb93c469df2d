#pragma once
// Collider shapes in world space and the exact tests between them: overlaps (touching
// counts), point containment and ray entry. Colliders make these from their object's pose;
// the physics step and the ray queries only ever see world shapes.
#include "engine/core/Geometry.h"
#include "engine/core/Math.h"

#include <cmath>
#include <cstdint>

namespace vz {

// An axis-aligned box given by its corners (the broadphase's working form of Bounds).
struct Aabb {
    Vec3 lo{0.f};
    Vec3 hi{0.f};
    bool Overlaps(const Aabb& o) const {
        return lo.x <= o.hi.x && hi.x >= o.lo.x && lo.y <= o.hi.y && hi.y >= o.lo.y && lo.z <= o.hi.z && hi.z >= o.lo.z;
    }
    Bounds ToBounds() const { return Bounds::FromMinMax(lo, hi); }
    bool Finite() const {
        return std::isfinite(lo.x) && std::isfinite(lo.y) && std::isfinite(lo.z) && std::isfinite(hi.x) &&
               std::isfinite(hi.y) && std::isfinite(hi.z);
    }
};

enum class ShapeKind : std::uint8_t { Sphere, Box, Capsule };

struct Shape3 {
    ShapeKind kind = ShapeKind::Sphere;
    Vec3 center{0.f};     // sphere and box centre; capsule: middle of its segment
    float radius = 0.f;   // sphere, capsule
    Vec3 half{0.f};       // box: half its size along each of its axes
    Vec3 axis[3] = {kRight, kUp, kForward};   // box: its unit axes in world space
    Vec3 a{0.f}, b{0.f};  // capsule: ends of its segment

    static Shape3 Sphere(Vec3 center, float radius);
    static Shape3 Box(Vec3 center, const Quat& rotation, Vec3 half);
    // A capsule whose segment has collapsed to a point is a sphere.
    static Shape3 Capsule(Vec3 a, Vec3 b, float radius);
    bool operator==(const Shape3&) const = default;
};

Aabb BoundsOf(const Shape3& s);
bool Overlap(const Shape3& s, const Shape3& t);
bool Contains(const Shape3& s, Vec3 point);
// Where a ray (unit direction) enters the shape within [0, maxDistance]. A ray that starts
// inside a shape does not hit it, so a ray cast from within a collider sees what lies beyond.
bool RayHit(const Shape3& s, const Ray& ray, float maxDistance, float& distance, Vec3& normal);

// ---- the UI plane (x, y)

enum class ShapeKind2D : std::uint8_t { Circle, Box };

struct Shape2 {
    ShapeKind2D kind = ShapeKind2D::Circle;
    Vec2 center{0.f};
    float radius = 0.f;   // circle
    Vec2 half{0.f};       // box
    Vec2 axis[2] = {{1.f, 0.f}, {0.f, 1.f}};   // box: unit axes, the second a quarter turn from the first

    static Shape2 Circle(Vec2 center, float radius);
    // `xAxis` is the box's own x direction in the plane (any length but zero).
    static Shape2 Box(Vec2 center, Vec2 xAxis, Vec2 half);
    bool operator==(const Shape2&) const = default;
};

Aabb BoundsOf(const Shape2& s);   // z is 0
bool Overlap(const Shape2& s, const Shape2& t);
bool Contains(const Shape2& s, Vec2 point);
bool RayHit(const Shape2& s, Vec2 origin, Vec2 direction, float maxDistance, float& distance, Vec2& normal);

// ---- building blocks, exposed for the tests
float SqrDistancePointSegment(Vec3 p, Vec3 a, Vec3 b);
float SqrDistanceSegmentSegment(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2);
float SqrDistanceSegmentBox(Vec3 a, Vec3 b, const Shape3& box);

} // namespace vz
