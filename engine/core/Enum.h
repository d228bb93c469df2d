#pragma once
// Enumerations with names. Declared with VZ_ENUM_CLASS(Name, A, B, C): a 32-bit enum
// numbered 0, 1, 2, … in declaration order, whose member names are readable as text and
// parsed (case-insensitively) from designer data.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vz {

class EnumNames {
public:
    explicit EnumNames(const char* commaSeparated);
    int Count() const { return static_cast<int>(_names.size()); }
    std::string_view Name(int value) const;             // "" when out of range
    std::optional<int> Parse(std::string_view name) const;   // case-insensitive
private:
    std::vector<std::string> _names;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { { VzEnumInfo(e) } -> std::same_as<const EnumNames&>; };

template <NamedEnum E> const EnumNames& EnumInfo() { return VzEnumInfo(E{}); }

// The member's name; a value outside the enumeration (read from damaged data) is its
// number in decimal, so a message about it still names it.
template <NamedEnum E> std::string EnumName(E value) {
    const std::string_view name = EnumInfo<E>().Name(static_cast<int>(value));
    return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

template <NamedEnum E> std::optional<E> EnumParse(std::string_view name) {
    auto v = EnumInfo<E>().Parse(name);
    if (!v) return std::nullopt;
    return static_cast<E>(*v);
}

template <NamedEnum E> int EnumCount() { return EnumInfo<E>().Count(); }

} // namespace vz

#define VZ_ENUM_CLASS(Name, ...)                                                     \
    enum class Name : std::int32_t { __VA_ARGS__ };                                  \
    inline const ::vz::EnumNames& VzEnumInfo(Name) {                                 \
        static const ::vz::EnumNames names(#__VA_ARGS__);                            \
        return names;                                                                \
    }

// For an enumeration declared inside a class.
#define VZ_NESTED_ENUM_CLASS(Name, ...)                                              \
    enum class Name : std::int32_t { __VA_ARGS__ };                                  \
    friend const ::vz::EnumNames& VzEnumInfo(Name) {                                 \
        static const ::vz::EnumNames names(#__VA_ARGS__);                            \
        return names;                                                                \
    }
