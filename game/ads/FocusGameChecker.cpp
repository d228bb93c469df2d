/*
 * Turns focus changes into offers of the after-pause ad. A loss stores the wall-clock time, the
 * return measures the absence from it, and CheckForAd applies the remaining conditions.
 */
#include "game/ads/FocusGameChecker.h"

#include "game/ads/AdKeys.h"
#include "game/ads/AdRequest.h"
#include "game/core/GameConfiguration.h"
#include "game/core/PersistentInstance.h"
#include "game/core/PlayerData.h"
#include "game/services/AnalyticEvents.h"
#include "game/services/AnalyticsManager.h"
#include "platform/Platform.h"

void FocusGameChecker::OnCreated() { ClaimPersistentInstance(Instance, *this); }

void FocusGameChecker::OnFocusChanged(bool hasFocus) {
    if (!_backInGame) {
        _backInGame = true;
        // A first change that gains focus has no stored pause time to measure from.
        if (hasFocus) return;
    }
    if (!hasFocus) {
        _gamePauseTime = vz::Platform::WallClock().Now();
        _canDoAd = false;
        AnalyticsManager::LogEvent(AnalyticEvents::E_on_application_pause);
        return;
    }
    // Microseconds over 1e6 give seconds: with the default limit of 30, an absence of 31 s counts
    // and one of exactly 30 s does not.
    const double away = static_cast<double>(vz::Platform::WallClock().Now().utcMicros - _gamePauseTime.utcMicros) / 1e6;
    if (away > _timeOutOfGame) _canDoAd = true;
    if (_canDoAd) CheckForAd();
}

void FocusGameChecker::CheckForAd() {
    if (PlayerData::CurrentRoom() <= 0 || GameConfiguration::AdsOff()) return;
    if (!GameConfiguration::FocusAfterAds()) AdRequest::ShowInterstitial(AdKeys::AFTER_PAUSE_INTERSTITIAL, AdRequest::Fallback::Nothing);
    else GameConfiguration::SetFocusAfterAds(false);
}
