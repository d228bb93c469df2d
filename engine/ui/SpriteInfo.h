#pragma once
// A sprite of the content's sprite catalogue (content/catalogs/sprites.json):
//
//     {"entries": {"Star_ON": {"width": 64, "height": 64, "color": "#ffd700"},
//                  "Logo": {"width": 512, "height": 256, "image": "images/logo.png"}}}
//
// Its pixel size gives an image its native size; its look is a flat colour, or an image
// file (relative to the content folder) drawn tinted by that colour.
#include "engine/core/Color.h"
#include "engine/core/Schema.h"

#include <string>
#include <string_view>

namespace vz {

struct SpriteInfo {
    static constexpr std::string_view Catalog = "sprites";
    static constexpr std::string_view TypeName = "sprite";

    std::string name;     // the entry's name (set by the catalogue)
    int width = 0;        // pixels
    int height = 0;
    Color color = Color::White();
    std::string image;    // optional image file, relative to the content folder

    static void Describe(Schema<SpriteInfo>& s) {
        s.Field("width", &SpriteInfo::width)
            .Field("height", &SpriteInfo::height)
            .Field("color", &SpriteInfo::color)
            .Field("image", &SpriteInfo::image);
    }
};

} // namespace vz
