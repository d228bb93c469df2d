/*
 * Turns what a camera sees into two lists of coloured screen triangles, one opaque and one
 * see-through. Collect comes first: it empties both lists and fills the shared setup (matrices,
 * clip planes, target size, fog, time) that the other methods read. Solid shapes become meshes
 * that are culled, lit and cut at the near plane in view space, while particles, lines and trails
 * are widened into quads directly in pixels. Both paths end in Keep, which drops what cannot show
 * and numbers the rest. Only the see-through list is sorted, because the opaque one relies on a
 * depth buffer.
 */
#include "app/window/WorldView.h"

#include "engine/camera/Camera.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <cmath>

namespace vz {

namespace {

// Fog thickens from this depth to its end, where it hides at most kFogMax of a colour.
constexpr float kFogStart = 25.f;
constexpr float kFogEnd = 90.f;
constexpr float kFogMax = 0.7f;
// Ribbons and particles never get thinner than this, so a far laser still shows.
constexpr float kMinHalfWidth = 0.6f;

float Channel(float v) { return std::clamp(v, 0.f, 1.f); }

// Alpha is blended along with the colour. t is not clamped here, so callers keep it within 0 to 1.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The transpose of the inverse times the determinant: turns normals with the matrix and
// still works for a shape flattened to nothing along one axis (a plane's height).
glm::mat3 Cofactor(const glm::mat3& m) { return glm::mat3(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1])); }

bool Visible(const Behaviour& b, const Camera& camera) { return b.IsActiveAndEnabled() && camera.SeesLayer(b.Object().Layer()); }

} // namespace

// The normal may have any length, since it is normalised here; a zero one gets ambient light only.
// A face turned away from the light keeps 0.45 of its colour, one facing it squarely keeps all of
// it, and one facing straight up about 0.89. Alpha passes through unchanged.
Color Shade(Color base, Vec3 normal) {
    const float len = glm::length(normal);
    const float diffuse = len > 0.f ? std::max(0.f, glm::dot(normal / len, kToLight)) : 0.f;
    const float k = kAmbient + (1.f - kAmbient) * diffuse;
    return {base.r * k, base.g * k, base.b * k, base.a};
}

Rgba8 ToRgba8(Color c) {
    // Clamping comes first because converting an out-of-range float to a byte is undefined. Adding
    // 0.5 rounds to nearest: 0.5 becomes 128 and 1 becomes 255.
    auto to = [](float v) { return static_cast<std::uint8_t>(Channel(v) * 255.f + 0.5f); };
    return {to(c.r), to(c.g), to(c.b), to(c.a)};
}

void WorldView::Collect(Runtime& runtime, const Camera& camera, Vec2 targetSize, bool fog) {
    _opaque.clear();
    _seeThrough.clear();
    _order = 0;
    _s.view = camera.ViewMatrix();
    _s.projection = camera.ProjectionMatrix();
    _s.orthographic = camera.IsOrthographic();
    _s.nearClip = camera.NearClip();
    _s.farClip = camera.FarClip();
    _s.target = targetSize;
    _s.fog = fog;
    // Fog fades towards the clear colour so that distant shapes melt into the background.
    _s.fogColor = camera.ClearColor();
    _s.now = runtime.GetTime().time;

    // The order of these four passes settles ties in the sort below: at equal depth meshes are
    // drawn first, then trails, lines and particles.
    for (const MeshRenderer* m : runtime.FindAll<MeshRenderer>())
        if (Visible(*m, camera)) AddMesh(*m);
    for (const TrailRenderer* t : runtime.FindAll<TrailRenderer>())
        if (Visible(*t, camera)) AddTrail(*t);
    for (const LineRenderer* l : runtime.FindAll<LineRenderer>())
        if (Visible(*l, camera)) AddLine(*l);
    for (const ParticleEffect* p : runtime.FindAll<ParticleEffect>())
        if (Visible(*p, camera)) AddParticles(*p);

    // std::sort does not keep equal elements in place, so the running number breaks ties and
    // overlapping triangles of equal depth blend in the same order each time.
    std::sort(_seeThrough.begin(), _seeThrough.end(), [](const ScreenTriangle& a, const ScreenTriangle& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
    });
}

// ---- shapes -----------------------------------------------------------------------------

void WorldView::AddMesh(const MeshRenderer& r) {
    // The centre offset is in the object's own space, so it is applied before the object's
    // transform. Size is left out of the pose because capsules and borders have it built into
    // their points.
    const Mat4 pose = r.Object().LocalToWorld() * glm::translate(Mat4(1.f), r.Center());
    const Vec3 size = r.Size();
    const bool outline = r.HasOutline();
    // In the object's own units, before its scale: a shape whose longest side is 1 gets 0.04, one
    // of 10 gets 0.265. The constant part keeps small shapes from losing their outline.
    const float thickness = 0.025f * std::max({std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)}) + 0.015f;

    auto box = [&](Vec3 s, Mesh& out) {
        // Six faces of the unit box, each cut by how long it is in the world.
        const Mat4 m = pose * glm::scale(Mat4(1.f), s);
        const glm::mat3 axes(m);
        out.clear();
        for (int k = 0; k < 3; ++k) {
            // The two other axes in turn: for k = 1 (top and bottom) u is Z and v is X.
            const int u = (k + 1) % 3, v = (k + 2) % 3;
            Vec3 eu{0.f}, ev{0.f}, n{0.f};
            eu[u] = 1.f;
            ev[v] = 1.f;
            // Lengths are measured after pose and size, so a stretched box gets more cells along
            // its long sides only.
            const int nu = CellsAlong(glm::length(axes * eu)), nv = CellsAlong(glm::length(axes * ev));
            for (float side : {-1.f, 1.f}) {
                n = Vec3{0.f};
                n[k] = side;
                // The grid starts at the face's low corner; the face with k = 1 and side 1 starts
                // at (-0.5, 0.5, -0.5). Opposite faces share eu and ev, which does no harm because
                // AddShape tells front from back by the normal, not by vertex order.
                AppendGrid(out, n * 0.5f - eu * 0.5f - ev * 0.5f, eu, ev, n, nu, nv);
            }
        }
        return m;
    };
    // A plane lies in X by Z facing up, a quad stands in X by Y facing -Z.
    struct FlatAxes {
        Vec3 u, v, n;
    };
    auto axesOf = [](bool plane) {
        return plane ? FlatAxes{{1.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, {0.f, 1.f, 0.f}} : FlatAxes{{1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, {0.f, 0.f, -1.f}};
    };
    auto flat = [&](Vec3 s, Mesh& out, bool plane) {
        const Mat4 m = pose * glm::scale(Mat4(1.f), s);
        const glm::mat3 axes(m);
        const auto [eu, ev, n] = axesOf(plane);
        out.clear();
        AppendGrid(out, -eu * 0.5f - ev * 0.5f, eu, ev, n, CellsAlong(glm::length(axes * eu)), CellsAlong(glm::length(axes * ev)));
        return m;
    };
    // A flat shape's outline is a border around it in its own plane.
    auto border = [&](Vec3 s, Mesh& out, bool plane) {
        const auto [eu, ev, n] = axesOf(plane);
        // The size is already in these numbers, so the lambda returns the bare pose and the border
        // is equally wide on all sides. The lower and upper strips take in the corners and the
        // side strips fit between them; no strips overlap, so a see-through outline does not blend
        // twice there.
        const float hu = std::fabs(s.x) * 0.5f, hv = std::fabs(plane ? s.z : s.y) * 0.5f, t = thickness;
        out.clear();
        AppendGrid(out, eu * (-hu - t) + ev * (-hv - t), eu * (2.f * (hu + t)), ev * t, n, 1, 1);   // below
        AppendGrid(out, eu * (-hu - t) + ev * hv, eu * (2.f * (hu + t)), ev * t, n, 1, 1);          // above
        AppendGrid(out, eu * (-hu - t) + ev * (-hv), eu * t, ev * (2.f * hv), n, 1, 1);             // left
        AppendGrid(out, eu * hu + ev * (-hv), eu * t, ev * (2.f * hv), n, 1, 1);                    // right
        return pose;
    };

    // How many pixels the shape's radius covers, for the detail of round shapes.
    auto segments = [&] {
        const Bounds world = r.WorldBounds();
        const float depth = (_s.view * Vec4(world.center, 1.f)).z;
        const float radius = std::max({world.extents.x, world.extents.y, world.extents.z});
        // A centre nearer than the near plane has no usable pixel scale, so a huge radius is
        // passed instead.
        return SegmentsFor(depth > _s.nearClip ? radius * PixelsPerUnit(depth) : 1e9f);
    };

    const Color color = r.GetColor();
    const Color line = r.OutlineColor();
    // Twice the thickness, because size spans both sides of the shape.
    const Vec3 grow{thickness * 2.f};
    switch (r.Primitive()) {
    case MeshPrimitive::Box: {
        // AddShape takes the mesh by reference, and box fills _scratch while the arguments are
        // evaluated, so the mesh is complete before AddShape reads it. The second call then reuses
        // the same buffer.
        if (outline) AddShape(_scratch, box(size + grow, _scratch), line, Faces::Back, false);
        AddShape(_scratch, box(size, _scratch), color, Faces::Front, true);
        break;
    }
    case MeshPrimitive::Sphere:
    case MeshPrimitive::Cylinder: {
        const Mesh& unit = r.Primitive() == MeshPrimitive::Sphere ? UnitSphere(segments()) : UnitCylinder(segments());
        if (outline) AddShape(unit, pose * glm::scale(Mat4(1.f), size + grow), line, Faces::Back, false);
        AddShape(unit, pose * glm::scale(Mat4(1.f), size), color, Faces::Front, true);
        break;
    }
    case MeshPrimitive::Capsule: {
        const int n = segments();
        // Built at its real size and placed by the pose alone, since scaling a unit capsule
        // unevenly would squash its round ends.
        if (outline) AddShape(Capsule(size + grow, n), pose, line, Faces::Back, false);
        AddShape(Capsule(size, n), pose, color, Faces::Front, true);
        break;
    }
    case MeshPrimitive::Plane:
    case MeshPrimitive::Quad: {
        const bool plane = r.Primitive() == MeshPrimitive::Plane;
        if (outline) AddShape(_scratch, border(size, _scratch, plane), line, Faces::Both, false);
        AddShape(_scratch, flat(size, _scratch, plane), color, Faces::Both, true);
        break;
    }
    }
}

// The reference lasts until a later call empties the map, so use it before asking for another
// capsule.
const Mesh& WorldView::Capsule(Vec3 size, int segments) {
    // A room has a few capsule sizes (the heroine, pets); keep their meshes.
    if (_capsules.size() > 64) _capsules.clear();
    // Sizes must match exactly. An outlined capsule takes two entries, and one whose segment count
    // changes with distance takes another for each count. The map can reach 65 meshes before the
    // next call clears it.
    const auto key = std::make_tuple(size.x, size.y, size.z, segments);
    auto it = _capsules.find(key);
    if (it == _capsules.end()) it = _capsules.emplace(key, MakeCapsule(size, segments)).first;
    return it->second;
}

void WorldView::AddShape(const Mesh& mesh, const Mat4& model, Color color, Faces faces, bool lit) {
    const glm::mat3 linear(model);
    const float det = glm::dot(linear[0], glm::cross(linear[1], linear[2]));
    // The cofactor matrix carries the sign of the determinant, so a mirrored object would have its
    // normals turned inside out; the factor of -1 turns them back.
    const glm::mat3 normals = Cofactor(linear) * (det < 0.f ? -1.f : 1.f);
    const glm::mat3 viewLinear(_s.view);
    const Mat4 toView = _s.view * model;
    for (const MeshTriangle& t : mesh) {
        Vec3 v[3];
        for (int i = 0; i < 3; ++i) v[i] = Vec3(toView * Vec4(t.p[i], 1.f));
        Vec3 n = normals * t.normal;
        const Vec3 nv = viewLinear * n;
        const Vec3 centroid = (v[0] + v[1] + v[2]) / 3.f;
        // In view space the eye is the origin and depth grows along +Z, so a face is in front when
        // its normal points against the line to its middle: (0, 0, -1) at (0, 0, 10) gives -10.
        // Orthographic rays all run along Z, so the sign of z is enough. A face seen exactly
        // edge-on counts as back.
        const bool front = _s.orthographic ? nv.z < 0.f : glm::dot(nv, centroid) < 0.f;
        if ((faces == Faces::Front && !front) || (faces == Faces::Back && front)) continue;
        if (!front) n = -n;   // the back of a plane is lit as its own face
        const Color c = lit ? Shade(color, n) : color;
        const Color cs[3] = {c, c, c};
        AddViewTriangle(v, cs);
    }
}

// ---- particles, lines and trails --------------------------------------------------------

void WorldView::AddParticles(const ParticleEffect& effect) {
    const SceneObject& o = effect.Object();
    const Vec3 origin = o.Position();
    const Quat rot = o.Rotation();
    const Quat inv = glm::inverse(rot);
    const Vec3 flip = effect.Flip();
    const Color base = effect.GetColor();
    for (const Particle& p : effect.Particles()) {
        // Flipping mirrors the particle about the object's origin along the object's own axes: the
        // offset is turned into local space, negated where asked, then turned back.
        Vec3 local = inv * (p.position - origin);
        for (int k = 0; k < 3; ++k)
            if (flip[k] < 0.f) local[k] = -local[k];
        const Vec3 v = Vec3(_s.view * Vec4(origin + rot * local, 1.f));
        // Particles are kept or dropped by their centre and never cut, since each square has a
        // single depth.
        if (v.z < _s.nearClip || v.z > _s.farClip) continue;
        // A lifetime of zero or less counts as used up, which gives alpha 0, and Keep then drops
        // the square.
        const float life = p.lifetime > 0.f ? Channel(p.age / p.lifetime) : 1.f;
        // Full strength for the first half of its life, then fading out.
        const Color c = base.WithAlpha(base.a * Channel(2.f * (1.f - life)));
        const ScreenVertex at = Project(v, c, v.z);
        const float h = std::max(kMinHalfWidth, effect.WorldSize() * PixelsPerUnit(v.z) * 0.5f);
        ScreenVertex q[4] = {at, at, at, at};
        q[0].p += Vec2{-h, -h};
        q[1].p += Vec2{h, -h};
        q[2].p += Vec2{h, h};
        q[3].p += Vec2{-h, h};
        AddScreenQuad(q, v.z);
    }
}

void WorldView::AddLine(const LineRenderer& line) {
    const std::vector<Vec3> points = line.WorldPositions();
    AddRibbon(points, std::vector<float>(points.size(), line.Width()), std::vector<Color>(points.size(), line.GetColor()));
}

void WorldView::AddTrail(const TrailRenderer& trail) {
    std::vector<Vec3> points;
    std::vector<float> widths;
    std::vector<Color> colors;
    const Color base = trail.GetColor();
    // Stands in for a zero or negative trail time, which would otherwise be divided by.
    const float life = trail.Time() > 0.f ? trail.Time() : 1.f;
    auto add = [&](Vec3 p, double laid) {
        // The share of life left scales both width and alpha: a point laid 0.3 s ago in a 0.5 s
        // trail has 0.4 of each. The times are subtracted as doubles, so the precision holds late
        // in a long run.
        const float left = Channel(1.f - static_cast<float>(_s.now - laid) / life);
        points.push_back(p);
        widths.push_back(trail.Width() * left);
        colors.push_back(base.WithAlpha(base.a * left));
    };
    for (const TrailPoint& p : trail.Points()) add(p.position, p.time);
    if (points.empty()) return;
    // The live end counts as laid now, so the ribbon reaches the object at full width.
    add(trail.Object().Position(), _s.now);
    AddRibbon(points, widths, colors);
}

void WorldView::AddRibbon(const std::vector<Vec3>& points, const std::vector<float>& widths, const std::vector<Color>& colors) {
    // Written as i + 1 < size because size - 1 would wrap round for an empty list.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        Vec3 a = Vec3(_s.view * Vec4(points[i], 1.f)), b = Vec3(_s.view * Vec4(points[i + 1], 1.f));
        float wa = widths[i], wb = widths[i + 1];
        Color ca = colors[i], cb = colors[i + 1];
        if (a.z < _s.nearClip && b.z < _s.nearClip) continue;
        // The part behind the near plane is cut away.
        auto cut = [&](Vec3& p, float& w, Color& c, Vec3 q, float wq, Color cq) {
            // The divisor cannot be zero, as p is behind the plane and q is not. With the plane at
            // 0.3, p at -0.7 and q at 1.3, t is 0.5.
            const float t = (_s.nearClip - p.z) / (q.z - p.z);
            p = p + (q - p) * t;
            w = w + (wq - w) * t;
            c = Mix(c, cq, t);
        };
        if (a.z < _s.nearClip) cut(a, wa, ca, b, wb, cb);
        else if (b.z < _s.nearClip) cut(b, wb, cb, a, wa, ca);
        const ScreenVertex pa = Project(a, ca, a.z), pb = Project(b, cb, b.z);
        // The segment's direction turned by a quarter in pixels, which makes the ribbon face the
        // camera: a segment along (10, 0) gives (0, 10).
        Vec2 across{pa.p.y - pb.p.y, pb.p.x - pa.p.x};
        const float len = glm::length(across);
        // A segment seen end-on has no direction on the screen to widen across, and dividing by
        // its length would blow up.
        if (len < 1e-4f) continue;
        across /= len;
        const float ha = std::max(kMinHalfWidth, wa * 0.5f * PixelsPerUnit(a.z));
        const float hb = std::max(kMinHalfWidth, wb * 0.5f * PixelsPerUnit(b.z));
        // The corners go round the quad, as AddScreenQuad's split along the diagonal from 0 to 2
        // needs.
        ScreenVertex q[4] = {pa, pb, pb, pa};
        q[0].p -= across * ha;
        q[1].p -= across * hb;
        q[2].p += across * hb;
        q[3].p += across * ha;
        AddScreenQuad(q, (a.z + b.z) * 0.5f);
    }
}

// ---- clipping, fog and projection -------------------------------------------------------

void WorldView::AddViewTriangle(const Vec3 v[3], const Color c[3]) {
    // Only a triangle wholly past the far plane is dropped; one that crosses it is passed on
    // uncut.
    if (v[0].z > _s.farClip && v[1].z > _s.farClip && v[2].z > _s.farClip) return;
    // Clip against the near plane: what is left is a triangle or a four-sided piece.
    Vec3 poly[4];
    Color cols[4];
    int n = 0;
    // Walks the edges, keeping each corner in front and adding a point where an edge crosses the
    // plane. One corner in front leaves three points, two leave four, so the arrays need no more
    // room.
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        const bool in = v[i].z >= _s.nearClip, nextIn = v[j].z >= _s.nearClip;
        if (in) {
            poly[n] = v[i];
            cols[n++] = c[i];
        }
        if (in != nextIn) {
            const float t = (_s.nearClip - v[i].z) / (v[j].z - v[i].z);
            poly[n] = v[i] + (v[j] - v[i]) * t;
            // Set outright so that rounding cannot leave the point short of the plane.
            poly[n].z = _s.nearClip;
            cols[n++] = Mix(c[i], c[j], t);
        }
    }
    if (n < 3) return;
    const float depth = (v[0].z + v[1].z + v[2].z) / 3.f;
    // Tested before rounding to bytes, so an alpha of 0.999 still counts as see-through although
    // it is stored as 255.
    const bool seeThrough = c[0].a < 1.f || c[1].a < 1.f || c[2].a < 1.f;
    ScreenVertex sv[4];
    // Fog by the triangle's middle: one colour for the whole of a face keeps it a flat fill
    // (the cells of a long floor are small enough that no step shows).
    for (int i = 0; i < n; ++i) sv[i] = Project(poly[i], cols[i], depth);
    Keep(sv, depth, seeThrough);
    if (n == 4) {
        const ScreenVertex rest[3] = {sv[0], sv[2], sv[3]};
        Keep(rest, depth, seeThrough);
    }
}

void WorldView::AddScreenQuad(const ScreenVertex q[4], float depth) {
    const ScreenVertex a[3] = {q[0], q[1], q[2]};
    const ScreenVertex b[3] = {q[0], q[2], q[3]};
    Keep(a, depth, true);
    Keep(b, depth, true);
}

void WorldView::Keep(const ScreenVertex v[3], float depth, bool seeThrough) {
    // Wholly beside the target: nothing to draw.
    auto all = [&](auto outside) { return outside(v[0].p) && outside(v[1].p) && outside(v[2].p); };
    if (all([](Vec2 p) { return p.x < 0.f; }) || all([&](Vec2 p) { return p.x > _s.target.x; }) ||
        all([](Vec2 p) { return p.y < 0.f; }) || all([&](Vec2 p) { return p.y > _s.target.y; }))
        return;
    if (v[0].c.a == 0 && v[1].c.a == 0 && v[2].c.a == 0) return;
    (seeThrough ? _seeThrough : _opaque).push_back({{v[0], v[1], v[2]}, depth, _order++});
}

// Expects a point at or beyond the near plane; the guard on w only prevents a division by zero. Y
// is flipped because pixel rows count downwards: on a 540 × 960 target the centre of the view
// lands at (270, 480) and its top edge at row 0.
ScreenVertex WorldView::Project(Vec3 view, Color c, float fogDepth) const {
    const Vec4 clip = _s.projection * Vec4(view, 1.f);
    const float w = std::fabs(clip.w) > 1e-7f ? clip.w : 1e-7f;
    return {{(clip.x / w + 1.f) * 0.5f * _s.target.x, (1.f - clip.y / w) * 0.5f * _s.target.y}, clip.z / w, Fogged(c, fogDepth)};
}

// projection[1][1] maps view height to the range -1 to 1, so half the target height turns it into
// pixels. With a 60° vertical field of view and 960 rows, a unit covers about 831 pixels at depth
// 1 and 83 at depth 10.
float WorldView::PixelsPerUnit(float depth) const {
    const float perUnit = _s.projection[1][1] * 0.5f * _s.target.y;
    return _s.orthographic ? perUnit : perUnit / std::max(depth, 1e-4f);
}

Rgba8 WorldView::Fogged(Color c, float depth) const {
    if (!_s.fog || depth <= kFogStart) return ToRgba8(c);
    // Depth 57.5 is halfway, giving 0.35; from 90 on it stays at 0.7.
    const float t = kFogMax * Channel((depth - kFogStart) / (kFogEnd - kFogStart));
    // The fog colour borrows the shape's alpha, so fog never changes how see-through something is.
    return ToRgba8(Mix(c, _s.fogColor.WithAlpha(c.a), t));
}

} // namespace vz
