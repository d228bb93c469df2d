#pragma once
// 3D colliders: a sphere, a box turned with its object, and a capsule (what every
// collider is: ColliderBase.h). Each takes its object's pose and lossy scale when they
// change (and at every ray query), its object's layer, and has the behaviour's enabled
// flag and a trigger flag. There is no collision response: only pairs with at least one
// trigger report contacts (to every active behaviour of both objects, OnTriggerEnter /
// OnTriggerExit), and rays see all.
#include "engine/core/Geometry.h"
#include "engine/core/Schema.h"
#include "engine/physics/ColliderBase.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Shapes.h"

#include <optional>

namespace vz {

class Collider : public ColliderBase<Collider, Shape3> {
    VZ_TYPE(Collider, Behaviour)
public:
    Bounds WorldBounds() const;
    bool Contains(Vec3 worldPoint) const;
    // Where `ray` enters this collider's shape within `maxDistance` (its enabled flag and
    // layer are not consulted; Physics::Raycast does that).
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;

    static void Describe(Schema<Collider>& s) { DescribeCollider(s); }

protected:
    Collider() = default;
};

class SphereCollider final : public Collider {
    VZ_TYPE(SphereCollider, Collider)
public:
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center) { _center = center; ShapeChanged(); }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; ShapeChanged(); }
    Shape3 WorldShape() const override;

    static void Describe(Schema<SphereCollider>& s) {
        s.Field("center", &SphereCollider::_center).Field("radius", &SphereCollider::_radius);
    }

protected:
    void CheckData() override;

private:
    Vec3 _center{0.f};
    float _radius = 0.5f;
};

class BoxCollider final : public Collider {
    VZ_TYPE(BoxCollider, Collider)
public:
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center) { _center = center; ShapeChanged(); }
    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size) { _size = size; ShapeChanged(); }
    Shape3 WorldShape() const override;

    static void Describe(Schema<BoxCollider>& s) { s.Field("center", &BoxCollider::_center).Field("size", &BoxCollider::_size); }

protected:
    void CheckData() override;

private:
    Vec3 _center{0.f};
    Vec3 _size{1.f};
};

// A capsule along one of its object's axes (`direction` 0 = x, 1 = y, 2 = z); `height`
// is end to end, caps included, so a height below twice the radius gives a sphere.
class CapsuleCollider final : public Collider {
    VZ_TYPE(CapsuleCollider, Collider)
public:
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center) { _center = center; ShapeChanged(); }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; ShapeChanged(); }
    float Height() const { return _height; }
    void SetHeight(float height) { _height = height; ShapeChanged(); }
    int Direction() const { return _direction; }
    void SetDirection(int axis);
    Shape3 WorldShape() const override;

    static void Describe(Schema<CapsuleCollider>& s) {
        s.Field("center", &CapsuleCollider::_center)
            .Field("radius", &CapsuleCollider::_radius)
            .Field("height", &CapsuleCollider::_height)
            .Field("direction", &CapsuleCollider::_direction);
    }

protected:
    void CheckData() override;

private:
    Vec3 _center{0.f};
    float _radius = 0.5f;
    float _height = 2.f;
    int _direction = 1;
};

} // namespace vz
