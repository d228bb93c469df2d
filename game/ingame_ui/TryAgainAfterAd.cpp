/*
 * Passes the retry to the DefeathScreen instance, or calls WarnNoTarget when there is none.
 */
#include "game/ingame_ui/TryAgainAfterAd.h"

#include "game/ingame_ui/DefeathScreen.h"

void TryAgainAfterAd::GiveReward() {
    DefeathScreen* screen = DefeathScreen::Instance.Get();
    if (!screen) return WarnNoTarget("defeat screen");
    screen->SetParametersIfTryAgainRewardAdFinished();
}
