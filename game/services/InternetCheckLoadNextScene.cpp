/*
 * Moves the start-up on when InternetChecker reports a connection, either through its change event
 * or through the state found before the first frame. Both paths end in LoadNextScene, whose flag
 * lets one load through.
 */
#include "game/services/InternetCheckLoadNextScene.h"

#include "engine/scene/Objects.h"
#include "game/services/InternetChecker.h"

void InternetCheckLoadNextScene::OnEnabled() {
    _onInternetConnectionChanged = InternetChecker::OnInternetConnectionChanged.Connect<&InternetCheckLoadNextScene::OnInternetConnectionChanged>(this);
}

void InternetCheckLoadNextScene::OnBeforeFirstFrame() {
    // The event comes only with a change, so a connection known earlier has to be read here.
    const InternetChecker* checker = InternetChecker::Instance.Get();
    if (checker && checker->Status() == InternetStatus::HAS_CONNECTION && InternetChecker::HasInternet) LoadNextScene();
}

void InternetCheckLoadNextScene::OnInternetConnectionChanged(InternetStatus status) {
    if (status == InternetStatus::HAS_CONNECTION) LoadNextScene();
}

void InternetCheckLoadNextScene::LoadNextScene() {
    if (_loading) return;
    _loading = true;
    vz::Scenes::Load(vz::Scenes::Active().buildIndex + 1);
}
