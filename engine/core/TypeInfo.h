#pragma once
// The type registry: every behaviour and configuration-asset type registers its name, its
// base type, how to make one, and its data schema (fields designers set, methods data may
// call). "Is this type the same as or derived from that one" is a walk up the base chain.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace vz {

class Behaviour;
class Asset;
class FieldBase;
class MethodBase;
template <class C> class Schema;

// Hooks a behaviour type overrides; the runtime dispatches only those.
enum HookBits : std::uint32_t {
    kHookFrame = 1u << 0,
    kHookAfterFrame = 1u << 1,
    kHookAfterAnimation = 1u << 2,
    kHookFocus = 1u << 3,
    kHookAppPause = 1u << 4,
    kHookAppQuit = 1u << 5,
    kHookObjectChanged = 1u << 6,
};

enum class TypeKind { Behaviour, Asset };

class TypeInfo {
public:
    std::string name;
    const TypeInfo* base = nullptr;        // null for the roots (Behaviour, Asset)
    TypeKind kind = TypeKind::Behaviour;
    bool isAbstract = false;
    std::uint32_t hooks = 0;
    // Makes a new default instance (null for abstract types).
    Behaviour* (*makeBehaviour)() = nullptr;
    Asset* (*makeAsset)() = nullptr;
    // Turns a pointer to the root class into a pointer to this class (for field access).
    void* (*fromBehaviour)(Behaviour*) = nullptr;
    void* (*fromAsset)(Asset*) = nullptr;
    std::vector<std::unique_ptr<FieldBase>> fields;     // declared by this type only
    std::vector<std::unique_ptr<MethodBase>> methods;   // declared by this type only

    bool IsA(const TypeInfo& other) const {
        for (const TypeInfo* t = this; t; t = t->base)
            if (t == &other) return true;
        return false;
    }
    // Field or method declared by this type or any base (nearest first).
    const FieldBase* FindField(std::string_view fieldName, const TypeInfo** owner = nullptr) const;
    const MethodBase* FindMethod(std::string_view methodName, const TypeInfo** owner = nullptr) const;

    TypeInfo();
    ~TypeInfo();
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;
};

// Grants the registry access to the hooks and Describe of each registered class.
struct TypeAccess;

#define VZ_TYPE(T, BaseT)                                  \
public:                                                    \
    using Super = BaseT;                                   \
    static constexpr std::string_view TypeName = #T;       \
                                                           \
private:                                                   \
    friend struct ::vz::TypeAccess;

template <class T> struct TypeSlot {
    static inline const TypeInfo* info = nullptr;
};

class TypeRegistry {
public:
    static TypeRegistry& Instance();

    // Registers T (and, first, its base chain). Safe to call more than once. Defined in
    // engine/core/Register.h, which only registration files include.
    template <class T> const TypeInfo& Add();

    const TypeInfo* Find(std::string_view name) const;
    std::vector<const TypeInfo*> All() const;

    // Roots of the two families.
    const TypeInfo& BehaviourRoot();
    const TypeInfo& AssetRoot();

private:
    TypeRegistry();
    TypeInfo& Insert(std::string_view name);
    std::unordered_map<std::string, std::unique_ptr<TypeInfo>> _types;
};

// The registered type of T, or null when T was never registered (lookups then fall back
// to the language's own type test).
template <class T> const TypeInfo* TypeOf() { return TypeSlot<T>::info; }

} // namespace vz
