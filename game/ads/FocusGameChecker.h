#pragma once
// Shows the after-pause interstitial when the player comes back to the app after a long
// absence (more than `_timeOutOfGame` seconds of wall-clock time), from room 1 on and
// while ads are on. A focus that comes back from an ad the game showed itself
// (GameConfiguration::FocusAfterAds) only clears that flag: no second ad follows the first.
//
// The first focus change of a run shows nothing. A loss of focus is always timed, also when
// it is that first change, so the absence after it is measured from when it began.
#include "engine/scene/Behaviour.h"
#include "platform/Clock.h"

class FocusGameChecker final : public vz::Behaviour {
    VZ_TYPE(FocusGameChecker, vz::Behaviour)
public:
    static void Describe(vz::Schema<FocusGameChecker>& s) {
        s.Field("_timeOutOfGame", &FocusGameChecker::_timeOutOfGame).Method("CheckForAd", &FocusGameChecker::CheckForAd);
    }

    static inline vz::Ref<FocusGameChecker> Instance;

    void CheckForAd();
    // The level-completed and gift screens call it as they open; it does nothing.
    void ShowAdPlacehoder() {}

protected:
    void OnCreated() override;
    void OnFocusChanged(bool hasFocus) override;

private:
    float _timeOutOfGame = 30.f;
    bool _backInGame = false;
    bool _canDoAd = false;
    vz::LocalDateTime _gamePauseTime;
};
