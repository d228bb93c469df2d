#pragma once
// What one camera sees of the world, as coloured screen triangles with their depth, for
// the depth-buffered rasteriser (DepthRaster) to fill.
//
//   MeshRenderer    the shape, flat-shaded by one directional light; closed shapes show
//                   their faces towards the camera only; planes and quads both sides; an
//                   outline is a slightly larger shell seen from inside (closed shapes) or
//                   a border around the edge (planes and quads), in the outline colour
//   ParticleEffect  each particle a small square facing the camera, fading as it ages
//   LineRenderer    each segment a ribbon facing the camera, at least a pixel wide
//   TrailRenderer   a ribbon from the oldest point to the object, thinning as it fades
//
// Solid shapes are opaque and hide what is behind them; see-through things (particles,
// lines, trails, shapes whose colour is not opaque) are drawn after them, far to near,
// without hiding anything. Only objects on layers the camera's culling mask holds are
// drawn. With fog on, far triangles take on the camera's clear colour. Reading the world
// changes nothing in it.
#include "app/window/PrimitiveMesh.h"
#include "app/window/RgbaImage.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace vz {

class Camera;
class LineRenderer;
class MeshRenderer;
class ParticleEffect;
class Runtime;
class TrailRenderer;

// The sun: the direction towards it, from above, a little to the left and behind the
// usual camera, so tops are brightest and the faces towards the camera read clearly.
inline const Vec3 kToLight = glm::normalize(Vec3{-0.4f, 0.8f, -0.45f});
inline constexpr float kAmbient = 0.45f;

// The colour a face with this (world) normal shows.
Color Shade(Color base, Vec3 normal);
Rgba8 ToRgba8(Color c);

struct ScreenVertex {
    Vec2 p;       // target pixels, origin top-left
    float z;      // depth as the projection gives it: -1 at the near plane … 1 at the far one
    Rgba8 c;
};

struct ScreenTriangle {
    ScreenVertex v[3];
    float depth;           // distance in front of the camera (orders the see-through ones)
    std::uint32_t order;   // ties keep the order things were added
};

class WorldView {
public:
    // Gathers what `camera` sees for a target of `targetSize` pixels.
    void Collect(Runtime& runtime, const Camera& camera, Vec2 targetSize, bool fog);
    const std::vector<ScreenTriangle>& Opaque() const { return _opaque; }
    // Far to near.
    const std::vector<ScreenTriangle>& SeeThrough() const { return _seeThrough; }
    std::size_t TriangleCount() const { return _opaque.size() + _seeThrough.size(); }

private:
    enum class Faces { Front, Both, Back };
    struct Setup {
        Mat4 view{1.f};
        Mat4 projection{1.f};
        bool orthographic = false;
        float nearClip = 0.3f;
        float farClip = 1000.f;
        Vec2 target{1.f};
        bool fog = false;
        Color fogColor;
        double now = 0.0;
    };

    void AddMesh(const MeshRenderer& renderer);
    const Mesh& Capsule(Vec3 size, int segments);
    void AddShape(const Mesh& mesh, const Mat4& model, Color color, Faces faces, bool lit);
    void AddParticles(const ParticleEffect& effect);
    void AddLine(const LineRenderer& line);
    void AddTrail(const TrailRenderer& trail);
    // A ribbon through world points, `widths` and `colors` at each point.
    void AddRibbon(const std::vector<Vec3>& points, const std::vector<float>& widths, const std::vector<Color>& colors);
    // A world triangle (view space) with its vertex colours: clipped at the near plane,
    // fogged, projected and kept unless wholly off the target.
    void AddViewTriangle(const Vec3 v[3], const Color c[3]);
    // A see-through quad already on the screen.
    void AddScreenQuad(const ScreenVertex q[4], float depth);
    void Keep(const ScreenVertex v[3], float depth, bool seeThrough);
    // A view-space point on the target, its colour fogged as at `fogDepth`.
    ScreenVertex Project(Vec3 view, Color c, float fogDepth) const;
    float PixelsPerUnit(float depth) const;
    Rgba8 Fogged(Color c, float depth) const;

    Setup _s;
    std::vector<ScreenTriangle> _opaque;
    std::vector<ScreenTriangle> _seeThrough;
    Mesh _scratch;
    std::map<std::tuple<float, float, float, int>, Mesh> _capsules;
    std::uint32_t _order = 0;
};

} // namespace vz
