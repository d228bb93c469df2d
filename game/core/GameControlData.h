/*
 * Pairs a game mode with the template of the room control to spawn for it, and says whether that
 * copy outlives scene loads.
 */
#pragma once
#include "engine/core/DataRefs.h"
#include "engine/core/Schema.h"
#include "game/core/Enumerations.h"

// One entry of the room control manager's list (scene data).
struct GameControlData {
    static constexpr std::string_view TypeName = "GameControlData";
    Enumerations::GameMode _gameMode = Enumerations::GameMode::REGULAR;
    vz::TemplateRef _gameControl;
    // When false, the manager does not make the spawned control persistent, even though it makes
    // itself persistent.
    bool keepAcrossScenes = false;

    Enumerations::GameMode GameMode() const { return _gameMode; }
    const vz::TemplateRef& GameControl() const { return _gameControl; }
    bool KeepAcrossScenes() const { return keepAcrossScenes; }

    static void Describe(vz::Schema<GameControlData>& s) {
        s.Field("_gameMode", &GameControlData::_gameMode)
            .Field("_gameControl", &GameControlData::_gameControl)
            .Field("keepAcrossScenes", &GameControlData::keepAcrossScenes);
    }
};
