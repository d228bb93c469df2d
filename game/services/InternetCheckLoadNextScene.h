#pragma once
// Holds the start-up on its scene until the connection is confirmed, then loads the next
// scene in build order — once, however often the connection comes and goes before the
// load applies. A connection already confirmed when the scene starts (the start scenes
// entered again) moves on at once.
#include "engine/scene/Behaviour.h"
#include "game/core/Enumerations.h"

class InternetCheckLoadNextScene final : public vz::Behaviour {
    VZ_TYPE(InternetCheckLoadNextScene, vz::Behaviour)
protected:
    void OnEnabled() override;
    void OnBeforeFirstFrame() override;

private:
    void OnInternetConnectionChanged(InternetStatus status);
    void LoadNextScene();
    bool _loading = false;
    vz::Connection _onInternetConnectionChanged;
};
