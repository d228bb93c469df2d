#pragma once
// Grants the collectibles that are not coins: the next pet (`WeGivePet`) or skin
// (`WeGiveSkin`), each celebrated on the "NEW PET" / "NEW Skin" screen with the new model
// zoomed in on the display. It holds the two catalogues (the `PetAdapter` and `SkinAdapter`
// on its own object: the order there is the order pets and skins are unlocked in) and the
// flag that lets the spinning wheel open by itself once per app run (`FreeSpinn`).
//
// Persistent: the first manager made claims `Instance` and outlives scene loads.
//
// A grant does not choose the pet or skin; callers that want it chosen do so themselves.
// How the other reward screens call it:
//
//     RewardManager* rewards = RewardManager::Instance.Get();
//     rewards->WeGivePet(PlayerData::NumberOfPets());     // the next locked pet
//     rewards->WeGiveSkin(PlayerData::NumberOfSkins());   // the next locked skin
//     if (rewards->FreeSpinn()) { rewards->SetFreeSpinn(false); /* open the wheel */ }
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Sequence.h"

class PetAdapter;
class SkinAdapter;

class RewardManager final : public vz::Behaviour {
    VZ_TYPE(RewardManager, vz::Behaviour)
public:
    static inline vz::Ref<RewardManager> Instance;
    // Each grant, with the catalogue position granted, after it was stored.
    static inline vz::OwnedEvent<RewardManager, int> PetGranted{"RewardManager", "PetGranted"};
    static inline vz::OwnedEvent<RewardManager, int> SkinGranted{"RewardManager", "SkinGranted"};
    // The grant's model reaches the display this long after the celebration opens.
    static constexpr float ModelDelay = 0.05f;

    static void Describe(vz::Schema<RewardManager>& s) {
        s.Method("WeGivePet", &RewardManager::WeGivePet).Method("WeGiveSkin", &RewardManager::WeGiveSkin);
    }

    // The pet at catalogue position `numberOfPet`: "pet_unlock" logged with its kind's name,
    // "NumberOfPets" raised by one, the "NEW PET" celebration, its model on the display. A
    // position outside the catalogue grants nothing (logged).
    void WeGivePet(int numberOfPet);
    // The skin at catalogue position `numberOfSkin`: "NumberOfSkins" raised by one, the
    // "NEW Skin" celebration, the dressed character on the display. A skin without a
    // template (not made yet) grants nothing and shows nothing; so does a position outside
    // the catalogue (logged).
    void WeGiveSkin(int numberOfSkin);

    PetAdapter* GetPetAdapter() const;
    SkinAdapter* GetSkinAdapter() const;
    bool FreeSpinn() const { return _freeSpinn; }
    void SetFreeSpinn(bool v) { _freeSpinn = v; }

protected:
    void OnCreated() override;
    void OnBeforeFirstFrame() override;

private:
    static void Celebrate(const char* banner);
    vz::Sequence ShowModelLater(vz::ObjectRef model);

    bool _freeSpinn = false;
};
