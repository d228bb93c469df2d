#include "app/window/PrimitiveMesh.h"

#include <algorithm>
#include <cmath>

namespace vz {

namespace {

constexpr int kFineSegments = 12;    // around the axis, up close
constexpr int kMediumSegments = 8;
constexpr int kCoarseSegments = 6;
constexpr float kCellSize = 1.f;     // world units
constexpr int kMaxCells = 16;
constexpr float kPi = 3.14159265358979323846f;

// One ring of a shape turned about Y: its height and its radius as a fraction of the
// shape's radii (0 at a pole).
struct Ring {
    float y;
    float radius;
};

void AddTriangle(Mesh& out, Vec3 a, Vec3 b, Vec3 c) {
    Vec3 n = glm::cross(b - a, c - a);
    if (glm::dot(n, n) < 1e-20f) return;   // a pole's sliver
    const Vec3 centroid = (a + b + c) / 3.f;
    if (glm::dot(n, centroid) < 0.f) n = -n;   // convex: outward is away from the centre
    out.push_back({{a, b, c}, n});
}

// A shape turned about Y through `rings` from top to bottom, radii rx and rz across.
Mesh Lathe(const std::vector<Ring>& rings, float rx, float rz, int segments) {
    Mesh out;
    auto at = [&](const Ring& r, int segment) {
        const float a = 2.f * kPi * static_cast<float>(segment % segments) / static_cast<float>(segments);
        return Vec3{std::cos(a) * r.radius * rx, r.y, std::sin(a) * r.radius * rz};
    };
    for (std::size_t i = 0; i + 1 < rings.size(); ++i) {
        const Ring& top = rings[i];
        const Ring& bottom = rings[i + 1];
        for (int s = 0; s < segments; ++s) {
            const Vec3 a = at(top, s), b = at(top, s + 1), c = at(bottom, s), d = at(bottom, s + 1);
            if (top.radius > 0.f) AddTriangle(out, a, b, d);
            if (bottom.radius > 0.f) AddTriangle(out, a, d, c);
        }
    }
    return out;
}

// Rings of a half sphere of vertical radius `ry` above (or below) height `base`.
void AddCap(std::vector<Ring>& rings, float base, float ry, int count, bool top) {
    for (int i = 0; i <= count; ++i) {
        const float phi = 0.5f * kPi * static_cast<float>(top ? i : count - i) / static_cast<float>(count);   // from the pole
        const float y = std::cos(phi) * ry;
        rings.push_back({top ? base + y : -base - y, std::sin(phi)});
    }
}

} // namespace

int SegmentsFor(float pixels) {
    if (!(pixels <= 40.f)) return kFineSegments;   // also a size that is not a number
    return pixels > 12.f ? kMediumSegments : kCoarseSegments;
}

namespace {
// Each level's unit mesh, made on first use.
template <class Make> const Mesh& ByLevel(int segments, Mesh (&meshes)[3], bool (&made)[3], Make make) {
    const int level = segments >= kFineSegments ? 0 : segments >= kMediumSegments ? 1 : 2;
    if (!made[level]) {
        meshes[level] = make(level == 0 ? kFineSegments : level == 1 ? kMediumSegments : kCoarseSegments);
        made[level] = true;
    }
    return meshes[level];
}
} // namespace

const Mesh& UnitSphere(int segments) {
    static Mesh meshes[3];
    static bool made[3] = {};
    return ByLevel(segments, meshes, made, [](int n) {
        const int rings = n * 2 / 3;   // pole to pole
        std::vector<Ring> profile;
        for (int i = 0; i <= rings; ++i) {
            const float phi = kPi * static_cast<float>(i) / static_cast<float>(rings);
            profile.push_back({0.5f * std::cos(phi), std::sin(phi)});
        }
        return Lathe(profile, 0.5f, 0.5f, n);
    });
}

const Mesh& UnitCylinder(int segments) {
    static Mesh meshes[3];
    static bool made[3] = {};
    return ByLevel(segments, meshes, made, [](int n) { return Lathe({{0.5f, 0.f}, {0.5f, 1.f}, {-0.5f, 1.f}, {-0.5f, 0.f}}, 0.5f, 0.5f, n); });
}

Mesh MakeCapsule(Vec3 size, int segments) {
    segments = std::max(3, segments);
    const Vec3 s = glm::abs(size);
    const float rx = s.x * 0.5f, rz = s.z * 0.5f;
    const float ry = std::min(std::min(rx, rz), s.y * 0.5f);
    const float body = s.y * 0.5f - ry;   // half the straight part
    const int capRings = std::max(2, segments / 3);   // pole to equator of each end
    std::vector<Ring> rings;
    AddCap(rings, body, ry, capRings, true);
    AddCap(rings, body, ry, capRings, false);
    return Lathe(rings, rx, rz, segments);
}

int CellsAlong(float worldLength) {
    if (!std::isfinite(worldLength) || worldLength <= kCellSize) return 1;
    return std::min(kMaxCells, static_cast<int>(std::ceil(worldLength / kCellSize)));
}

void AppendGrid(Mesh& out, Vec3 origin, Vec3 edgeU, Vec3 edgeV, Vec3 normal, int nu, int nv) {
    nu = std::max(1, nu);
    nv = std::max(1, nv);
    const Vec3 du = edgeU / static_cast<float>(nu), dv = edgeV / static_cast<float>(nv);
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < nv; ++j) {
            const Vec3 a = origin + du * static_cast<float>(i) + dv * static_cast<float>(j);
            out.push_back({{a, a + du, a + du + dv}, normal});
            out.push_back({{a, a + du + dv, a + dv}, normal});
        }
}

} // namespace vz
