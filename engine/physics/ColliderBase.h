#pragma once
// What every collider is, in 3D (`Collider`, shapes `Shape3`) and in the UI plane
// (`Collider2D`, shapes `Shape2`): a behaviour with a trigger flag and a shape worked out
// from its object, a member of its runtime's contact world of that kind. It joins the
// world when created, starts its pairs over when enabled, tells the world of every change
// (its object's pose, layer or fate, its switching, its trigger flag, its sizes) and
// leaves when destroyed; between changes it sleeps. The kinds differ only in their shapes
// and in what they are asked (rays and points in space; points in the plane).
#include "engine/core/Schema.h"
#include "engine/scene/Behaviour.h"

#include <cstdint>

namespace vz {

template <class C> class ContactWorld;

// `Self` is the collider kind deriving from it (Collider or Collider2D).
template <class Self, class ShapeT> class ColliderBase : public Behaviour {
public:
    using Shape = ShapeT;

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger) {
        _isTrigger = trigger;
        Changed();
    }
    // Changes with every setter of the shape's own sizes (with its object's pose serial it
    // tells whether the world shape can have changed).
    std::uint64_t ShapeVersion() const { return _shapeVersion; }

    // The shape where the object stands now.
    virtual Shape WorldShape() const = 0;

    // Designers switch colliders from animation events and button bindings.
    void SwitchOn() { SetEnabled(true); }
    void SwitchOff() { SetEnabled(false); }

protected:
    ColliderBase() = default;
    // What both kinds let designers set and call; each kind's Describe starts with it.
    static void DescribeCollider(Schema<Self>& s) {
        s.Field("isTrigger", &ColliderBase::_isTrigger).Method("SwitchOn", &ColliderBase::SwitchOn).Method("SwitchOff", &ColliderBase::SwitchOff);
    }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { Changed(); }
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
    friend class ContactWorld<Self>;
    std::uint64_t _shapeVersion = 0;
    bool _isTrigger = false;
    ContactWorld<Self>* _world = nullptr;
    std::uint32_t _slot = 0;   // its place in the world
};

} // namespace vz
