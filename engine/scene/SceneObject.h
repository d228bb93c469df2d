#pragma once
// An object of a scene: name, tag, layer, active flag, a place in the hierarchy, a pose
// (its transform) and the behaviours attached to it. The runtime owns every object; game
// code keeps ObjectRef handles, which read as empty once the object is destroyed.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vz {

class Behaviour;
class Runtime;

enum class Space { Self, World };

class SceneObject {
public:
    Id GetId() const { return _id; }
    Runtime& GetRuntime() const { return *_runtime; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    // Own flag, and whether the object and all its parents are active.
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Survives scene loads (root objects only). Set from a created or before-first-frame hook.
    bool IsPersistent() const;
    // A dormant object of a template or of a cached scene: never runs hooks, never found.
    bool IsDormant() const { return _dormant; }
    bool IsDestroyPending() const { return _destroyPending; }

    // ---- hierarchy
    SceneObject* Parent() const { return _parent; }
    // Counts every live object made and every change of any object's parent, sibling order
    // or own active flag, so a system can tell that nothing in the hierarchy changed since
    // it last looked.
    static std::uint64_t HierarchyVersion() { return _hierarchyVersion; }
    SceneObject& Root();
    const std::vector<SceneObject*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject* Child(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Re-parents; keeps the world pose when asked (the default), else keeps the local one.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    SceneObject* FindChild(std::string_view name) const;      // direct child by name
    SceneObject* FindPath(std::string_view path) const;       // "Child/Grandchild"
    bool IsChildOf(const SceneObject& ancestor) const;        // self counts
    std::string PathName() const;                              // "Root/Child/Self"

    // ---- transform: local pose
    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 p);
    Quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quat q);
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 s);
    Vec3 LocalEulerAngles() const { return QuatToEuler(_localRotation); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(EulerToQuat(degrees)); }

    // ---- transform: world pose
    Vec3 Position() const;
    void SetPosition(Vec3 p);
    // Changes whenever the world pose is worked out anew (after a change of the object's or
    // an ancestor's pose); equal serials mean an unchanged world pose.
    std::uint64_t PoseSerial() const {
        UpdateWorldPose();
        return _poseSerial;
    }
    Quat Rotation() const;
    void SetRotation(Quat q);
    Vec3 EulerAngles() const { return QuatToEuler(Rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(EulerToQuat(degrees)); }
    Vec3 LossyScale() const;
    void SetPositionAndRotation(Vec3 p, Quat q);

    Vec3 Forward() const;
    Vec3 Right() const;
    Vec3 Up() const;
    void SetForward(Vec3 forward) { SetRotation(LookRotation(forward, kUp)); }

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const;
    Vec3 InverseTransformDirection(Vec3 world) const;
    Mat4 LocalToWorld() const;

    void Translate(Vec3 delta, Space space = Space::Self);
    void Rotate(Vec3 axis, float degrees, Space space = Space::Self);
    void Rotate(Vec3 eulerDegrees, Space space = Space::Self);
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    void LookAt(Vec3 target, Vec3 up = kUp);

    // ---- behaviours
    const std::vector<Behaviour*>& Behaviours() const { return _behaviours; }
    // The optional hooks (kHook… bits) that at least one of the behaviours has: callers
    // that would visit every behaviour for one hook skip objects where nobody has it.
    std::uint32_t Hooks() const { return _hooks; }
    // Goes up whenever a behaviour joins or leaves the object (for caches of "the first
    // behaviour that …").
    std::uint32_t BehavioursVersion() const { return _behavioursVersion; }
    // Counts the times any object gained its first after-animation hook (systems that let
    // quiet animators sleep wake the ones on such an object).
    static std::uint64_t AfterAnimationJoins() { return _afterAnimationJoins; }
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // Self first, then descendants depth-first in sibling order.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Self first, then parents up to the root.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> T* AddComponent();
    Behaviour* AddComponent(const TypeInfo& type);

    Behaviour* FindBehaviour(bool (*accepts)(const Behaviour*), const TypeInfo* type) const;

private:
    static inline std::uint64_t _hierarchyVersion = 1;
    static inline std::uint64_t _afterAnimationJoins = 0;
    friend class Runtime;
    friend class ObjectCloner;
    SceneObject() = default;

    void MarkPoseDirty();
    // Calls OnObjectChanged of the behaviours that override it.
    void TellChanged();
    void UpdateWorldPose() const;
    void RotateInWorld(Quat turn);
    void BehavioursChanged();
    template <class T> static bool Accepts(const Behaviour* b);

    Runtime* _runtime = nullptr;
    Id _id;
    std::uint64_t _order = 0;           // creation order
    std::size_t _listIndex = 0;         // place in the runtime's creation-ordered list
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;    // set when the object goes live
    bool _dormant = false;
    bool _persistent = false;
    bool _destroyPending = false;
    bool _live = false;                 // part of the running game (not dormant, not gone)
    std::uint32_t _cloneEpoch = 0;      // scratch for copying subtrees
    std::uint32_t _cloneIndex = 0;

    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<Behaviour*> _behaviours;
    std::uint32_t _hooks = 0;
    std::uint32_t _behavioursVersion = 0;

    Vec3 _localPosition{0.f};
    Quat _localRotation{1.f, 0.f, 0.f, 0.f};
    Vec3 _localScale{1.f};
    mutable bool _poseDirty = true;
    mutable std::uint64_t _poseSerial = 0;
    static inline std::uint64_t _poseSerials = 0;
    mutable Vec3 _worldPosition{0.f};
    mutable Quat _worldRotation{1.f, 0.f, 0.f, 0.f};
    mutable Vec3 _worldScale{1.f};
};

} // namespace vz

// Behaviours and the template members of SceneObject.
#include "engine/scene/Behaviour.h"
