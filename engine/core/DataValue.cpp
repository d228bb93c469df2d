/*
 * Looks up and replaces object members by a linear scan of a vector, which keeps them in insertion
 * order.
 */
#include "engine/core/DataValue.h"

namespace vz {

const DataValue* DataValue::Find(std::string_view key) const {
    for (const auto& [k, v] : _members)
        if (k == key) return &v;
    return nullptr;
}

// Replacing keeps the member's position; appending may reallocate, so pointers from an earlier
// Find can dangle. The kind stays unchanged: start from Object().
void DataValue::Set(std::string key, DataValue value) {
    for (auto& [k, v] : _members)
        if (k == key) { v = std::move(value); return; }
    _members.emplace_back(std::move(key), std::move(value));
}

const char* DataValue::KindName(Kind k) {
    switch (k) {
    case Kind::Null: return "null";
    case Kind::Bool: return "bool";
    case Kind::Int: return "integer";
    case Kind::Float: return "number";
    case Kind::String: return "string";
    case Kind::Array: return "array";
    case Kind::Object: return "object";
    }
    return "?";
}

} // namespace vz
