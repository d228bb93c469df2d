/*
 * Turns the model by a speed scaled to the frame time and hands its animation's events on to the
 * gift screen and the layer switch.
 */
#include "game/menu/gifts/Gift.h"

#include "engine/time/Time.h"
#include "game/core/NeededInstance.h"
#include "game/core/Utility.h"
#include "game/menu/gifts/UI_GiftScreen.h"

void Gift::OnFrame() { Object().Rotate(vz::kUp, _rayRotateSpeed * vz::Time::DeltaTime()); }

void Gift::OnEventCallClaimGift() {
    if (UI_GiftScreen* screen = NeededInstance<UI_GiftScreen>(*this)) screen->OnAnimEventClaimGift();
}

void Gift::StartEffect() { Utility::SetLayerInChildren(Object(), InterfaceLayer); }
