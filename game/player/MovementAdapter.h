#pragma once
// Puts the heroine on the movement scheme the player chose: the component of the stored
// scheme becomes the controller's movement and is enabled. The template carries the
// components of every scheme, disabled.
#include "engine/scene/Behaviour.h"
#include "game/player/MovementData.h"
#include "game/player/PlayerController.h"

#include <vector>

class MovementAdapter final : public vz::Behaviour {
    VZ_TYPE(MovementAdapter, vz::Behaviour)
public:
    static void Describe(vz::Schema<MovementAdapter>& s) {
        s.Field("_movementData", &MovementAdapter::_movementData).Field("_playerController", &MovementAdapter::_playerController);
    }

    // Switches to the first entry of `movementType` and stores the type; a type without
    // an entry changes nothing and stores nothing. The component that was in use is
    // switched off, so two schemes never move her at once.
    bool AdaptMovementType(Enumerations::MovementType movementType);

    bool HasAdapted() const { return _adapted; }
    // The scheme in use (valid once HasAdapted).
    Enumerations::MovementType ActiveType() const { return _activeType; }

protected:
    // Adapts to the stored scheme. A stored value that names no entry (an old or broken
    // store) falls back to the grid scheme's entry, else the first, without storing it.
    void OnBeforeFirstFrame() override;

private:
    void Use(const MovementData& entry);
    std::vector<MovementData> _movementData;
    vz::Ref<PlayerController> _playerController;
    vz::Ref<MoveCharacter> _active;
    Enumerations::MovementType _activeType = Enumerations::MovementType::GRID_MOVE;
    bool _adapted = false;
};
