#pragma once
// What the content's JSON reader is held to: the JSON library the content was first read
// with, its values turned into designer data as the content turned them (for the reader's
// tests and its fuzz target).
#include "engine/core/DataValue.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace vz::test {

using LibraryJson = nlohmann::ordered_json;

// Members in file order; an integer beyond 64 bits is a float.
inline DataValue FromLibrary(const LibraryJson& j) {
    switch (j.type()) {
    case LibraryJson::value_t::boolean: return DataValue::Bool(j.get<bool>());
    case LibraryJson::value_t::number_integer: return DataValue::Int(j.get<std::int64_t>());
    case LibraryJson::value_t::number_unsigned: {
        const auto u = j.get<std::uint64_t>();
        return u > static_cast<std::uint64_t>(INT64_MAX) ? DataValue::Float(static_cast<double>(u)) : DataValue::Int(static_cast<std::int64_t>(u));
    }
    case LibraryJson::value_t::number_float: return DataValue::Float(j.get<double>());
    case LibraryJson::value_t::string: return DataValue::String(j.get<std::string>());
    case LibraryJson::value_t::array: {
        std::vector<DataValue> items;
        for (const auto& e : j) items.push_back(FromLibrary(e));
        return DataValue::Array(std::move(items));
    }
    case LibraryJson::value_t::object: {
        std::vector<DataValue::Member> members;
        for (auto it = j.begin(); it != j.end(); ++it) members.emplace_back(it.key(), FromLibrary(it.value()));
        return DataValue::Object(std::move(members));
    }
    default: return {};
    }
}

// The same data, kinds and float bits included (-0 is not 0).
inline bool SameData(const DataValue& a, const DataValue& b) {
    if (a.GetKind() != b.GetKind()) return false;
    switch (a.GetKind()) {
    case DataValue::Kind::Null: return true;
    case DataValue::Kind::Bool: return a.AsBool() == b.AsBool();
    case DataValue::Kind::Int: return a.AsInt() == b.AsInt();
    case DataValue::Kind::Float: {
        const double x = a.AsFloat(), y = b.AsFloat();
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    case DataValue::Kind::String: return a.AsString() == b.AsString();
    case DataValue::Kind::Array:
        if (a.Items().size() != b.Items().size()) return false;
        for (std::size_t i = 0; i < a.Items().size(); ++i)
            if (!SameData(a.Items()[i], b.Items()[i])) return false;
        return true;
    case DataValue::Kind::Object:
        if (a.Members().size() != b.Members().size()) return false;
        for (std::size_t i = 0; i < a.Members().size(); ++i)
            if (a.Members()[i].first != b.Members()[i].first || !SameData(a.Members()[i].second, b.Members()[i].second)) return false;
        return true;
    }
    return false;
}

// The library's message for a text it refuses (empty when it accepts it).
inline std::string LibraryRefusal(const std::string& text) {
    try {
        const LibraryJson parsed = LibraryJson::parse(text, nullptr, true, true);
        (void)parsed;
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

} // namespace vz::test
