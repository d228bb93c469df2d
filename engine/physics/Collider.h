#pragma once
// 3D colliders: a sphere, a box turned with its object, and a capsule. Each takes its
// object's pose and lossy scale at every physics step (and at every ray query), its
// object's layer, and has the behaviour's enabled flag and a trigger flag. There is no
// collision response: only pairs with at least one trigger report contacts (to every
// active behaviour of both objects, OnTriggerEnter / OnTriggerExit), and rays see all.
#include "engine/core/Geometry.h"
#include "engine/core/Schema.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Shapes.h"
#include "engine/scene/Behaviour.h"

#include <optional>

namespace vz {

template <class C> class ContactWorld;

class Collider : public Behaviour {
    VZ_TYPE(Collider, Behaviour)
public:
    using Shape = Shape3;

    bool IsTrigger() const { return _isTrigger; }
    // Changes with every setter of the shape's own sizes (with its object's pose serial it
    // tells whether the world shape can have changed).
    std::uint64_t ShapeVersion() const { return _shapeVersion; }
    void SetIsTrigger(bool trigger) {
        _isTrigger = trigger;
        Changed();
    }

    // The shape where the object stands now.
    virtual Shape3 WorldShape() const = 0;
    Bounds WorldBounds() const;
    bool Contains(Vec3 worldPoint) const;
    // Where `ray` enters this collider's shape within `maxDistance` (its enabled flag and
    // layer are not consulted; Physics::Raycast does that).
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;

    // Designers switch colliders from animation events and button bindings.
    static void Describe(Schema<Collider>& s) {
        s.Field("isTrigger", &Collider::_isTrigger).Method("SwitchOn", &Collider::SwitchOn).Method("SwitchOff", &Collider::SwitchOff);
    }
    void SwitchOn() { SetEnabled(true); }
    void SwitchOff() { SetEnabled(false); }

protected:
    Collider() = default;
    std::uint64_t _shapeVersion = 0;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnObjectChanged() override { Changed(); }
    // After a setter of the sizes: the world shape must be worked out again.
    void ShapeChanged() {
        ++_shapeVersion;
        Changed();
    }
    // Its world looks at it again in the next step.
    void Changed();
    // Logs designer values that cannot be used as given (called once, when created).
    virtual void CheckData() {}

private:
    friend class ContactWorld<Collider>;
    bool _isTrigger = false;
    ContactWorld<Collider>* _world = nullptr;
    std::uint32_t _slot = 0;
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
