#pragma once
// The pets in catalogue order (the same order in every adapter: the reward manager's copy is
// the catalogue the shop reads) and the choice of pet. On the pet holder (`_petController`
// set) it also puts the chosen pet's model under the holder's pet parent before the first
// frame; the menus' copies only store the choice.
#include "engine/scene/Behaviour.h"
#include "game/player/pets/PetController.h"
#include "game/player/pets/PetData.h"

#include <vector>


class PetAdapter final : public vz::Behaviour {
    VZ_TYPE(PetAdapter, vz::Behaviour)
public:
    static void Describe(vz::Schema<PetAdapter>& s) {
        s.Field("_petData", &PetAdapter::_petData).Field("_petController", &PetAdapter::_petController).Method("SelectPet", &PetAdapter::SelectPet);
    }

    const std::vector<::PetData>& PetData() const { return _petData; }

    // Every entry of `petType`: its model under the holder's pet parent (with a holder), and
    // the kind stored as the chosen pet. A kind without an entry changes nothing.
    void AdaptPetType(Enumerations::PetType petType);
    // Entry `index`: its model under the pet parent (with a holder) and its kind stored as
    // the chosen pet. An index outside the list does nothing.
    void SelectPet(int index);

protected:
    void OnBeforeFirstFrame() override;

private:
    void SpawnModel(const ::PetData& entry);

    std::vector<::PetData> _petData;
    vz::Ref<PetController> _petController;
};
