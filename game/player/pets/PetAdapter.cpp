/*
 * Turns the stored choice of pet into a model in the room, and a new choice into a stored one.
 * Before the first frame the holder's adapter reads the stored kind and sends it through the same
 * path as a fresh choice.
 */
#include "game/player/pets/PetAdapter.h"

#include "engine/scene/Objects.h"
#include "game/core/PlayerData.h"
#include "game/player/pets/PetController.h"

void PetAdapter::OnBeforeFirstFrame() {
    if (!_petController) return;
    // A negative stored value stands for no choice, so nothing is spawned.
    const int stored = PlayerData::SelectedPetType();
    if (stored >= 0) AdaptPetType(static_cast<Enumerations::PetType>(stored));
}

void PetAdapter::SpawnModel(const ::PetData& entry) {
    const PetController* holder = _petController.Get();
    vz::SceneObject* parent = holder ? holder->PetParent() : nullptr;
    // Without a parent or a template no model is made, yet the callers still store the choice.
    if (!parent || !entry.Pet()) return;
    if (vz::SceneObject* model = vz::Objects::Spawn(entry.Pet(), parent)) {
        // The model takes its parent's place, rotation and scale, whatever the template held.
        model->SetLocalPosition(vz::Vec3(0.f));
        model->SetLocalRotation(vz::kIdentity);
        model->SetLocalScale(vz::Vec3(1.f));
    }
}

void PetAdapter::AdaptPetType(Enumerations::PetType petType) {
    // The loop does not stop at a match: two entries of one kind spawn two models.
    for (const ::PetData& entry : _petData) {
        if (entry.PetType() != petType) continue;
        if (_petController) SpawnModel(entry);
        PlayerData::SetSelectedPetType(static_cast<int>(petType));
    }
}

void PetAdapter::SelectPet(int index) {
    if (index < 0 || index >= static_cast<int>(_petData.size())) return;
    const ::PetData& entry = _petData[static_cast<std::size_t>(index)];
    if (_petController) SpawnModel(entry);
    // What is stored is the entry's kind, not its list position, since the kind is what is read
    // back at the start.
    PlayerData::SetSelectedPetType(static_cast<int>(entry.PetType()));
}
