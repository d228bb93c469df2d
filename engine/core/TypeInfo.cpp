/*
 * Holds the process-wide table of types and the member lookups that climb from a type to its
 * bases. The registry's constructor creates the two roots, Behaviour and Asset, and fills their
 * TypeSlots, so both exist before any caller can reach the registry. Each TypeInfo is owned by the
 * table and handed out by address.
 */
#include "engine/core/TypeInfo.h"

#include "engine/core/Schema.h"
#include "engine/scene/Behaviour.h"
#include "engine/content/Asset.h"

namespace vz {

TypeInfo::TypeInfo() = default;
TypeInfo::~TypeInfo() = default;

const FieldBase* TypeInfo::FindField(std::string_view fieldName, const TypeInfo** owner) const {
    // Starting at the type itself makes a derived field win over a base field of the same name.
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& f : t->fields)
            if (f->Name() == fieldName) {
                // Written only on a match; after a failed lookup the caller's owner pointer keeps
                // its old value.
                if (owner) *owner = t;
                return f.get();
            }
    return nullptr;
}

const MethodBase* TypeInfo::FindMethod(std::string_view methodName, const TypeInfo** owner) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& m : t->methods)
            if (m->Name() == methodName) {
                if (owner) *owner = t;
                return m.get();
            }
    return nullptr;
}

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

TypeRegistry::TypeRegistry() {
    TypeInfo& b = Insert("Behaviour");
    b.kind = TypeKind::Behaviour;
    b.isAbstract = true;
    b.fromBehaviour = [](Behaviour* p) -> void* { return p; };
    TypeSlot<Behaviour>::info = &b;
    TypeInfo& a = Insert("Asset");
    a.kind = TypeKind::Asset;
    a.isAbstract = true;
    a.fromAsset = [](Asset* p) -> void* { return p; };
    TypeSlot<Asset>::info = &a;
}

const TypeInfo& TypeRegistry::BehaviourRoot() { return *TypeSlot<Behaviour>::info; }
const TypeInfo& TypeRegistry::AssetRoot() { return *TypeSlot<Asset>::info; }

TypeInfo& TypeRegistry::Insert(std::string_view name) {
    // A new name yields a null slot, filled below; a known name returns its existing record. The
    // record sits behind a unique_ptr, so its address survives a rehash and the base and TypeSlot
    // pointers stay valid.
    auto& slot = _types[std::string(name)];
    if (!slot) {
        slot = std::make_unique<TypeInfo>();
        slot->name = std::string(name);
    }
    return *slot;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = _types.find(std::string(name));
    return it == _types.end() ? nullptr : it->second.get();
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> out;
    out.reserve(_types.size());
    // Hash map order: callers must not rely on it.
    for (const auto& [_, t] : _types) out.push_back(t.get());
    return out;
}

} // namespace vz
