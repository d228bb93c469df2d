#pragma once
// 2D colliders in the UI plane: a circle and a box (what every collider is:
// ColliderBase.h). They sit at the x, y of their object's world position (plus an offset
// in the object's own frame), turn with the object's rotation about z and scale with its
// lossy x, y scale. Contacts between them reach the behaviours of both objects as
// OnTriggerEnter2D / OnTriggerExit2D; 2D and 3D colliders never meet.
#include "engine/core/Schema.h"
#include "engine/physics/ColliderBase.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Shapes.h"

namespace vz {

class Collider2D : public ColliderBase<Collider2D, Shape2> {
    VZ_TYPE(Collider2D, Behaviour)
public:
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset) { _offset = offset; ShapeChanged(); }

    bool OverlapPoint(Vec2 point) const { return Contains(WorldShape(), point); }

    static void Describe(Schema<Collider2D>& s) { DescribeCollider(s); s.Field("offset", &Collider2D::_offset); }

protected:
    Collider2D() = default;

    // The object's frame in the plane: where the offset lies, its x direction and its scale.
    struct PlaneFrame {
        Vec2 center;
        Vec2 xAxis;
        Vec2 scale;
    };
    PlaneFrame Frame() const;

private:
    Vec2 _offset{0.f};
};

class CircleCollider2D final : public Collider2D {
    VZ_TYPE(CircleCollider2D, Collider2D)
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; ShapeChanged(); }
    Shape2 WorldShape() const override;

    static void Describe(Schema<CircleCollider2D>& s) { s.Field("radius", &CircleCollider2D::_radius); }

protected:
    void CheckData() override;

private:
    float _radius = 0.5f;
};

class BoxCollider2D final : public Collider2D {
    VZ_TYPE(BoxCollider2D, Collider2D)
public:
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; ShapeChanged(); }
    Shape2 WorldShape() const override;

    static void Describe(Schema<BoxCollider2D>& s) { s.Field("size", &BoxCollider2D::_size); }

protected:
    void CheckData() override;

private:
    Vec2 _size{1.f};
};

} // namespace vz
