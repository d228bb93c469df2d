#pragma once
// Colours: linear RGBA floats in [0, 1]. Designer data writes "#rrggbb", "#rrggbbaa" or
// an array of three or four numbers.
#include <optional>
#include <string_view>

namespace vz {

struct Color {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
    friend bool operator==(const Color&, const Color&) = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    static std::optional<Color> FromHex(std::string_view hex);
};

} // namespace vz
