/*
 * Looks up the level-completed screen at the moment of the reward and leaves the work to it.
 */
#include "game/ingame_ui/DoubleRewardInVictoryScreen.h"

#include "game/ingame_ui/LevelCompletedScreen.h"

void DoubleRewardInVictoryScreen::GiveReward() {
    LevelCompletedScreen* screen = LevelCompletedScreen::Instance.Get();
    if (!screen) return WarnNoTarget("level-completed screen");
    screen->SetParametersIfDoubleRewardAdFinished();
}
