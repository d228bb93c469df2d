#pragma once
// Reference kinds that designer data can hold besides plain values: templates by name,
// configuration assets by name, and entries of the content catalogues by name.
#include "engine/core/Ref.h"

#include <string>
#include <string_view>

namespace vz {

// A template: an object tree from content that can be spawned any number of times.
struct TemplateRef {
    std::string name;
    ObjectRef root;          // the template's dormant root object
    explicit operator bool() const { return static_cast<bool>(root); }
    friend bool operator==(const TemplateRef& a, const TemplateRef& b) { return a.root == b.root; }
};

// A configuration asset of type T (or derived). Assets live for the whole run.
template <class T> struct AssetRef {
    T* ptr = nullptr;
    T* Get() const { return ptr; }
    T* operator->() const { return ptr; }
    T& operator*() const { return *ptr; }
    explicit operator bool() const { return ptr != nullptr; }
    friend bool operator==(const AssetRef& a, const AssetRef& b) { return a.ptr == b.ptr; }
};

// An entry of a catalogue (sprites, audio items, materials, animation controllers …).
// `Entry` names its catalogue with `static constexpr std::string_view Catalog`.
template <class Entry> struct CatalogRef {
    std::string name;
    const Entry* entry = nullptr;
    const Entry* Get() const { return entry; }
    const Entry* operator->() const { return entry; }
    explicit operator bool() const { return entry != nullptr; }
    friend bool operator==(const CatalogRef& a, const CatalogRef& b) { return a.entry == b.entry && a.name == b.name; }
};

} // namespace vz
