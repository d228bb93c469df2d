/*
 * Decides at start-up whether the player may go on, through a chain of asynchronous steps: set the
 * defaults, fetch, activate, compare versions. Each step starts the next from its callback, and a
 * failure on the way ends in OnRemoteConfigUnavailable, which either moves on or waits for a
 * connection to start the chain again. Two flags steer this: _waitingForConnection permits a
 * retry, and _leaving stops retries and a second scene load.
 */
#include "game/services/AppVersionChecker.h"

#include "engine/async/Delay.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Button.h"
#include "game/services/ISettingsService.h"
#include "game/services/InternetChecker.h"
#include "game/services/ServiceLocator.h"
#include "game/services/ServicesCanvas.h"
#include "game/services/VersionNumber.h"
#include "game/shared/CustomScreen.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/sdk/CloudRemoteConfig.h"

#include <fmt/format.h>

namespace {

using vz::sdk::CloudRemoteConfig;

// A remote-configuration call as a task; one that has not answered in time has failed.
vz::Task<void> RemoteCall(const std::function<void(CloudRemoteConfig::Done)>& start) {
    // Both callbacks hold a copy of this promise, and whichever comes first settles the task. The
    // timer is not cancelled by an answer, so its later SetError relies on the promise keeping its
    // first result.
    vz::Promise<void> ended;
    start([ended](const vz::sdk::CallResult& r) mutable {
        switch (r.outcome) {
        case vz::sdk::CallOutcome::Completed: ended.SetResult(); break;
        case vz::sdk::CallOutcome::Faulted: ended.SetError(r.error); break;
        case vz::sdk::CallOutcome::Canceled: ended.SetCanceled(); break;
        }
    });
    vz::Delay(AppVersionChecker::kRemoteConfigTimeoutSeconds).Then([ended]() mutable {
        ended.SetError(fmt::format("no answer within {} s", AppVersionChecker::kRemoteConfigTimeoutSeconds));
    });
    return ended.GetTask();
}

std::string StatusName(const vz::Task<void>& task) { return std::string(vz::EnumName(task.Status())); }

} // namespace

void AppVersionChecker::OnEnabled() {
    // The connection is kept in a member so that the subscription is tied to this checker.
    _onInternetConnectionChanged = InternetChecker::OnInternetConnectionChanged.Connect<&AppVersionChecker::OnInternetConnectionChanged>(this);
}

void AppVersionChecker::OnBeforeFirstFrame() {
    // Must be filled before the first request, which hands these values to the remote
    // configuration. With 1.0.0 as the minimum, a build at 1.0.0 or above needs no update.
    _defaults = {{std::string(MinimumVersionKey), "1.0.0"}};
    vz::Log::Info("CALLED START");
    GetDataFromRemoteConfig();
}

void AppVersionChecker::GetDataFromRemoteConfig() {
    vz::Log::Info("Called get data");
    // Cleared at the start of each attempt, so a further connection event does not start a second
    // chain while this one is running.
    _waitingForConnection = false;
    // A copy is moved into the call, since a retry needs _defaults intact. Capturing it by
    // reference works because RemoteCall runs the lambda before it returns.
    auto defaults = _defaults;
    RemoteCall([&defaults](CloudRemoteConfig::Done done) {
        CloudRemoteConfig::Instance().SetDefaults(std::move(defaults), std::move(done));
    }).Then([self = vz::Ref<AppVersionChecker>(this)](const vz::Task<void>& t) {
        // The checker may be gone when the answer arrives, so it is reached through the reference
        // and checked first.
        if (auto* s = self.Get()) s->OnDefaultsSet(t);
    });
}

void AppVersionChecker::OnDefaultsSet(const vz::Task<void>& task) {
    vz::Log::Info("TASK STATUS: {}", StatusName(task));
    if (!task.IsCompleted()) {
        vz::Log::Info("TASK NOT COMPLETED");
        // Error() is read only for a faulted task; a cancelled one gets a text of its own.
        OnRemoteConfigUnavailable(task.IsFaulted() ? task.Error() : "setting the defaults was cancelled");
        return;
    }
    vz::Log::Info("TASK COMPLETED");
    RemoteCall([](CloudRemoteConfig::Done done) { CloudRemoteConfig::Instance().Fetch(0, std::move(done)); })
        .Then([self = vz::Ref<AppVersionChecker>(this)](const vz::Task<void>& t) {
            if (auto* s = self.Get()) s->OnFetched(t);
        });
}

void AppVersionChecker::OnFetched(const vz::Task<void>& task) {
    vz::Log::Info("FETCH TASK STATUS: {}", StatusName(task));
    const vz::sdk::FetchStatus status = CloudRemoteConfig::Instance().LastFetchStatus();
    vz::Log::Info("STATUS: {}", vz::sdk::FetchStatusName(status));
    if (!task.IsCompleted()) {
        OnRemoteConfigUnavailable(task.IsFaulted() ? task.Error() : "the fetch was cancelled");
    } else {
        // A completed call does not yet mean a successful fetch, so the status decides here.
        switch (status) {
        case vz::sdk::FetchStatus::Success:
            // The activation's own result is ignored: the version check runs either way, on
            // whatever value is then readable.
            CloudRemoteConfig::Instance().Activate([self = vz::Ref<AppVersionChecker>(this)](bool) {
                if (auto* s = self.Get()) s->CheckVersion();
            });
            break;
        case vz::sdk::FetchStatus::Failure: OnRemoteConfigUnavailable("the fetch failed"); break;
        case vz::sdk::FetchStatus::Pending: OnRemoteConfigUnavailable("the fetch status stayed pending"); break;
        }
    }
    // The activation may not have called back yet, in which case this logs the value of an earlier
    // check or an empty text.
    vz::Log::Info("App Version: {}", _appVersion);
}

void AppVersionChecker::OnRemoteConfigUnavailable(const std::string& why) {
    // Online, a failed read must not hold the player back; offline, the chain stops until
    // OnInternetConnectionChanged restarts it.
    if (InternetChecker::HasInternet) {
        vz::Log::Warning("The remote configuration could not be read ({}); going on without the version check", why);
        LoadNextScene();
        return;
    }
    vz::Log::Warning("The remote configuration could not be read ({}) while offline; waiting for the connection", why);
    _waitingForConnection = true;
}

void AppVersionChecker::OnInternetConnectionChanged(InternetStatus status) {
    if (status == InternetStatus::HAS_CONNECTION && _waitingForConnection && !_leaving) GetDataFromRemoteConfig();
}

void AppVersionChecker::CheckVersion() {
    _appVersion = CloudRemoteConfig::Instance().GetString(MinimumVersionKey);
    const std::string app = vz::Platform::AppVersion();
    vz::Log::Info("REMOTE_CONFIG: {}", _appVersion);
    vz::Log::Info("APP_VERSION: {}", app);
    const bool update = UpdateRequired(app, _appVersion);
    vz::Log::Info("UPDATE: {}", update ? "True" : "False");
    // With an update due, the next scene is not loaded, so the player stays here with the pop-up.
    if (update) ShowUpdatePopup();
    else LoadNextScene();
}

bool AppVersionChecker::UpdateRequired(std::string_view appVersion, std::string_view minimumVersion) {
    bool exact = true;
    const auto minimum = VersionNumber::Parse(minimumVersion, &exact);
    if (!minimum) {
        vz::Log::Warning("The minimum app version \"{}\" is not a version; no update is required", minimumVersion);
        return false;
    }
    if (!exact) vz::Log::Warning("The minimum app version \"{}\" is read as {}", minimumVersion, minimum->ToString());
    const auto app = VersionNumber::Parse(appVersion, &exact);
    if (!app) {
        vz::Log::Warning("The app version \"{}\" is not a version; no update is required", appVersion);
        return false;
    }
    if (!exact) vz::Log::Warning("The app version \"{}\" is read as {}", appVersion, app->ToString());
    return *minimum > *app;
}

void AppVersionChecker::ShowUpdatePopup() {
    CustomScreen* popup = _updatePopup.Get();
    // The pop-up set on this component comes first; the shared canvas is only the fallback.
    if (!popup && ServicesCanvas::Instance) popup = ServicesCanvas::Instance->UpdatePopup();
    if (!popup) {
        vz::Log::Error("An update is required but there is no update pop-up");
        return;
    }
    // One listener however often the pop-up is shown, and it goes with this checker: the
    // pop-up may live on a canvas that stays across scenes.
    if (auto* button = popup->GetComponentInChildren<vz::Button>(true))
        _onStoreButton = button->OnClick().Connect<&AppVersionChecker::GoToStore>(this);
    popup->Show();
}

void AppVersionChecker::GoToStore() {
    auto settings = ServiceLocator::Lookup<ISettingsService>();
    // A missing settings service is treated like an empty address: a warning is logged and nothing
    // opens.
    const std::string address = settings ? settings->GetBrimloSettings().storePageAddress : std::string();
    if (address.empty()) {
        vz::Log::Warning("No store page address is set; the store cannot be opened");
        return;
    }
    vz::Device::OpenWebAddress(address);
}

void AppVersionChecker::LoadNextScene() {
    // The flag is not reset, so this checker loads a scene at most once, even if several paths
    // arrive here. From build index 0 it loads scene 1.
    if (_leaving) return;
    _leaving = true;
    vz::Scenes::Load(vz::Scenes::Active().buildIndex + 1);
}
