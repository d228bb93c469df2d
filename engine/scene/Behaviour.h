#pragma once
// The base of everything attached to a scene object. A behaviour has its own enabled flag
// (separate from its object's active flag) and the hooks the runtime calls:
//
//   OnCreated           once, when its object is first live and active
//   OnEnabled           each time it becomes enabled and active
//   OnBeforeFirstFrame  once, before its first OnFrame
//   OnFrame             every frame while enabled and active
//   OnAfterAnimation    after each animation update, with the motion the animation made
//   OnAfterFrame        every frame, after all OnFrame hooks and sequences
//   OnDisabled          each time it stops being enabled and active
//   OnDestroyed         once, when destroyed (only if OnCreated ran)
//
// plus trigger contacts in 3D and 2D, app focus, app pause and app quit.
//
// The connections a behaviour makes for its own handlers (`Event::Connect(this)`, a
// control's `Connect`) end when it is disabled — right after OnDisabled — or destroyed.
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/core/Schema.h"
#include "engine/core/TypeInfo.h"
#include "engine/scene/SceneInfo.h"
#include "engine/scene/SceneObject.h"

#include <cstdint>
#include <exception>

namespace vz {

class Sequence;
class Collider;
class Collider2D;
struct RootMotion;

// A started timed sequence; stopping an ended one does nothing.
struct SequenceHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(SequenceHandle, SequenceHandle) = default;
};

class Behaviour : public ConnectionOwner {
    VZ_TYPE(Behaviour, void)
public:
    virtual ~Behaviour();
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    Id GetId() const { return _id; }
    SceneObject& Object() const { return *_object; }
    const TypeInfo& Type() const { return *_type; }
    Runtime& GetRuntime() const { return _object->GetRuntime(); }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _enabled && _object->ActiveInHierarchy() && !_object->IsDormant(); }

    // Shortcuts to the object.
    const std::string& Name() const { return _object->Name(); }
    template <class T> T* GetComponent() const { return _object->GetComponent<T>(); }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        return _object->GetComponentInChildren<T>(includeInactive);
    }
    template <class T> T* GetComponentInParent(bool includeInactive = false) const {
        return _object->GetComponentInParent<T>(includeInactive);
    }

    // Timed sequences owned by this behaviour. Starting one runs it at once up to its first
    // wait. Sequences end when they finish, when stopped, when this behaviour is destroyed,
    // or when its object is deactivated. Starting one on an inactive object does nothing.
    SequenceHandle Start(Sequence sequence);
    void Stop(SequenceHandle handle);
    void StopAllSequences();

protected:
    Behaviour() = default;

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnBeforeFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnAfterAnimation(const RootMotion&) {}
    virtual void OnAfterFrame() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnAppPaused(bool /*paused*/) {}
    virtual void OnAppQuit() {}
    // The object's world pose (its own or an ancestor's) is about to change, its layer
    // changed, or it is to be destroyed. Called at once, from inside the change, for every
    // behaviour of the object that overrides it, enabled or not: for engine parts that keep
    // what they know of an object and only look again when told (the physics worlds).
    virtual void OnObjectChanged() {}

private:
    friend class Runtime;
    friend class SceneObject;
    friend class ObjectCloner;
    friend class HookCaller;

    SceneObject* _object = nullptr;
    const TypeInfo* _type = nullptr;
    Id _id;
    std::uint64_t _order = 0;      // creation order
    std::size_t _listIndex = 0;    // place in the runtime's creation-ordered list
    bool _enabled = true;
    bool _created = false;         // OnCreated ran
    bool _enabledHookRan = false;  // between OnEnabled and OnDisabled
    bool _started = false;         // OnBeforeFirstFrame ran
    bool _startPending = false;
    bool _destroyPending = false;
    bool _inFrameLists = false;
    bool _startedSequences = false;  // it ever started a timed sequence (only those have any to stop)
    std::uint32_t _cloneEpoch = 0;  // scratch for copying subtrees
    std::uint32_t _cloneIndex = 0;
};

// Lets engine systems call the hooks they own (contacts, animation motion).
class HookCaller {
public:
    static void TriggerEnter(Behaviour& b, Collider& other);
    static void TriggerExit(Behaviour& b, Collider& other);
    static void TriggerEnter2D(Behaviour& b, Collider2D& other);
    static void TriggerExit2D(Behaviour& b, Collider2D& other);
    static void AfterAnimation(Behaviour& b, const RootMotion& motion);
    // Runs `call`, logging (not propagating) anything it throws, naming type and hook.
    template <class F> static void Guarded(Behaviour& b, const char* hook, F&& call) {
        try {
            call();
        } catch (const std::exception& e) {
            Report(b, hook, e.what());
        } catch (...) {
            Report(b, hook, "unknown error");
        }
    }
private:
    static void Report(Behaviour& b, const char* hook, const char* what);
};

} // namespace vz

#include "engine/scene/SceneObject.inl"
