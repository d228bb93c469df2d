/*
 * Plain records described to the schema by field name; ScenesInGames matches the two by Chapter
 * when it draws a shuffled order.
 */
#pragma once
// One room of the room list, and one slot of the shuffled replay's chapter pattern.
#include "engine/core/Schema.h"
#include "game/core/Enumerations.h"

#include <string>
#include <vector>

struct ScenesForSingleGame {
    static constexpr std::string_view TypeName = "ScenesForSingleGame";
    Enumerations::RelicType ProgresBarImage = Enumerations::RelicType::JUNGLE_TRAP;
    Enumerations::Chapters Chapter = Enumerations::Chapters::JUNGLE;
    Enumerations::ConfigurationPathType ConfigurationPathType = Enumerations::ConfigurationPathType::PATH_0;
    // SceneLoader::StartRoom refuses an empty list and opens the menu.
    std::vector<std::string> SceneNames;   // in play order; at least one

    static void Describe(vz::Schema<ScenesForSingleGame>& s) {
        s.Field("ProgresBarImage", &ScenesForSingleGame::ProgresBarImage)
            .Field("Chapter", &ScenesForSingleGame::Chapter)
            .Field("ConfigurationPathType", &ScenesForSingleGame::ConfigurationPathType)
            .Field("SceneNames", &ScenesForSingleGame::SceneNames);
    }
};

// A slot asks for a chapter, not for a certain room. A pattern that lists JUNGLE twice takes two
// different jungle rooms each time it is gone through.
struct ShuffledScenesForSingleGame {
    static constexpr std::string_view TypeName = "ShuffledScenesForSingleGame";
    Enumerations::Chapters Chapter = Enumerations::Chapters::JUNGLE;
    static void Describe(vz::Schema<ShuffledScenesForSingleGame>& s) { s.Field("Chapter", &ShuffledScenesForSingleGame::Chapter); }
};
