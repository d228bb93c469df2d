/*
 * Runs an endless probing sequence and turns each outcome into a flag, a status, a change event
 * and a pop-up. CheckForInternet starts a probe, passes its outcome to OnProbeAnswered, then waits
 * for the countdown that OnFrame runs down. Countdown and probe run side by side, so the interval
 * is measured from start to start unless a probe outlasts it.
 */
#include "game/services/InternetChecker.h"

#include "engine/scene/Objects.h"
#include "engine/time/Time.h"
#include "game/services/NetService.h"
#include "game/shared/CustomScreen.h"
#include "platform/Log.h"

#include <cmath>

void InternetChecker::OnCreated() {
    if (Instance && Instance.Get() != this) {
        // Keeps OnBeforeFirstFrame, should it still run on this copy, from starting a second
        // probing sequence.
        _duplicate = true;
        vz::Objects::Destroy(&Object());
        return;
    }
    Instance = this;
}

void InternetChecker::OnBeforeFirstFrame() {
    if (_duplicate) return;
    vz::Objects::MakePersistent(&Object().Root());
    if (!std::isfinite(_connectionCheckTimer) || _connectionCheckTimer <= 0.f) {
        vz::Log::Warning("InternetChecker: a check every {} s is not possible; checking every second", _connectionCheckTimer);
        _connectionCheckTimer = 1.f;
    }
    if (!_connectionPopupCustomScreen) vz::Log::Warning("InternetChecker has no connection pop-up; a lost connection shows nothing");
    _remainingTime = _connectionCheckTimer;
    Start(CheckForInternet());
}

void InternetChecker::OnFrame() {
    if (_remainingTime > 0.f) _remainingTime -= vz::Time::RealDeltaTime();
}

void InternetChecker::OnDestroyed() {
    // A duplicate on its way out must not clear the reference to the checker that stays.
    if (Instance.Get() == this) Instance = nullptr;
}

vz::Sequence InternetChecker::CheckForInternet() {
    for (;;) {
        // The probe lives in a member: g++ 12 may destroy the temporaries of a co_await
        // expression twice, so the wait captures nothing but `this`.
        _probe = NetService::Probe(kProbeTimeoutSeconds);
        co_await vz::Until([this] { return _probe.IsDone(); });
        OnProbeAnswered(_probe.IsCompleted() ? _probe.Result() : ProbeOutcome{false, "the probe was stopped"});
        co_await vz::Until([this] { return _remainingTime <= 0.f; });
        // With a 1 s timer, a probe answered after 0.3 s is followed by the next about 1 s after
        // its start; one that took 4 s finds the countdown already over and is followed on the
        // next frame.
        _remainingTime = _connectionCheckTimer;
        // Puts a frame between rounds even when probe and countdown are both done at once.
        co_await vz::NextFrame();
    }
}

void InternetChecker::OnProbeAnswered(const ProbeOutcome& outcome) {
    if (!outcome.ok) {
        HasInternet = false;
        // The status begins as NOT_DETERMINED, so the first outcome counts as a change whichever
        // way it goes.
        if (_previousHasConnection != InternetStatus::NO_CONNECTION) {
            vz::Log::Info("No internet connection: {}", outcome.error);
            _previousHasConnection = InternetStatus::NO_CONNECTION;
            OnInternetConnectionChanged.Raise(InternetStatus::NO_CONNECTION);
            if (CustomScreen* popupScreen = _connectionPopupCustomScreen.Get()) popupScreen->Show();
        }
        return;
    }
    HasInternet = true;
    if (_previousHasConnection != InternetStatus::HAS_CONNECTION) {
        // Stored before the event is raised, so a listener that asks Status gets the new value.
        _previousHasConnection = InternetStatus::HAS_CONNECTION;
        OnInternetConnectionChanged.Raise(InternetStatus::HAS_CONNECTION);
        if (CustomScreen* popupScreen = _connectionPopupCustomScreen.Get()) popupScreen->Hide();
    }
}
