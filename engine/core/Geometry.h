/*
 * Describes rays and boxes stored as centre and half size; the tests work on the corners derived
 * from these, and touching faces count as inside or overlapping.
 */
#pragma once
// Rays and axis-aligned bounds.
#include "engine/core/Math.h"

#include <algorithm>

namespace vz {

struct Ray {
    Vec3 origin{0.f};
    Vec3 direction{0.f, 0.f, 1.f};   // unit length
    Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Bounds {
    Vec3 center{0.f};
    Vec3 extents{0.f};   // half the size
    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.f; }
    bool Contains(Vec3 p) const {
        Vec3 lo = Min(), hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    bool Intersects(const Bounds& o) const {
        Vec3 a0 = Min(), a1 = Max(), b0 = o.Min(), b1 = o.Max();
        return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
    }
    // Grows the box just enough to hold p. With centre 0 and extents 1, the point (3, 0, 0) gives
    // centre (1, 0, 0) and extents (2, 1, 1).
    void Encapsulate(Vec3 p) {
        Vec3 lo = glm::min(Min(), p), hi = glm::max(Max(), p);
        center = (lo + hi) * 0.5f;
        extents = (hi - lo) * 0.5f;
    }
    static Bounds FromMinMax(Vec3 lo, Vec3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
};

} // namespace vz
