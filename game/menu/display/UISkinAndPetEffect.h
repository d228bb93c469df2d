#pragma once
// The celebration's particle: played once each time the new-pet / new-skin screen shows
// (its "UklockSkinOrPet" turns true while its `EffectEnabled` is still false).
#include "game/ingame_ui/UiEffectScript.h"

class UISkinAndPetEffect final : public UiEffectScript {
    VZ_TYPE(UISkinAndPetEffect, UiEffectScript)
protected:
    void OnFrame() override;
};
