/*
 * Holds one value of a data tree as a kind tag plus a separate slot for each sort of content. The
 * static makers set the tag and fill the matching slot, and arrays and objects own their children
 * by value, so copying a value copies its whole subtree. Readers test the kind first, because the
 * accessors check little and fall back to an empty or zero slot instead of failing.
 */
#pragma once
// Designer data as read from content files: a small tree of null, bool, integer, float,
// string, array and object values. Field codecs read it; the JSON reader builds it.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vz {

class DataValue {
public:
    enum class Kind { Null, Bool, Int, Float, String, Array, Object };
    using Member = std::pair<std::string, DataValue>;

    DataValue() = default;
    static DataValue Bool(bool b) { DataValue v; v._kind = Kind::Bool; v._int = b; return v; }
    static DataValue Int(std::int64_t i) { DataValue v; v._kind = Kind::Int; v._int = i; return v; }
    static DataValue Float(double f) { DataValue v; v._kind = Kind::Float; v._float = f; return v; }
    static DataValue String(std::string s) { DataValue v; v._kind = Kind::String; v._string = std::move(s); return v; }
    static DataValue Array(std::vector<DataValue> items = {}) { DataValue v; v._kind = Kind::Array; v._items = std::move(items); return v; }
    // Members are taken as given, without merging repeated keys; Find then returns the first
    // match.
    static DataValue Object(std::vector<Member> members = {}) { DataValue v; v._kind = Kind::Object; v._members = std::move(members); return v; }

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    bool IsNumber() const { return _kind == Kind::Int || _kind == Kind::Float; }
    bool IsInt() const { return _kind == Kind::Int; }
    bool IsString() const { return _kind == Kind::String; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }

    // Looks only at the integer slot, which Bool and Int fill, so Float(1.0) reads as false.
    bool AsBool() const { return _int != 0; }
    // A float is cut towards zero: 2.9 gives 2 and -2.9 gives -2. It must fit in 64 bits, since
    // the cast is undefined otherwise.
    std::int64_t AsInt() const { return _kind == Kind::Float ? static_cast<std::int64_t>(_float) : _int; }
    double AsFloat() const { return _kind == Kind::Int ? static_cast<double>(_int) : _float; }
    const std::string& AsString() const { return _string; }
    const std::vector<DataValue>& Items() const { return _items; }
    std::vector<DataValue>& Items() { return _items; }
    const std::vector<Member>& Members() const { return _members; }
    std::vector<Member>& Members() { return _members; }

    // Member by key, or null when absent (objects only).
    const DataValue* Find(std::string_view key) const;
    void Set(std::string key, DataValue value);

    static const char* KindName(Kind k);

private:
    Kind _kind = Kind::Null;
    std::int64_t _int = 0;
    double _float = 0.0;
    std::string _string;
    std::vector<DataValue> _items;
    std::vector<Member> _members;
};

} // namespace vz
