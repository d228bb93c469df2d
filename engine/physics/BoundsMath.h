#pragma once
// Axis-aligned bounds in world space: of a box under an object's pose (what renderer and
// volume bounds are), and the distance, ray and union questions asked of them.
#include "engine/core/Geometry.h"

#include <optional>

namespace vz {

class SceneObject;

// The world bounds of `local` (a box in the object's own frame) under the object's pose,
// rotation and lossy scale included.
Bounds WorldBoundsOf(const SceneObject& object, const Bounds& local);
// The bounds of `local` transformed by `localToWorld` (all eight corners).
Bounds TransformBounds(const Bounds& local, const Mat4& localToWorld);
Vec3 ClosestPoint(const Bounds& bounds, Vec3 point);    // the point itself when inside
float SqrDistance(const Bounds& bounds, Vec3 point);    // 0 inside
// Distance along the ray (unit direction) to where it enters; 0 when it starts inside.
std::optional<float> IntersectRay(const Bounds& bounds, const Ray& ray);
Bounds Union(const Bounds& a, const Bounds& b);

} // namespace vz
