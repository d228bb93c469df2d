#pragma once
// The pet holder, one of the objects every room needs: with no pet switched on
// ("PetEnabled" 0 or less when it is made) it removes itself, so the room has no pet and no
// coin clusters; otherwise the first holder claims `Instance` and lives for the room.
// Every frame it hands its parameters to the pet's movement where they differ.
//
// It comes before the coin manager among the room's required objects, so the pet clears
// its clusters at a scene load before the coin manager hands it the new ones.
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "game/player/pets/MovePetCharacter.h"
#include "game/player/pets/PetParameters.h"

class PetController final : public vz::Behaviour {
    VZ_TYPE(PetController, vz::Behaviour)
public:
    static inline vz::Ref<PetController> Instance;

    static void Describe(vz::Schema<PetController>& s);

    PetParameters* GetPetParameters() const { return _petParameters.Get(); }
    vz::SceneObject* PetParent() const { return _petParent.Get(); }
    MovePetCharacter* GetMovePetCharacter() const { return _movePetCharacter.Get(); }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    vz::Ref<MovePetCharacter> _movePetCharacter;
    vz::Ref<PetParameters> _petParameters;
    vz::ObjectRef _petParent;
};
