/*
 * Polls the celebration screen each frame and raises the screen's own EffectEnabled before
 * playing, so later frames return early until that flag is cleared.
 */
#include "game/menu/display/UISkinAndPetEffect.h"

#include "engine/animation/Animator.h"
#include "game/menu/rewards/SkinAndPetScreen.h"

void UISkinAndPetEffect::OnFrame() {
    SkinAndPetScreen* screen = SkinAndPetScreen::Instance.Get();
    const vz::Animator* a = screen ? screen->Animator() : nullptr;
    if (!a || !a->GetBool("UklockSkinOrPet") || screen->EffectEnabled) return;
    screen->EffectEnabled = true;
    PlayParticle();
}
