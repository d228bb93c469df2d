#pragma once
// 2D colliders in the UI plane: a circle and a box. They sit at the x, y of their object's
// world position (plus an offset in the object's own frame), turn with the object's
// rotation about z and scale with its lossy x, y scale. Contacts between them reach the
// behaviours of both objects as OnTriggerEnter2D / OnTriggerExit2D; 2D and 3D colliders
// never meet.
#include "engine/core/Schema.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Shapes.h"
#include "engine/scene/Behaviour.h"

namespace vz {

template <class C> class ContactWorld;

class Collider2D : public Behaviour {
    VZ_TYPE(Collider2D, Behaviour)
public:
    using Shape = Shape2;

    bool IsTrigger() const { return _isTrigger; }
    // Changes with every setter of the shape's own sizes (with its object's pose serial it
    // tells whether the world shape can have changed).
    std::uint64_t ShapeVersion() const { return _shapeVersion; }
    void SetIsTrigger(bool trigger) {
        _isTrigger = trigger;
        Changed();
    }
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset) { _offset = offset; ShapeChanged(); }

    virtual Shape2 WorldShape() const = 0;
    bool OverlapPoint(Vec2 point) const { return Contains(WorldShape(), point); }

    static void Describe(Schema<Collider2D>& s) {
        s.Field("isTrigger", &Collider2D::_isTrigger).Field("offset", &Collider2D::_offset);
    }

protected:
    Collider2D() = default;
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
    virtual void CheckData() {}

    // The object's frame in the plane: where the offset lies, its x direction and its scale.
    struct PlaneFrame {
        Vec2 center;
        Vec2 xAxis;
        Vec2 scale;
    };
    PlaneFrame Frame() const;

private:
    friend class ContactWorld<Collider2D>;
    bool _isTrigger = false;
    Vec2 _offset{0.f};
    ContactWorld<Collider2D>* _world = nullptr;
    std::uint32_t _slot = 0;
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
