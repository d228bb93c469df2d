/*
 * Passes a finished rewarded ad to the live wheel, or warns without one.
 */
#include "game/menu/wheel/SpinningWheelAd.h"

#include "game/menu/wheel/SpinningWheel.h"

void SpinningWheelAd::GiveReward() {
    SpinningWheel* wheel = SpinningWheel::Instance.Get();
    if (!wheel) return WarnNoTarget("spinning wheel");
    wheel->SetParametersIfSpinningWheelAdFinished();
}
