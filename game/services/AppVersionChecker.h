#pragma once
// The version check of the start-up: reads the minimum app version from the remote
// configuration and either shows the update pop-up (this build is older than the minimum)
// or loads the next scene in build order. When the remote configuration cannot be read —
// a call that fails, is cancelled, never answers within 10 s, or a fetch whose status
// stays pending — the game goes on while online as if no update were needed; offline it
// stays and tries again when the connection is back.
#include "engine/async/Task.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Enumerations.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/shared/CustomScreen.h"

class AppVersionChecker final : public vz::Behaviour {
    VZ_TYPE(AppVersionChecker, vz::Behaviour)
public:
    static constexpr std::string_view MinimumVersionKey = "minimum_app_version";
    static constexpr double kRemoteConfigTimeoutSeconds = 10.0;

    // `_updatePopup` may stay empty: the services canvas's update pop-up is used then.
    static void Describe(vz::Schema<AppVersionChecker>& s) {
        s.Field("_updatePopup", &AppVersionChecker::_updatePopup).Method("GoToStore", &AppVersionChecker::GoToStore);
    }

    void GetDataFromRemoteConfig();
    void CheckVersion();
    // Opens the app's store page (a setting).
    void GoToStore();

    // Whether a build at `appVersion` must be updated to reach `minimumVersion`. A minimum
    // that is empty, has no digits or does not fit asks for no update (warned).
    static bool UpdateRequired(std::string_view appVersion, std::string_view minimumVersion);
    const std::string& MinimumVersion() const { return _appVersion; }

protected:
    void OnEnabled() override;
    void OnBeforeFirstFrame() override;

private:
    void OnDefaultsSet(const vz::Task<void>& task);
    void OnFetched(const vz::Task<void>& task);
    void OnRemoteConfigUnavailable(const std::string& why);
    void OnInternetConnectionChanged(InternetStatus status);
    void ShowUpdatePopup();
    void LoadNextScene();

    std::vector<std::pair<std::string, std::string>> _defaults;
    std::string _appVersion;
    vz::Ref<CustomScreen> _updatePopup;
    bool _waitingForConnection = false;
    bool _leaving = false;
    vz::Connection _onInternetConnectionChanged;
    vz::Connection _onStoreButton;
};
