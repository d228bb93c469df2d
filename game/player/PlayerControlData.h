/*
 * Pairs a character with the template to spawn for it and says whether the copy outlives its
 * scene.
 */
#pragma once
// One entry of the character manager's list (scene data): a character and its template.
#include "engine/core/DataRefs.h"
#include "engine/core/Schema.h"
#include "game/core/Enumerations.h"

struct PlayerControlData {
    static constexpr std::string_view TypeName = "PlayerControlData";
    Enumerations::Character character = Enumerations::Character::VEZER;
    vz::TemplateRef _playerCharacter;
    // When true, the manager marks the spawned copy persistent; when false, the copy gets no such
    // mark.
    bool keepAcrossScenes = true;

    Enumerations::Character Character() const { return character; }
    const vz::TemplateRef& PlayerCharacter() const { return _playerCharacter; }
    bool KeepAcrossScenes() const { return keepAcrossScenes; }

    // The schema names are separate strings, so renaming a member does not rename its field.
    static void Describe(vz::Schema<PlayerControlData>& s) {
        s.Field("character", &PlayerControlData::character)
            .Field("_playerCharacter", &PlayerControlData::_playerCharacter)
            .Field("keepAcrossScenes", &PlayerControlData::keepAcrossScenes);
    }
};
