/*
 * Holds a name and a 32-bit row for each layer, where bit b of row a says whether the two report
 * contacts. Writes keep the matrix symmetric, so either row gives the same answer. Loading
 * settings replaces both tables, names first, because ignored pairs may refer to layers by name.
 */
#include "engine/physics/PhysicsLayers.h"

#include "engine/physics/PhysicsSettings.h"
#include "platform/Log.h"

namespace vz {

PhysicsLayers::PhysicsLayers() {
    _names[0] = "Default";
    _collides.fill(kAll);
}

void PhysicsLayers::Apply(const PhysicsSettings& settings) {
    _names = {};
    for (std::size_t i = 0; i < settings.layers.size(); ++i) {
        const std::string& name = settings.layers[i];
        if (name.empty()) continue;
        if (i >= static_cast<std::size_t>(kCount)) {
            Log::Error("PhysicsSettings: there are only {} layers; \"{}\" (number {}) is ignored", kCount, name, i);
            continue;
        }
        // Only names already stored are searched, so the first use wins: with "A", "B", "A",
        // number 2 finds 0 and stays unnamed.
        if (int earlier = Layer(name); earlier >= 0) {
            Log::Error("PhysicsSettings: layers {} and {} are both named \"{}\"; the name stays with {}", earlier, i, name, earlier);
            continue;
        }
        _names[i] = name;
    }
    _collides.fill(kAll);
    for (const IgnoredLayerPair& pair : settings.ignoredPairs) {
        int layers[2];
        bool ok = true;
        for (int k = 0; k < 2; ++k) {
            const LayerName& l = k == 0 ? pair.a : pair.b;
            // A name takes precedence over the number; an unknown one gives -1, which the range
            // check rejects.
            layers[k] = l.name.empty() ? l.number : Layer(l.name);
            if (!Valid(layers[k])) {
                Log::Error("PhysicsSettings: no layer is named \"{}\"; an ignored pair with it is skipped", l.name);
                ok = false;
            }
        }
        if (ok) SetCollide(layers[0], layers[1], false);
    }
}

const std::string& PhysicsLayers::Name(int layer) const {
    static const std::string none;
    return Valid(layer) ? _names[static_cast<std::size_t>(layer)] : none;
}

int PhysicsLayers::Layer(std::string_view name) const {
    // Unnamed layers hold empty strings, so without this an empty name would match the first of
    // them.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (_names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::uint32_t PhysicsLayers::Mask(std::initializer_list<std::string_view> names) const {
    std::uint32_t mask = 0;
    for (std::string_view name : names) {
        int layer = Layer(name);
        if (layer < 0) {
            Log::Warning("No physics layer is named \"{}\"; it adds nothing to the layer mask", name);
            continue;
        }
        mask |= 1u << layer;
    }
    return mask;
}

void PhysicsLayers::SetCollide(int a, int b, bool collide) {
    if (!Valid(a) || !Valid(b)) {
        Log::Warning("Layers {} and {}: a layer is a number from 0 to 31", a, b);
        return;
    }
    // Ignoring 1 and 3 clears bit 3 of row 1 and bit 1 of row 3. When a equals b, both references
    // are the same row and the second write changes nothing.
    auto& ma = _collides[static_cast<std::size_t>(a)];
    auto& mb = _collides[static_cast<std::size_t>(b)];
    if (collide) {
        ma |= 1u << b;
        mb |= 1u << a;
    } else {
        ma &= ~(1u << b);
        mb &= ~(1u << a);
    }
}

} // namespace vz
