#pragma once
// The rendering configurations the content knows, by name (quality presets name one):
//
//   catalogs/render_configurations.json
//     {"entries": {"High": {"renderScale": 1, "shadows": true, "antiAliasing": 4},
//                  "Low": {"renderScale": 0.75, "shadows": false}}}
//
// Headless runs only keep the active name; the window reads the entry.
#include "engine/core/Schema.h"

#include <string>
#include <string_view>

namespace vz {

struct RenderingConfiguration {
    static constexpr std::string_view Catalog = "render_configurations";
    std::string name;
    float renderScale = 1.f;   // fraction of the screen resolution drawn at
    bool shadows = true;
    int antiAliasing = 0;      // samples per pixel; 0 = none

    static void Describe(Schema<RenderingConfiguration>& s) {
        s.Field("renderScale", &RenderingConfiguration::renderScale)
            .Field("shadows", &RenderingConfiguration::shadows)
            .Field("antiAliasing", &RenderingConfiguration::antiAliasing);
    }
};

} // namespace vz
