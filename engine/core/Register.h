/*
 * Builds the runtime TypeInfo of a C++ class from what the compiler knows about it. Add registers
 * the chain of bases first by way of T::Super, then fills in kind, factory, cast, hook mask and
 * the fields and methods that Describe lists. A slot per type remembers the result, so adding a
 * type again just returns it, and a subclass may be listed before its base.
 */
#pragma once
// Registration of behaviour and asset types. Only the registration files of each folder
// include this; they list their types once:
//
//     void RegisterTrapTypes(vz::TypeRegistry& r) { r.Add<TrapSpear>(); r.Add<TrapSpike>(); }
#include "engine/content/Asset.h"
#include "engine/core/Schema.h"
#include "engine/core/TypeInfo.h"
#include "engine/scene/Behaviour.h"

#include <cassert>
#include <type_traits>

namespace vz {

struct TypeAccess {
    template <class T> static std::uint32_t Hooks() {
        std::uint32_t m = 0;
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            // Naming an inherited member gives a pointer into the class that declares it, so the
            // type stays that of Behaviour until T or a class between them overrides the hook.
            if constexpr (!std::is_same_v<decltype(&T::OnFrame), void (Behaviour::*)()>) m |= kHookFrame;
            if constexpr (!std::is_same_v<decltype(&T::OnAfterFrame), void (Behaviour::*)()>) m |= kHookAfterFrame;
            if constexpr (!std::is_same_v<decltype(&T::OnAfterAnimation), void (Behaviour::*)(const RootMotion&)>)
                m |= kHookAfterAnimation;
            if constexpr (!std::is_same_v<decltype(&T::OnFocusChanged), void (Behaviour::*)(bool)>) m |= kHookFocus;
            if constexpr (!std::is_same_v<decltype(&T::OnAppPaused), void (Behaviour::*)(bool)>) m |= kHookAppPause;
            if constexpr (!std::is_same_v<decltype(&T::OnAppQuit), void (Behaviour::*)()>) m |= kHookAppQuit;
            if constexpr (!std::is_same_v<decltype(&T::OnObjectChanged), void (Behaviour::*)()>) m |= kHookObjectChanged;
        }
        return m;
    }
    template <class T> static constexpr bool DeclaresDescribe() {
        // A Describe inherited from a base takes the schema of that base, so it does not match and
        // the base's fields are not listed again under T.
        if constexpr (requires { &T::Describe; }) return std::is_same_v<decltype(&T::Describe), void (*)(Schema<T>&)>;
        else return false;
    }
    template <class T> static void Describe(Schema<T>& s) { T::Describe(s); }
};

template <class T> const TypeInfo& TypeRegistry::Add() {
    if (TypeSlot<T>::info) return *TypeSlot<T>::info;
    using B = typename T::Super;
    static_assert(std::is_base_of_v<Behaviour, T> || std::is_base_of_v<Asset, T>, "registered types are behaviours or assets");
    const TypeInfo* base = nullptr;
    if constexpr (std::is_same_v<B, Behaviour>) base = &BehaviourRoot();
    else if constexpr (std::is_same_v<B, Asset>) base = &AssetRoot();
    else base = &Add<B>();

    TypeInfo& t = Insert(T::TypeName);
    assert(!t.base && "two types registered under one name");
    t.base = base;
    t.kind = base->kind;
    t.isAbstract = std::is_abstract_v<T>;
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        // An abstract type, or one without a default constructor, gets no factory.
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) t.makeBehaviour = []() -> Behaviour* { return new T(); };
        // The cast can shift the address when T has several bases. Fields and methods cast the
        // void* straight back to T*, so it must hold exactly that.
        t.fromBehaviour = [](Behaviour* p) -> void* { return static_cast<T*>(p); };
    } else {
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) t.makeAsset = []() -> Asset* { return new T(); };
        t.fromAsset = [](Asset* p) -> void* { return static_cast<T*>(p); };
    }
    t.hooks = TypeAccess::Hooks<T>() | base->hooks;
    if constexpr (TypeAccess::DeclaresDescribe<T>()) {
        Schema<T> s(t.fields, t.methods);
        TypeAccess::Describe<T>(s);
    }
    TypeSlot<T>::info = &t;
    return t;
}

} // namespace vz
