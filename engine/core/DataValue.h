#pragma once
// Designer data as read from content files: a small tree of null, bool, integer, float,
// string, array and object values. Field codecs read it; the JSON reader builds it.
// A value holds one of its kinds at a time (40 bytes, whatever the kind).
#include <cstdint>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vz {

class DataValue {
public:
    enum class Kind { Null, Bool, Int, Float, String, Array, Object };   // the kinds from String on own storage
    using Member = std::pair<std::string, DataValue>;

    DataValue() : _int(0) {}
    ~DataValue() {
        if (_kind >= Kind::String) Destroy();
    }
    DataValue(const DataValue& other) : _int(0) { CopyFrom(other); }
    DataValue(DataValue&& other) noexcept : _int(0) { MoveFrom(std::move(other)); }
    DataValue& operator=(const DataValue& other) {
        if (this != &other) {
            DataValue copy(other);
            Clear();
            MoveFrom(std::move(copy));
        }
        return *this;
    }
    DataValue& operator=(DataValue&& other) noexcept {
        if (this != &other) {
            Clear();
            MoveFrom(std::move(other));
        }
        return *this;
    }

    static DataValue Bool(bool b) { DataValue v; v._kind = Kind::Bool; v._int = b; return v; }
    static DataValue Int(std::int64_t i) { DataValue v; v._kind = Kind::Int; v._int = i; return v; }
    static DataValue Float(double f) { DataValue v; v._kind = Kind::Float; v._float = f; return v; }
    static DataValue String(std::string s) {
        DataValue v;
        new (&v._string) std::string(std::move(s));
        v._kind = Kind::String;
        return v;
    }
    static DataValue Array(std::vector<DataValue> items = {}) {
        DataValue v;
        new (&v._items) std::vector<DataValue>(std::move(items));
        v._kind = Kind::Array;
        return v;
    }
    static DataValue Object(std::vector<Member> members = {}) {
        DataValue v;
        new (&v._members) std::vector<Member>(std::move(members));
        v._kind = Kind::Object;
        return v;
    }

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    bool IsNumber() const { return _kind == Kind::Int || _kind == Kind::Float; }
    bool IsInt() const { return _kind == Kind::Int; }
    bool IsString() const { return _kind == Kind::String; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }

    // Another kind reads as false, 0, "" or empty.
    bool AsBool() const { return (_kind == Kind::Bool || _kind == Kind::Int) && _int != 0; }
    std::int64_t AsInt() const {
        if (_kind == Kind::Float) return static_cast<std::int64_t>(_float);
        return _kind == Kind::Bool || _kind == Kind::Int ? _int : 0;
    }
    double AsFloat() const {
        if (_kind == Kind::Int) return static_cast<double>(_int);
        return _kind == Kind::Float ? _float : 0.0;
    }
    const std::string& AsString() const { return _kind == Kind::String ? _string : EmptyString(); }
    const std::vector<DataValue>& Items() const { return _kind == Kind::Array ? _items : EmptyItems(); }
    const std::vector<Member>& Members() const { return _kind == Kind::Object ? _members : EmptyMembers(); }

    // Member by key, or null when absent (objects only).
    const DataValue* Find(std::string_view key) const;
    // Sets a member (a value of another kind becomes an object first).
    void Set(std::string key, DataValue value);

    static const char* KindName(Kind k);

private:
    friend class JsonReader;   // reads each value in place
    void Clear() noexcept {
        if (_kind >= Kind::String) Destroy();
        _kind = Kind::Null;
        _int = 0;
    }
    void Destroy() noexcept;   // of a string, array or object
    void CopyFrom(const DataValue& other);
    // Into a null value; `other` keeps its kind, emptied.
    void MoveFrom(DataValue&& other) noexcept {
        switch (other._kind) {
        case Kind::String: new (&_string) std::string(std::move(other._string)); break;
        case Kind::Array: new (&_items) std::vector<DataValue>(std::move(other._items)); break;
        case Kind::Object: new (&_members) std::vector<Member>(std::move(other._members)); break;
        case Kind::Float: _float = other._float; break;
        default: _int = other._int; break;
        }
        _kind = other._kind;
    }
    static const std::string& EmptyString();
    static const std::vector<DataValue>& EmptyItems();
    static const std::vector<Member>& EmptyMembers();

    Kind _kind = Kind::Null;
    union {
        std::int64_t _int;   // Bool, Int
        double _float;
        std::string _string;
        std::vector<DataValue> _items;
        std::vector<Member> _members;
    };
};

} // namespace vz
