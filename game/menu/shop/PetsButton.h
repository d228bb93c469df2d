#pragma once
// A pet's button in the shop. Choosing it moves the chosen mark to it among the owned pets
// and takes its notification mark away.
#include "game/menu/shop/ItemButton.h"

class PetsButton final : public ItemButton {
    VZ_TYPE(PetsButton, ItemButton)
public:
    static constexpr std::string_view ShowBool = "ShowPetButtonAnim";
    static void Describe(vz::Schema<PetsButton>& s) { s.Method("OnPetButtonClicked", &PetsButton::OnPetButtonClicked); }
    void OnPetButtonClicked();

protected:
    std::string_view SmallTrigger() const override { return "PetButtonSmall"; }
    std::string_view BigTrigger() const override { return "PetButtonBigAndShake"; }
};
