#pragma once
// Handles to scene objects and behaviours: an index into the runtime's slot table and a
// generation. A handle resolves to its target only while that target lives; once the
// target is destroyed it reads as empty, and a default handle is empty. Generations are
// unique for the whole process, so a handle kept across runtimes (tests, a reset) can
// never resolve to a newer object that happens to reuse the slot.
#include <cassert>
#include <compare>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace vz {

class SceneObject;
class Behaviour;

struct Id {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    friend bool operator==(Id, Id) = default;
    friend auto operator<=>(Id, Id) = default;
};

// The slot tables behind every handle. Owned by the runtime; index 0 is the empty slot.
class HandleTable {
public:
    struct ObjectSlot { SceneObject* ptr = nullptr; std::uint32_t generation = 0; };
    struct BehaviourSlot { Behaviour* ptr = nullptr; std::uint32_t generation = 0; };

    HandleTable();
    ~HandleTable();
    HandleTable(const HandleTable&) = delete;
    HandleTable& operator=(const HandleTable&) = delete;

    Id AddObject(SceneObject* p);
    Id AddBehaviour(Behaviour* p);
    void RemoveObject(Id id);
    void RemoveBehaviour(Id id);

    SceneObject* Object(Id id) const {
        const auto& s = _objects[id.index < _objects.size() ? id.index : 0];
        return s.generation == id.generation ? s.ptr : nullptr;
    }
    Behaviour* BehaviourAt(Id id) const {
        const auto& s = _behaviours[id.index < _behaviours.size() ? id.index : 0];
        return s.generation == id.generation ? s.ptr : nullptr;
    }

    static HandleTable* Current() { return _current; }
    void MakeCurrent() { _current = this; }

private:
    static std::uint32_t NextGeneration();
    std::vector<ObjectSlot> _objects;
    std::vector<BehaviourSlot> _behaviours;
    std::vector<std::uint32_t> _freeObjects;
    std::vector<std::uint32_t> _freeBehaviours;
    static inline HandleTable* _current = nullptr;
};

Id IdOf(const SceneObject* p);
Id IdOf(const Behaviour* p);

template <class T>
class Ref {
public:
    using Type = T;
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : _id(p ? IdOf(p) : Id{}) {}
    Ref(T& p) : _id(IdOf(&p)) {}
    template <class U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    Ref(const Ref<U>& other) : _id(other.RawId()) {}

    // The target, or null once it has been destroyed.
    T* Get() const {
        const HandleTable* table = HandleTable::Current();
        if (!table || !_id) return nullptr;
        if constexpr (std::is_same_v<std::remove_const_t<T>, SceneObject>) {
            return table->Object(_id);
        } else {
            return static_cast<T*>(table->BehaviourAt(_id));
        }
    }
    T* operator->() const {
        T* p = Get();
        assert(p && "empty handle dereferenced");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsSet() const { return static_cast<bool>(_id); }   // was ever assigned (may be dead)
    void Reset() { _id = {}; }

    // Checked downcast: empty when the target is not a U.
    template <class U> Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    Id RawId() const { return _id; }
    static Ref FromRawId(Id id) { Ref r; r._id = id; return r; }

    friend bool operator==(const Ref& a, const Ref& b) { return a._id == b._id; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    Id _id;
};

using ObjectRef = Ref<SceneObject>;

} // namespace vz
