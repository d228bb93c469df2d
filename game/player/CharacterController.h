#pragma once
// A character that can be hurt: it keeps its parameters (on the same object) and takes hits.
#include "game/player/CharacterParameters.h"
#include "game/player/Damage.h"
#include "game/player/EntityController.h"

#include <memory>

class CharacterController : public EntityController {
    VZ_TYPE(CharacterController, EntityController)
public:
    static void Describe(vz::Schema<CharacterController>& s) {
        s.Field("_characterParameters", &CharacterController::_characterParameters);
    }

    CharacterParameters* GetCharacterParameters() const { return _characterParameters.Get(); }
    // The one entry of every hit; the damage is queued and applied at the queue's next update.
    virtual void OnTakeDamage(std::unique_ptr<Damage> damage, EntityController& damageDealer) = 0;

protected:
    CharacterController() = default;
    // Takes the parameters behaviour of its own object when the data names none.
    void OnCreated() override;

    vz::Ref<CharacterParameters> _characterParameters;
};
