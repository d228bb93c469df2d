#pragma once
// The audio catalogues of the content:
//
//   catalogs/audio.json             {"entries": {"ColectCoin": {"category": "Player",
//                                     "file": "audio/coin.ogg", "volume": 0.8, "length": 0.4},
//                                    "MenuMusic": {"category": "Music", "loop": true, "file": "audio/menu.ogg"}}}
//   catalogs/audio_categories.json  {"entries": {"Music": {"volume": 1}, "Traps": {"volume": 1}}}
//
// Every item belongs to one category; a category named by an item but not listed starts
// at volume 1.
#include "engine/core/Schema.h"

#include <string>
#include <string_view>

namespace vz {

struct AudioItem {
    static constexpr std::string_view Catalog = "audio";
    std::string name;       // the entry's key
    std::string category;
    bool loop = false;
    std::string file;       // sound file relative to the content folder; may be empty
    float volume = 1.f;     // the item's own volume, 0 … 1
    // Seconds a one-shot plays. 0: as long as the output says the sound lasts, or 1 s
    // when it cannot tell (always so headless).
    float length = 0.f;

    static void Describe(Schema<AudioItem>& s) {
        s.Field("category", &AudioItem::category)
            .Field("loop", &AudioItem::loop)
            .Field("file", &AudioItem::file)
            .Field("volume", &AudioItem::volume)
            .Field("length", &AudioItem::length);
    }
};

struct AudioCategory {
    static constexpr std::string_view Catalog = "audio_categories";
    std::string name;
    float volume = 1.f;   // the volume the category starts at

    static void Describe(Schema<AudioCategory>& s) { s.Field("volume", &AudioCategory::volume); }
};

} // namespace vz
