#pragma once
// The typed values behind both preference stores (internal to the platform layer). A key
// holds one type at a time; a read of another type answers the caller's default, the way a
// missing key does, so a setting stored as a string never turns into a surprise number.
#include "platform/Preferences.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vz {

using PreferenceValue = std::variant<int, float, std::string>;

class PreferenceValues {
public:
    const PreferenceValue* Find(std::string_view key) const {
        auto it = _values.find(key);
        return it == _values.end() ? nullptr : &it->second;
    }
    template <class T> std::optional<T> Get(std::string_view key) const {
        if (const PreferenceValue* v = Find(key))
            if (const T* typed = std::get_if<T>(v)) return *typed;
        return std::nullopt;
    }
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    // True when `key` already holds exactly `value` (type and content).
    bool Holds(std::string_view key, const PreferenceValue& value) const {
        const PreferenceValue* v = Find(key);
        return v && *v == value;
    }
    void Set(std::string_view key, PreferenceValue value) {
        auto it = _values.find(key);
        if (it == _values.end()) _values.emplace(std::string(key), std::move(value));
        else it->second = std::move(value);
    }
    void Erase(std::string_view key) {
        auto it = _values.find(key);
        if (it != _values.end()) _values.erase(it);
    }
    void Clear() { _values.clear(); }
    std::size_t Size() const { return _values.size(); }
    const std::map<std::string, PreferenceValue, std::less<>>& All() const { return _values; }

private:
    std::map<std::string, PreferenceValue, std::less<>> _values;
};

// Both stores answer reads from memory; they differ only in how writes are kept.
class CachedPreferences : public IPreferences {
public:
    int GetInt(std::string_view key, int defaultValue) const override {
        return _values.Get<int>(key).value_or(defaultValue);
    }
    float GetFloat(std::string_view key, float defaultValue) const override {
        return _values.Get<float>(key).value_or(defaultValue);
    }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        if (auto v = _values.Get<std::string>(key)) return std::move(*v);
        return std::string(defaultValue);
    }
    bool HasKey(std::string_view key) const override { return _values.Has(key); }

protected:
    PreferenceValues _values;
};

// Non-finite floats are refused (and logged): the database cannot keep a NaN, and both
// stores must answer the same.
bool IsStorableFloat(std::string_view key, float value);

} // namespace vz
