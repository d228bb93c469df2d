/*
 * Grants pets and skins by their number in the catalogues of the adapters on the same object. A
 * grant checks the number, raises the stored count, asks for the celebration and starts a delayed
 * sequence for the model, then raises an event with the number. That sequence hands the model to
 * the scene's display, or destroys it when there is none. The count changes before anything is
 * shown, so a scene without a celebration screen still grants.
 */
#include "game/menu/rewards/RewardManager.h"

#include "engine/scene/Objects.h"
#include "game/core/PersistentInstance.h"
#include "game/core/PlayerData.h"
#include "game/menu/display/UI_SkinAndPetCanvas.h"
#include "game/menu/rewards/SkinAndPetScreen.h"
#include "game/player/pets/PetAdapter.h"
#include "game/player/skins/SkinAdapter.h"
#include "game/services/AnalyticsManager.h"
#include "platform/Log.h"
#include "platform/Transcript.h"

void RewardManager::OnCreated() { ClaimPersistentInstance(Instance, *this); }

// Once per app run: the manager lives for the whole run.
void RewardManager::OnBeforeFirstFrame() { _freeSpinn = true; }

PetAdapter* RewardManager::GetPetAdapter() const { return GetComponent<PetAdapter>(); }
SkinAdapter* RewardManager::GetSkinAdapter() const { return GetComponent<SkinAdapter>(); }

void RewardManager::Celebrate(const char* banner) {
    if (SkinAndPetScreen* screen = SkinAndPetScreen::Instance.Get()) {
        screen->ShowSkinAndPetScreen();
        screen->SetTopBanerText(banner);
    } else {
        vz::Log::Warning("RewardManager: there is no celebration screen in this scene to show \"{}\"", banner);
    }
}

void RewardManager::WeGivePet(int numberOfPet) {
    const PetAdapter* pets = GetPetAdapter();
    // A missing adapter counts as an empty catalogue, so every number is refused and the error
    // reports a catalogue of 0.
    const int count = pets ? static_cast<int>(pets->PetData().size()) : 0;
    if (numberOfPet < 0 || numberOfPet >= count) {
        vz::Log::Error("RewardManager: there is no pet {} in the catalogue of {}; nothing is granted", numberOfPet, count);
        return;
    }
    const ::PetData& entry = pets->PetData()[static_cast<std::size_t>(numberOfPet)];
    AnalyticsManager::LogEvent("pet_unlock", "pet_name", vz::EnumName(entry.PetType()));
    // The count goes up by one for each valid call, whatever the number; granting the same pet
    // twice counts twice.
    PlayerData::SetNumberOfPets(PlayerData::NumberOfPets() + 1);
    if (vz::Transcript::Enabled())
        vz::Transcript::Record("reward", {{"pet", std::string(vz::EnumName(entry.PetType()))}, {"number", numberOfPet},
                                          {"pets", PlayerData::NumberOfPets()}});
    Celebrate("NEW PET");
    // A pet without a model is still counted, celebrated and announced; only the display is left
    // out.
    if (entry.Pet()) Start(ShowModelLater(vz::Objects::Spawn(entry.Pet())));
    PetGranted.Raise(numberOfPet);
}

void RewardManager::WeGiveSkin(int numberOfSkin) {
    const SkinAdapter* skins = GetSkinAdapter();
    const int count = skins ? static_cast<int>(skins->SkinData().size()) : 0;
    if (numberOfSkin < 0 || numberOfSkin >= count) {
        vz::Log::Error("RewardManager: there is no skin {} in the catalogue of {}; nothing is granted", numberOfSkin, count);
        return;
    }
    const ::SkinData& entry = skins->SkinData()[static_cast<std::size_t>(numberOfSkin)];
    // Unlike a pet, a skin without a model is refused here, before the count, the celebration and
    // the event.
    if (!entry.Skin()) return;   // a skin not made yet
    PlayerData::SetNumberOfSkins(PlayerData::NumberOfSkins() + 1);
    if (vz::Transcript::Enabled())
        vz::Transcript::Record("reward", {{"skin", std::string(vz::EnumName(entry.SkinType()))}, {"number", numberOfSkin},
                                          {"skins", PlayerData::NumberOfSkins()}});
    Celebrate("NEW Skin");
    Start(ShowModelLater(vz::Objects::Spawn(entry.Skin())));
    SkinGranted.Raise(numberOfSkin);
}

// Takes over the spawned model: after the delay it is either given to the display or destroyed.
vz::Sequence RewardManager::ShowModelLater(vz::ObjectRef model) {
    // Out of sight until it reaches the display's slot.
    if (vz::SceneObject* m = model.Get()) m->SetActive(false);
    co_await vz::Seconds(ModelDelay);
    // The model is asked for again because it may have been destroyed during the wait.
    vz::SceneObject* m = model.Get();
    if (!m) co_return;
    // The display is looked up after the delay, so the one present at that moment gets the model,
    // even if the scene has changed since the grant.
    if (UI_SkinAndPetCanvas* display = UI_SkinAndPetCanvas::Instance.Get()) {
        m->SetActive(true);
        display->SetAndShowPet(m);
    } else {
        vz::Log::Warning("RewardManager: there is no character and pet display in this scene to show {}", m->Name());
        // Without a display the model would stay in the scene inactive and unused.
        vz::Objects::Destroy(m);
    }
}
