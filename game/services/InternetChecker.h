#pragma once
// Watches the connection for the whole run: probes about every `_connectionCheckTimer`
// seconds of real time (also while the game is paused), keeps `HasInternet`, raises
// `OnInternetConnectionChanged` only when the status changes, and shows the no-connection
// pop-up while offline. Its object stays across scene loads; a second checker (the start
// scenes loaded again) removes itself, so the run keeps one probe and one event per change.
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Sequence.h"
#include "game/core/ConnectionEvents.h"
#include "game/core/Enumerations.h"

#include "game/services/NetService.h"
#include "game/shared/CustomScreen.h"

class InternetChecker final : public vz::Behaviour {
    VZ_TYPE(InternetChecker, vz::Behaviour)
public:
    using InternetConnectionChanged = ::InternetConnectionChanged;
    static constexpr double kProbeTimeoutSeconds = 10.0;

    static void Describe(vz::Schema<InternetChecker>& s) {
        s.Field("_connectionCheckTimer", &InternetChecker::_connectionCheckTimer)
            .Field("_connectionPopupCustomScreen", &InternetChecker::_connectionPopupCustomScreen);
    }

    static inline bool HasInternet = false;
    static inline InternetConnectionChanged& OnInternetConnectionChanged = ConnectionEvents::OnInternetConnectionChanged;
    static inline vz::Ref<InternetChecker> Instance;

    // The probing sequence, started before the first frame.
    vz::Sequence CheckForInternet();
    InternetStatus Status() const { return _previousHasConnection; }
    CustomScreen* ConnectionPopup() const { return _connectionPopupCustomScreen.Get(); }

protected:
    void OnCreated() override;
    void OnBeforeFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void OnProbeAnswered(const ProbeOutcome& outcome);

    float _connectionCheckTimer = 1.f;
    vz::Ref<CustomScreen> _connectionPopupCustomScreen;
    vz::Task<ProbeOutcome> _probe;
    InternetStatus _previousHasConnection = InternetStatus::NOT_DETERMINED;
    float _remainingTime = 0.f;
    bool _duplicate = false;
};
