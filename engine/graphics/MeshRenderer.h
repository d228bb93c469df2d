#pragma once
// A simple solid shape the window draws for an object: a primitive filling the box `size`
// around `center` (local space, before the object's scale). Boxes fill it; spheres,
// cylinders and capsules are inscribed in it with their axis along local Y; a plane lies
// flat in it (X by Z, facing up) and a quad stands in it (X by Y, facing -Z). Headless
// runs draw nothing; bounds still answer.
#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Geometry.h"
#include "engine/core/Schema.h"
#include "engine/scene/Behaviour.h"

namespace vz {

VZ_ENUM_CLASS(MeshPrimitive, Box, Sphere, Cylinder, Capsule, Plane, Quad)

class MeshRenderer final : public Behaviour {
    VZ_TYPE(MeshRenderer, Behaviour)
public:
    static void Describe(Schema<MeshRenderer>& s) {
        s.Field("primitive", &MeshRenderer::_primitive)
            .Field("size", &MeshRenderer::_size)
            .Field("center", &MeshRenderer::_center)
            .Field("color", &MeshRenderer::_color)
            .Field("outlineColor", &MeshRenderer::_outlineColor);
    }

    MeshPrimitive Primitive() const { return _primitive; }
    void SetPrimitive(MeshPrimitive p) { _primitive = p; }
    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size) { _size = size; }
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center) { _center = center; }
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    // An outline is drawn when its colour is not fully transparent (the default).
    bool HasOutline() const { return _outlineColor.a > 0.f; }
    Color OutlineColor() const { return _outlineColor; }
    void SetOutlineColor(Color c) { _outlineColor = c; }
    // Drawn while the behaviour is enabled and its object active.
    bool IsVisible() const { return IsActiveAndEnabled(); }

    // Local space (before the object's pose), and the world-space box that holds the
    // shape as the object is posed now (scale, rotation and parents included).
    Bounds LocalBounds() const;
    Bounds WorldBounds() const;

private:
    MeshPrimitive _primitive = MeshPrimitive::Box;
    Vec3 _size{1.f};
    Vec3 _center{0.f};
    Color _color = Color::White();
    Color _outlineColor = Color::Clear();
};

} // namespace vz
