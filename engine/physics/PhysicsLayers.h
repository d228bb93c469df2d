#pragma once
// Layer names and the layer collision matrix: which pairs of layers report contacts. Every
// pair collides unless the physics settings (or code) say otherwise; layer 0 is "Default".
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace vz {

class PhysicsSettings;

class PhysicsLayers {
public:
    static constexpr int kCount = 32;
    static constexpr std::uint32_t kAll = 0xFFFFFFFFu;

    PhysicsLayers();

    // Takes the names and ignored pairs of `settings`; a bad entry is logged and skipped.
    void Apply(const PhysicsSettings& settings);

    // "" for an unnamed layer or a number outside 0–31.
    const std::string& Name(int layer) const;
    // -1 when no layer has that name.
    int Layer(std::string_view name) const;
    // The mask of the named layers; an unknown name is logged and adds nothing.
    std::uint32_t Mask(std::initializer_list<std::string_view> names) const;

    bool Collide(int a, int b) const {
        return Valid(a) && Valid(b) && (_collides[static_cast<std::size_t>(a)] >> b & 1u) != 0;
    }
    void SetCollide(int a, int b, bool collide);
    // The layers that `layer` reports contacts with.
    std::uint32_t CollisionMask(int layer) const { return Valid(layer) ? _collides[static_cast<std::size_t>(layer)] : 0u; }

    static bool Valid(int layer) { return layer >= 0 && layer < kCount; }

private:
    std::array<std::string, kCount> _names;
    std::array<std::uint32_t, kCount> _collides;
};

} // namespace vz
