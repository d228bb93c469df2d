/*
 * Answers box questions with plain arithmetic on centres, half-extents and corners, keeping no
 * state. Point queries build on clamping to the box, and the ray test narrows an interval axis by
 * axis.
 */
#include "engine/physics/BoundsMath.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vz {

Bounds WorldBoundsOf(const SceneObject& object, const Bounds& local) { return TransformBounds(local, object.LocalToWorld()); }

Bounds TransformBounds(const Bounds& local, const Mat4& m) {
    // The centre moves with the matrix; each world half-extent is the sum of the local
    // extents along the matrix's absolute rows (the same as taking all eight corners).
    Vec3 centre = Vec3(m * Vec4(local.center, 1.f));
    Vec3 extents{0.f};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) extents[row] += std::fabs(m[col][row]) * local.extents[col];
    return {centre, extents};
}

Vec3 ClosestPoint(const Bounds& bounds, Vec3 point) { return glm::clamp(point, bounds.Min(), bounds.Max()); }

float SqrDistance(const Bounds& bounds, Vec3 point) {
    Vec3 d = point - ClosestPoint(bounds, point);
    return glm::dot(d, d);
}

std::optional<float> IntersectRay(const Bounds& bounds, const Ray& ray) {
    Vec3 lo = bounds.Min(), hi = bounds.Max();
    // Starting the interval at 0 drops whatever lies behind the origin and makes a ray that starts
    // inside answer 0.
    float tmin = 0.f, tmax = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        // A ray almost parallel to these two faces would divide by nearly zero; it can only hit if
        // its origin already lies between them.
        if (std::fabs(ray.direction[i]) < 1e-8f) {
            if (ray.origin[i] < lo[i] || ray.origin[i] > hi[i]) return std::nullopt;
            continue;
        }
        float inv = 1.f / ray.direction[i];
        float t1 = (lo[i] - ray.origin[i]) * inv, t2 = (hi[i] - ray.origin[i]) * inv;
        // A negative direction meets the high face first.
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        // From x 0 along +X, a box spanning 2 to 4 leaves the interval 2 to 4 and answers 2; one
        // spanning -4 to -2 gives 0 to -2, a miss.
        if (tmin > tmax) return std::nullopt;
    }
    return tmin;
}

Bounds Union(const Bounds& a, const Bounds& b) { return Bounds::FromMinMax(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max())); }

} // namespace vz
