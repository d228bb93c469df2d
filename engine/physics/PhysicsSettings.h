#pragma once
// The project's physics settings, a configuration asset (content asset "PhysicsSettings"):
//
//   {"type": "PhysicsSettings", "name": "PhysicsSettings",
//    "layers": ["Default", "", "", "", "", "UI", "TrapZone", "", "LaserStop"],
//    "ignoredPairs": [{"a": "UI", "b": "Default"}, {"a": 6, "b": 6}],
//    "gravity": [0, -9.81, 0], "gravity2D": [0, -9.81]}
//
// `layers` names the layers by number (an empty name leaves one unnamed); each ignored
// pair names two layers, by name or number, whose colliders never report contacts.
#include "engine/content/Asset.h"
#include "engine/core/Schema.h"

#include <string>
#include <vector>

namespace vz {

// A layer as designer data gives it: a number 0–31 or a layer's name.
struct LayerName {
    std::string name;   // empty when given by number
    int number = -1;
};

template <> struct FieldCodec<LayerName> {
    static constexpr bool kHasRefs = false;
    static bool Read(LayerName& out, const DataValue& v, DataContext& ctx);
    static void Remap(LayerName&, const CloneMap&) {}
};

struct IgnoredLayerPair {
    LayerName a;
    LayerName b;
    static void Describe(Schema<IgnoredLayerPair>& s) { s.Field("a", &IgnoredLayerPair::a).Field("b", &IgnoredLayerPair::b); }
};

class PhysicsSettings final : public Asset {
    VZ_TYPE(PhysicsSettings, Asset)
public:
    static constexpr std::string_view kAssetName = "PhysicsSettings";

    std::vector<std::string> layers{"Default"};
    std::vector<IgnoredLayerPair> ignoredPairs;
    Vec3 gravity{0.f, -9.81f, 0.f};
    Vec2 gravity2D{0.f, -9.81f};

    static void Describe(Schema<PhysicsSettings>& s) {
        s.Field("layers", &PhysicsSettings::layers)
            .Field("ignoredPairs", &PhysicsSettings::ignoredPairs)
            .Field("gravity", &PhysicsSettings::gravity)
            .Field("gravity2D", &PhysicsSettings::gravity2D);
    }
};

} // namespace vz
