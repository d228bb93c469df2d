/*
 * Press handlers of both grids: the shop clears the old marks first, then the pressed button marks
 * itself; the reverse order would wipe the new mark.
 */
#include "game/core/NeededInstance.h"
#include "game/menu/shop/ItemScreen.h"
#include "game/menu/shop/PetsButton.h"
#include "game/menu/shop/SkinCharacter.h"

void SkinCharacter::OnSkinButtonClicked() {
    if (ItemScreen* shop = NeededInstance<ItemScreen>(*this)) shop->OffSkinSelectedBackgroundImage();
    SetSelected(true);
    SetNotificationShown(false);
}

void PetsButton::OnPetButtonClicked() {
    if (ItemScreen* shop = NeededInstance<ItemScreen>(*this)) shop->OffPetSelectedBackgroundImage();
    SetSelected(true);
    SetNotificationShown(false);
}
