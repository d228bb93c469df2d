/*
 * Passes the ad's reward to the lock and pipe screens through their static instances, and only
 * warns when neither exists.
 */
#include "game/puzzles/SkipMinigameAd.h"

#include "game/puzzles/lock/LockManager.h"
#include "game/puzzles/pipe/RotatePuzzleScreen.h"

void SkipMinigameAd::GiveReward() {
    LockManager* lock = LockManager::Instance.Get();
    RotatePuzzleScreen* pipe = RotatePuzzleScreen::Instance.Get();
    if (!lock && !pipe) return WarnNoTarget("puzzle");
    if (lock) lock->SetParametersIfSkipMinigameAdFinished();
    if (pipe) pipe->SetParametersIfSkipMinigameAdFinished();
}
