/*
 * Answers overlap, containment and ray queries on world-space shapes. The factories make sizes
 * non-negative and box axes unit length, and the tests rely on both. Each query picks a routine by
 * shape kind: boxes are handled by moving points into the box's frame or by separating axes,
 * capsules as a segment with a radius. Distances are compared squared, which spares a square root,
 * and comparisons include equality so that touching counts. Ray directions must be unit length,
 * since the ray parameter is returned as the distance.
 */
#include "engine/physics/Shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vz {

namespace {

// Below this a direction component or squared length counts as zero, so that nothing is divided by
// it.
constexpr float kParallel = 1e-8f;

float Sq(float v) { return v * v; }
float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
float Dot(Vec2 a, Vec2 b) { return glm::dot(a, b); }
Vec2 Perp(Vec2 v) { return {-v.y, v.x}; }

// A point in the box's own frame (centred, along its axes).
Vec3 ToBox(const Shape3& box, Vec3 p) {
    Vec3 d = p - box.center;
    return {Dot(d, box.axis[0]), Dot(d, box.axis[1]), Dot(d, box.axis[2])};
}

// Sums the squares of how far the point sticks out on each axis; inside or on the surface gives 0.
// For half (1, 1, 1) and point (3, 0.5, 2) the excesses are 2, none and 1, giving 5.
float SqrDistancePointBoxLocal(Vec3 p, Vec3 half) {
    float s = 0.f;
    for (int i = 0; i < 3; ++i) {
        float excess = std::fabs(p[i]) - half[i];
        if (excess > 0.f) s += excess * excess;
    }
    return s;
}

// Does segment [a, b] (box frame) meet the centred box? Slab clipping.
bool SegmentMeetsBoxLocal(Vec3 a, Vec3 b, Vec3 half) {
    Vec3 d = b - a;
    float t0 = 0.f, t1 = 1.f;
    for (int i = 0; i < 3; ++i) {
        // A segment parallel to this slab never crosses its planes: it is either outside for its
        // whole length or not limited by this axis.
        if (std::fabs(d[i]) < kParallel) {
            if (std::fabs(a[i]) > half[i]) return false;
            continue;
        }
        float inv = 1.f / d[i];
        // The parameters where the segment crosses the two planes. From x = -2 to x = 2 with half
        // 1, these are 0.25 and 0.75. The box is met if the intervals of all three axes share a
        // point within [0, 1].
        float ta = (-half[i] - a[i]) * inv, tb = (half[i] - a[i]) * inv;
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1) return false;
    }
    return true;
}

bool BoxBox(const Shape3& A, const Shape3& B) {
    // Separating axes: three faces of each box and the nine edge-pair crossings.
    float R[3][3], AbsR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // R holds B's axes expressed in A's frame, so the projections below need only table
            // lookups.
            R[i][j] = Dot(A.axis[i], B.axis[j]);
            AbsR[i][j] = std::fabs(R[i][j]) + 1e-6f;   // parallel edges must not make a zero axis count
        }
    Vec3 tw = B.center - A.center;
    float t[3] = {Dot(tw, A.axis[0]), Dot(tw, A.axis[1]), Dot(tw, A.axis[2])};
    const Vec3& a = A.half;
    const Vec3& b = B.half;
    for (int i = 0; i < 3; ++i) {
        // On a face axis of A, A reaches exactly its half size and B the sum of its projected
        // halves. A centre distance beyond the two together is a gap, and one gap proves the boxes
        // apart.
        float ra = a[i], rb = b[0] * AbsR[i][0] + b[1] * AbsR[i][1] + b[2] * AbsR[i][2];
        if (std::fabs(t[i]) > ra + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = a[0] * AbsR[0][j] + a[1] * AbsR[1][j] + a[2] * AbsR[2][j], rb = b[j];
        // The same for B's face axes, with the centre offset t carried over from A's frame by
        // column j of R.
        if (std::fabs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) > ra + rb) return false;
    }
    // The axis here is the cross product of A's edge i and B's edge j. It is left unnormalised,
    // which is harmless because both reaches and the distance scale by the same length.
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            float ra = a[i1] * AbsR[i2][j] + a[i2] * AbsR[i1][j];
            float rb = b[j1] * AbsR[i][j2] + b[j2] * AbsR[i][j1];
            float dist = std::fabs(t[i2] * R[i1][j] - t[i1] * R[i2][j]);
            if (dist > ra + rb) return false;
        }
    }
    return true;
}

// Where a ray (unit direction) enters a ball, for spheres and circles alike.
template <class V> bool RayBall(V center, float radius, V origin, V direction, float maxDistance, float& distance) {
    // Solves t² + 2bt + c = 0 for the nearer root. With the origin 5 before the centre of a ball
    // of radius 1, c = 24, b = -5 and disc = 1, so t = 4.
    V m = origin - center;
    float c = glm::dot(m, m) - radius * radius;
    if (c < 0.f) return false;   // starts inside
    float b = glm::dot(m, direction);
    if (b > 0.f) return false;   // outside and pointing away
    float disc = b * b - c;
    if (disc < 0.f) return false;
    // An origin on the surface gives c = 0, where rounding could push the root slightly below
    // zero.
    float t = std::max(0.f, -b - std::sqrt(disc));
    if (t > maxDistance) return false;
    distance = t;
    return true;
}

// Where a ray enters a centred box, in the box's own frame, for 3D and 2D boxes alike:
// the slab it enters last is the face it comes through.
template <class V>
bool RaySlabs(V o, V d, V half, float maxDistance, float& distance, int& face, float& faceSign) {
    constexpr int n = V::length();
    bool inside = true;
    // The comparison is strict, so an origin exactly on a face is not inside and can still hit at
    // distance 0 when the ray heads inwards.
    for (int i = 0; i < n; ++i) inside = inside && std::fabs(o[i]) < half[i];
    if (inside) return false;
    float tmin = -std::numeric_limits<float>::infinity(), tmax = std::numeric_limits<float>::infinity();
    face = -1;
    for (int i = 0; i < n; ++i) {
        if (std::fabs(d[i]) < kParallel) {
            if (std::fabs(o[i]) > half[i]) return false;
            continue;
        }
        float inv = 1.f / d[i];
        float t1 = (-half[i] - o[i]) * inv, t2 = (half[i] - o[i]) * inv;
        float sign = -1.f;   // entering through the face on the axis's negative side
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1.f;
        }
        // The latest entry over all axes is the real one. For origin (-3, 0), direction (1, 0) and
        // half (1, 1), axis 0 gives entry 2 and exit 4, so face is 0 with sign -1 and the normal
        // points back along -x.
        if (t1 > tmin) {
            tmin = t1;
            face = i;
            faceSign = sign;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    // No face means that no axis gave an entry, and a negative tmin means the box's entry lies
    // behind the origin.
    if (face < 0 || tmin < 0.f || tmin > maxDistance) return false;
    distance = tmin;
    return true;
}

bool RaySphere(Vec3 center, float radius, const Ray& ray, float maxDistance, float& distance) {
    return RayBall(center, radius, ray.origin, ray.direction, maxDistance, distance);
}

// A ray against an oriented box (3D or 2D): into the box's frame, then its slabs.
template <class S, class V>
bool RayOrientedBox(const S& box, V origin, V direction, float maxDistance, float& distance, V& normal) {
    V o, d;
    // The axes are unit length and perpendicular, so the change of frame keeps lengths, and the
    // distance found in the box's frame holds in the world too.
    for (int i = 0; i < V::length(); ++i) {
        o[i] = glm::dot(origin - box.center, box.axis[i]);
        d[i] = glm::dot(direction, box.axis[i]);
    }
    int face = 0;
    float sign = 1.f;
    if (!RaySlabs(o, d, box.half, maxDistance, distance, face, sign)) return false;
    normal = box.axis[face] * sign;
    return true;
}

bool RayCapsule(const Shape3& s, const Ray& ray, float maxDistance, float& distance, Vec3& normal) {
    // An origin inside the side but outside both end spheres would pass the sphere tests below, so
    // starting inside has to be ruled out here.
    if (SqrDistancePointSegment(ray.origin, s.a, s.b) < s.radius * s.radius) return false;
    bool found = false;
    float best = 0.f;
    Vec3 bestCentre{0.f};
    // The first point where the ray meets the capsule is on its side or on one of its end
    // spheres; every such candidate lies on or inside the capsule, so the nearest one is it.
    Vec3 axis = s.b - s.a;
    float len = glm::length(axis);
    if (len > 0.f) {
        Vec3 u = axis / len;
        Vec3 m = ray.origin - s.a;
        // Removing the parts along the axis leaves a ray against a circle in the plane across it.
        // The direction is no longer unit length there, hence the A in the quadratic.
        Vec3 dp = ray.direction - u * Dot(ray.direction, u);
        Vec3 mp = m - u * Dot(m, u);
        float A = Dot(dp, dp);
        // A ray running along the axis never crosses the side; it can only enter through an end
        // sphere.
        if (A > kParallel) {
            float B = Dot(mp, dp), C = Dot(mp, mp) - s.radius * s.radius;
            float disc = B * B - A * C;
            if (disc >= 0.f) {
                float t = (-B - std::sqrt(disc)) / A;
                float along = Dot(m + ray.direction * t, u);
                // The quadratic describes an endless cylinder, so a root counts only where it
                // falls between the segment's ends. Beyond them the end spheres decide.
                if (t >= 0.f && along >= 0.f && along <= len) {
                    found = true;
                    best = t;
                    bestCentre = s.a + u * along;
                }
            }
        }
    }
    for (Vec3 end : {s.a, s.b}) {
        float t = 0.f;
        if (RaySphere(end, s.radius, ray, maxDistance, t) && (!found || t < best)) {
            found = true;
            best = t;
            bestCentre = end;
        }
    }
    // The spheres were already limited to maxDistance, but the side candidate was not.
    if (!found || best > maxDistance) return false;
    distance = best;
    // The normal points away from the nearest point of the segment: the foot on the axis for the
    // side, or the end itself for a cap.
    normal = SafeNormalize(ray.At(best) - bestCentre);
    return true;
}

// 2D boxes: a point in the box's frame.
Vec2 ToBox(const Shape2& box, Vec2 p) {
    Vec2 d = p - box.center;
    return {Dot(d, box.axis[0]), Dot(d, box.axis[1])};
}

bool CircleBox2(const Shape2& c, const Shape2& box) {
    Vec2 p = ToBox(box, c.center);
    // Clamping the centre to the box gives the nearest point of the box; a centre inside clamps to
    // itself, so the distance is 0 and it overlaps.
    Vec2 q = glm::clamp(p, -box.half, box.half);
    Vec2 d = p - q;
    return Dot(d, d) <= c.radius * c.radius;
}

// How far the box reaches from its centre along a unit axis: half (2, 1) on its own first axis
// gives 2, and on a diagonal about 2.12.
float Extent2(const Shape2& box, Vec2 axis) {
    return box.half.x * std::fabs(Dot(box.axis[0], axis)) + box.half.y * std::fabs(Dot(box.axis[1], axis));
}

bool BoxBox2(const Shape2& A, const Shape2& B) {
    Vec2 t = B.center - A.center;
    // In the plane the two face directions of each box are enough to find any gap. The small
    // margin keeps boxes that just touch from being parted by rounding.
    for (const Shape2* s : {&A, &B})
        for (Vec2 axis : s->axis)
            if (std::fabs(Dot(t, axis)) > Extent2(A, axis) + Extent2(B, axis) + 1e-6f) return false;
    return true;
}

} // namespace

// ---- building blocks

float SqrDistancePointSegment(Vec3 p, Vec3 a, Vec3 b) {
    Vec3 ab = b - a;
    float len2 = Dot(ab, ab);
    // Projects onto the line and clamps to the segment; a segment of zero length uses its one
    // point.
    float t = len2 > 0.f ? std::clamp(Dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
    Vec3 d = p - (a + ab * t);
    return Dot(d, d);
}

float SqrDistanceSegmentSegment(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
    // Closest points of two segments (clamped parameters on both).
    Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = Dot(d1, d1), e = Dot(d2, d2), f = Dot(d2, r);
    float s = 0.f, t = 0.f;
    if (a <= kParallel && e <= kParallel) {
        // both points
    } else if (a <= kParallel) {
        // The first segment is a point, so only its projection onto the second is needed.
        t = std::clamp(f / e, 0.f, 1.f);
    } else {
        float c = Dot(d1, r);
        if (e <= kParallel) {
            s = std::clamp(-c / a, 0.f, 1.f);
        } else {
            float b = Dot(d1, d2);
            float denom = a * e - b * b;
            // The denominator is a·e times the squared sine of the angle between the segments, so
            // comparing it with a·e makes the test independent of length. For nearly parallel
            // segments s = 0 serves as the starting choice and t is then fitted to it.
            s = denom > kParallel * a * e ? std::clamp((b * f - c * e) / denom, 0.f, 1.f) : 0.f;
            t = (b * s + f) / e;
            // When t leaves [0, 1] it is pinned to that end and s is solved again for it. For
            // (0,0,0)–(2,0,0) and (3,1,0)–(3,4,0), s clamps from 1.5 to 1, t = -1/3 becomes 0, s
            // is again 1, and the squared distance is 2.
            if (t < 0.f) {
                t = 0.f;
                s = std::clamp(-c / a, 0.f, 1.f);
            } else if (t > 1.f) {
                t = 1.f;
                s = std::clamp((b - c) / a, 0.f, 1.f);
            }
        }
    }
    Vec3 d = (p1 + d1 * s) - (p2 + d2 * t);
    return Dot(d, d);
}

float SqrDistanceSegmentBox(Vec3 a, Vec3 b, const Shape3& box) {
    Vec3 la = ToBox(box, a), lb = ToBox(box, b);
    const Vec3& h = box.half;
    // This must come first: a segment passing through the interior can be well away from every
    // edge, and the minimum below would then be wrongly positive.
    if (SegmentMeetsBoxLocal(la, lb, h)) return 0.f;
    // Apart: the nearest pair has an end of the segment on one side or an edge of the box
    // on the other (a face-interior nearest point only occurs with a parallel segment, whose
    // end is then just as near).
    float best = std::min(SqrDistancePointBoxLocal(la, h), SqrDistancePointBoxLocal(lb, h));
    // Visits the box's twelve edges: four run along each axis, one for each sign pair of the other
    // two. For axis 0 they go from -h.x to h.x at y = ±h.y, z = ±h.z.
    for (int axis = 0; axis < 3; ++axis) {
        int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (float su : {-1.f, 1.f})
            for (float sv : {-1.f, 1.f}) {
                Vec3 e0{0.f}, e1{0.f};
                e0[axis] = -h[axis];
                e1[axis] = h[axis];
                e0[u] = e1[u] = su * h[u];
                e0[v] = e1[v] = sv * h[v];
                best = std::min(best, SqrDistanceSegmentSegment(la, lb, e0, e1));
            }
    }
    return best;
}

// ---- 3D

Shape3 Shape3::Sphere(Vec3 center, float radius) {
    Shape3 s;
    s.center = center;
    // A mirrored object can give a negative size; the absolute value keeps the sums of radii in
    // the tests meaningful.
    s.radius = std::fabs(radius);
    return s;
}

Shape3 Shape3::Box(Vec3 center, const Quat& rotation, Vec3 half) {
    Shape3 s;
    s.kind = ShapeKind::Box;
    s.center = center;
    s.half = glm::abs(half);
    // Normalising first makes the matrix a pure rotation, whose columns are the box's unit axes in
    // the world.
    glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    s.axis[0] = m[0];
    s.axis[1] = m[1];
    s.axis[2] = m[2];
    return s;
}

Shape3 Shape3::Capsule(Vec3 a, Vec3 b, float radius) {
    // The comparison is exact: ends that differ at all stay a capsule, and the segment routines
    // cope with very short ones.
    if (a == b) return Sphere(a, radius);
    Shape3 s;
    s.kind = ShapeKind::Capsule;
    s.a = a;
    s.b = b;
    s.center = (a + b) * 0.5f;
    s.radius = std::fabs(radius);
    return s;
}

Aabb BoundsOf(const Shape3& s) {
    switch (s.kind) {
    case ShapeKind::Sphere:
        return {s.center - Vec3(s.radius), s.center + Vec3(s.radius)};
    case ShapeKind::Box: {
        // Each world axis collects the absolute share of all three box axes. A cube of half size 1
        // turned 45° about z reaches about 1.414 in x and y, and still 1 in z.
        Vec3 e = glm::abs(s.axis[0]) * s.half.x + glm::abs(s.axis[1]) * s.half.y + glm::abs(s.axis[2]) * s.half.z;
        return {s.center - e, s.center + e};
    }
    case ShapeKind::Capsule:
        return {glm::min(s.a, s.b) - Vec3(s.radius), glm::max(s.a, s.b) + Vec3(s.radius)};
    }
    return {};
}

bool Overlap(const Shape3& s, const Shape3& t) {
    // Order the pair so that each combination is written once.
    if (static_cast<int>(s.kind) > static_cast<int>(t.kind)) return Overlap(t, s);
    switch (s.kind) {
    case ShapeKind::Sphere:
        switch (t.kind) {
        case ShapeKind::Sphere: {
            Vec3 d = s.center - t.center;
            return Dot(d, d) <= Sq(s.radius + t.radius);
        }
        case ShapeKind::Box:
            // A round shape overlaps when its centre or segment lies within its radius of the
            // other shape; two round shapes add their radii.
            return SqrDistancePointBoxLocal(ToBox(t, s.center), t.half) <= Sq(s.radius);
        case ShapeKind::Capsule:
            return SqrDistancePointSegment(s.center, t.a, t.b) <= Sq(s.radius + t.radius);
        }
        break;
    case ShapeKind::Box:
        if (t.kind == ShapeKind::Box) return BoxBox(s, t);
        // The sorted order leaves only a capsule for t here, with s the box.
        return SqrDistanceSegmentBox(t.a, t.b, s) <= Sq(t.radius);
    case ShapeKind::Capsule:
        return SqrDistanceSegmentSegment(s.a, s.b, t.a, t.b) <= Sq(s.radius + t.radius);
    }
    return false;
}

bool Contains(const Shape3& s, Vec3 p) {
    switch (s.kind) {
    case ShapeKind::Sphere: {
        Vec3 d = p - s.center;
        return Dot(d, d) <= Sq(s.radius);
    }
    case ShapeKind::Box:
        return SqrDistancePointBoxLocal(ToBox(s, p), s.half) <= 0.f;
    case ShapeKind::Capsule:
        return SqrDistancePointSegment(p, s.a, s.b) <= Sq(s.radius);
    }
    return false;
}

// Distance and normal are written only on a hit; after false the caller's values are unchanged.
bool RayHit(const Shape3& s, const Ray& ray, float maxDistance, float& distance, Vec3& normal) {
    switch (s.kind) {
    case ShapeKind::Sphere:
        if (!RaySphere(s.center, s.radius, ray, maxDistance, distance)) return false;
        normal = SafeNormalize(ray.At(distance) - s.center);
        return true;
    case ShapeKind::Box:
        return RayOrientedBox(s, ray.origin, ray.direction, maxDistance, distance, normal);
    case ShapeKind::Capsule:
        return RayCapsule(s, ray, maxDistance, distance, normal);
    }
    return false;
}

// ---- 2D

Shape2 Shape2::Circle(Vec2 center, float radius) { return Shape2{ShapeKind2D::Circle, center, std::fabs(radius)}; }

Shape2 Shape2::Box(Vec2 center, Vec2 xAxis, Vec2 half) {
    Shape2 s;
    s.kind = ShapeKind2D::Box;
    s.center = center;
    s.half = glm::abs(half);
    Vec2 x = SafeNormalize(xAxis);
    // A direction that normalises to zero would leave both axes zero and the box without extent,
    // so the world x axis stands in.
    if (x == Vec2(0.f)) x = {1.f, 0.f};
    s.axis[0] = x;
    s.axis[1] = Perp(x);
    return s;
}

Aabb BoundsOf(const Shape2& s) {
    Vec2 e = s.kind == ShapeKind2D::Circle ? Vec2(s.radius)
                                           : glm::abs(s.axis[0]) * s.half.x + glm::abs(s.axis[1]) * s.half.y;
    // Both z bounds are 0, so the z part of Aabb::Overlaps passes for any two flat shapes.
    return {Vec3(s.center - e, 0.f), Vec3(s.center + e, 0.f)};
}

bool Overlap(const Shape2& s, const Shape2& t) {
    if (s.kind == ShapeKind2D::Circle && t.kind == ShapeKind2D::Circle) {
        Vec2 d = s.center - t.center;
        return Dot(d, d) <= Sq(s.radius + t.radius);
    }
    // CircleBox2 takes the circle first, so the mixed pair is swapped to suit; overlap does not
    // depend on the order.
    if (s.kind == ShapeKind2D::Circle) return CircleBox2(s, t);
    if (t.kind == ShapeKind2D::Circle) return CircleBox2(t, s);
    return BoxBox2(s, t);
}

bool Contains(const Shape2& s, Vec2 p) {
    if (s.kind == ShapeKind2D::Circle) {
        Vec2 d = p - s.center;
        return Dot(d, d) <= Sq(s.radius);
    }
    Vec2 l = ToBox(s, p);
    // In the box's frame containment is one comparison per axis, with the edges included.
    return std::fabs(l.x) <= s.half.x && std::fabs(l.y) <= s.half.y;
}

bool RayHit(const Shape2& s, Vec2 origin, Vec2 direction, float maxDistance, float& distance, Vec2& normal) {
    if (s.kind == ShapeKind2D::Box) return RayOrientedBox(s, origin, direction, maxDistance, distance, normal);
    if (!RayBall(s.center, s.radius, origin, direction, maxDistance, distance)) return false;
    // The hit point minus the centre points outwards along the radius.
    normal = SafeNormalize(origin + direction * distance - s.center);
    return true;
}

} // namespace vz
