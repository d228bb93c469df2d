/*
 * Manages the storage of a tagged union: the kind tells which member is alive, so destroying and
 * copying both switch on it. Object members stay in a plain list, searched from the front.
 */
#include "engine/core/DataValue.h"

#include <new>

namespace vz {

// Leaves the kind as it was; a value that lives on must have it reset, as Clear does, or its
// destructor would destroy the member again.
void DataValue::Destroy() noexcept {
    using String = std::string;
    using Items = std::vector<DataValue>;
    using Members = std::vector<Member>;
    switch (_kind) {
    case Kind::String: _string.~String(); break;
    case Kind::Array: _items.~Items(); break;
    case Kind::Object: _members.~Members(); break;
    default: break;
    }
}

void DataValue::CopyFrom(const DataValue& other) {
    switch (other._kind) {
    case Kind::String: new (&_string) std::string(other._string); break;
    case Kind::Array: new (&_items) std::vector<DataValue>(other._items); break;
    case Kind::Object: new (&_members) std::vector<Member>(other._members); break;
    case Kind::Float: _float = other._float; break;
    default: _int = other._int; break;
    }
    // Set last, so a copy that throws leaves the kind at Null, with no member to destroy.
    _kind = other._kind;
}

const std::string& DataValue::EmptyString() {
    static const std::string empty;
    return empty;
}

const std::vector<DataValue>& DataValue::EmptyItems() {
    static const std::vector<DataValue> empty;
    return empty;
}

const std::vector<DataValue::Member>& DataValue::EmptyMembers() {
    static const std::vector<Member> empty;
    return empty;
}

const DataValue* DataValue::Find(std::string_view key) const {
    // With duplicate keys the first wins; a value that isn't an object has no members and gives
    // null.
    for (const auto& [k, v] : Members())
        if (k == key) return &v;
    return nullptr;
}

void DataValue::Set(std::string key, DataValue value) {
    if (_kind != Kind::Object) *this = Object();
    for (auto& [k, v] : _members)
        if (k == key) {
            v = std::move(value);
            return;
        }
    // May reallocate the list, so pointers got earlier from Find can dangle.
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
