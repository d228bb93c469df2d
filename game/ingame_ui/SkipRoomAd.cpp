/*
 * Passes the reward on to the DefeathScreen instance, or calls WarnNoTarget when there is none.
 */
#include "game/ingame_ui/SkipRoomAd.h"

#include "game/ingame_ui/DefeathScreen.h"

void SkipRoomAd::GiveReward() {
    DefeathScreen* screen = DefeathScreen::Instance.Get();
    if (!screen) return WarnNoTarget("defeat screen");
    screen->SetParametersIfSkipRoomRewardAdFinished();
}
