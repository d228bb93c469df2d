#pragma once
// One entry of the movement adapter's list (scene data): a scheme and its component.
#include "engine/core/Schema.h"
#include "game/core/Enumerations.h"
#include "game/player/MoveCharacter.h"

struct MovementData {
    static constexpr std::string_view TypeName = "MovementData";
    Enumerations::MovementType movementType = Enumerations::MovementType::GRID_MOVE;
    vz::Ref<MoveCharacter> _moveCharacter;

    Enumerations::MovementType MovementType() const { return movementType; }
    MoveCharacter* GetMoveCharacter() const { return _moveCharacter.Get(); }

    static void Describe(vz::Schema<MovementData>& s) {
        s.Field("movementType", &MovementData::movementType).Field("_moveCharacter", &MovementData::_moveCharacter);
    }
};
