#pragma once
// The connection-change notification, `InternetChecker::OnInternetConnectionChanged`: the
// connectivity watcher (game/services/InternetChecker) raises it with the new status when
// the status changes. It is kept here, beside InternetStatus, so that the room control,
// which the services build on, can listen without knowing the watcher.
#include "engine/core/Event.h"
#include "game/core/Enumerations.h"

using InternetConnectionChanged = vz::Event<InternetStatus>;

class ConnectionEvents {
public:
    static inline InternetConnectionChanged OnInternetConnectionChanged{"InternetChecker", "OnInternetConnectionChanged"};
};
