/*
 * Brings the cloud SDK up through a chain of tasks: connectivity probe, short wait, dependency
 * check, sign-in, then joining the analytics service as a listener. From then on events arrive
 * through Send, which converts their parameters and logs them. The continuations hold weak
 * pointers, so a pending step does not keep the service alive and the chain ends once it is gone.
 * The object must therefore belong to a shared_ptr before ConnectAsync is called. The retry pause,
 * the failure count and the listening flag carry over from one round to the next.
 */
#include "game/services/FirebaseService.h"

#include "engine/async/Delay.h"
#include "game/services/ShortId.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/sdk/CloudSdk.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>

namespace {
using vz::sdk::CloudSdk;
using Weak = std::weak_ptr<FirebaseService>;
constexpr std::string_view kSuccessesKey = "Successes";
} // namespace

FirebaseService::FirebaseService(std::shared_ptr<IAnalyticsService> analyticsService,
                                 std::shared_ptr<ISettingsService> settingsService, std::shared_ptr<INetService> internetService)
    : _analyticsService(std::move(analyticsService)), _internetService(std::move(internetService)) {
    // Without a settings service the id stays empty, and OnSignedIn fills it with the signed-in
    // user's id.
    if (settingsService) _userID = settingsService->GetBrimloSettings().firebaseUserId;
}

vz::Task<void> FirebaseService::ConnectAsync() { return PreInitFirebase(0); }

vz::Task<void> FirebaseService::PreInitFirebase(int inAmountOfMillis) {
    if (!_internetService) {
        vz::Log::Warning("Firebase: no connectivity service; the cloud stays off for this run");
        return vz::Task<void>::FromResult();
    }
    Weak weak = weak_from_this();
    return _internetService->IsConnectedAsync(1).Then([weak, inAmountOfMillis](const vz::Task<bool>& connected) -> vz::Task<void> {
        auto self = weak.lock();
        if (!self) return vz::Task<void>::FromCanceled();
        if (!connected.Result()) {
            vz::Log::Info("Firebase: no connection at start-up; the cloud stays off for this run");
            return vz::Task<void>::FromResult();
        }
        // Milliseconds become seconds, and zero or less means one second: ConnectAsync passes 0
        // and waits 1.0 s, while 250 would wait 0.25 s.
        const double wait = inAmountOfMillis > 0 ? inAmountOfMillis / 1000.0 : 1.0;
        return vz::Delay(wait).Then([weak]() -> vz::Task<void> {
            auto s = weak.lock();
            return s ? s->InitFirebase() : vz::Task<void>::FromCanceled();
        });
    });
}

vz::Task<void> FirebaseService::CheckDependencies() {
    vz::Promise<void> checked;
    Weak weak = weak_from_this();
    CloudSdk::Instance().CheckAndFixDependencies([checked, weak](vz::sdk::CloudDependencyStatus status) mutable {
        if (status == vz::sdk::CloudDependencyStatus::Available) {
            checked.SetResult();
            return;
        }
        auto self = weak.lock();
        // Read before InitFirebase doubles it, so the first failure waits 1 s and the second 2 s.
        // If the service has gone, the first pause stands in and the task still ends.
        const double pause = self ? self->_retrySeconds : kFirstRetrySeconds;
        // The error is held back until the pause is over. InitFirebase starts the next check as
        // soon as this task fails, so this delay is what keeps the rounds apart.
        vz::Delay(pause).Then([checked, status]() mutable {
            checked.SetError(fmt::format("Could not resolve all Firebase dependencies: {}", vz::sdk::CloudDependencyStatusName(status)));
        });
    });
    return checked.GetTask();
}

vz::Task<void> FirebaseService::SignIn() {
    CloudSdk& sdk = CloudSdk::Instance();
    sdk.SetAnalyticsCollectionEnabled(true);
    vz::Promise<void> ended;
    Weak weak = weak_from_this();
    sdk.SignInAnonymously([ended, weak](const vz::sdk::SignInResult& result) mutable {
        if (auto self = weak.lock()) self->OnSignedIn(result);
        // Set after a cancelled or failed sign-in too, and when the service has gone; otherwise
        // the task would stay pending and InitFirebase's last step would not run.
        ended.SetResult();
    });
    return ended.GetTask();
}

void FirebaseService::OnSignedIn(const vz::sdk::SignInResult& result) {
    using vz::sdk::SignInOutcome;
    if (result.outcome == SignInOutcome::Canceled) {
        vz::Log::Error("SignInAnonymouslyAsync was canceled.");
        return;
    }
    if (result.outcome == SignInOutcome::Failed) {
        vz::Log::Error("SignInAnonymouslyAsync encountered an error: {}", result.error);
        return;
    }
    vz::Log::Info("Signed in!");
    // A missing entry reads as 0, so the first success stores 1.
    const int successes = vz::Platform::Prefs().GetInt(kSuccessesKey, 0) + 1;
    vz::Platform::Prefs().SetInt(kSuccessesKey, successes);
    vz::Log::Info("Firebase Init Successes: {}", successes);
    // An id from the settings, or one taken at an earlier sign-in, is kept; only an empty one
    // gives way to the anonymous user's id.
    if (_userID.empty()) {
        vz::Log::Info("Firebase UserID hasn't been set. Setting it it now.");
        _userID = result.user.userId;
    }
    SetUserId(_userID);
    vz::Log::Info("User signed in data, name: {} Auth ID: {}, AnalyticsGlobalId: {}", result.user.displayName,
                  ShortId(result.user.userId), ShortId(_userID));
}

vz::Task<void> FirebaseService::InitFirebase() {
    Weak weak = weak_from_this();
    return CheckDependencies().Then([weak](const vz::Task<void>& dependencies) -> vz::Task<void> {
        auto self = weak.lock();
        if (!self) return vz::Task<void>::FromCanceled();
        // The task has ended by the time this runs, so IsCompleted tells success from failure
        // here, not finished from pending.
        if (!dependencies.IsCompleted()) {
            // The pause this failure waited for: at the cap the failure is told again.
            if (self->_failedChecks++ == 0 || self->_retrySeconds >= kLongestRetrySeconds)
                vz::Log::Error("Firebase not available, retrying: {}", dependencies.Error());
            // The pauses run 1, 2, 4 and so on to 256, then 300 where doubling would give 512.
            self->_retrySeconds = std::min(self->_retrySeconds * 2.0, kLongestRetrySeconds);
            // Returning the new round's task keeps the caller's task pending across retries, until
            // a check passes or the service goes.
            return self->InitFirebase();
        }
        self->_retrySeconds = kFirstRetrySeconds;
        self->_failedChecks = 0;
        return self->SignIn().Then([weak] {
            auto s = weak.lock();
            // The flag keeps a further ConnectAsync from adding the service to the analytics
            // listeners again.
            if (!s || s->_listening) return;
            s->_listening = true;
            if (s->_analyticsService) s->_analyticsService->AddListener(s);
        });
    });
}

void FirebaseService::SetUserId(const std::string& id) {
    CloudSdk& sdk = CloudSdk::Instance();
    sdk.SetCrashReportUserId(id);
    sdk.SetAnalyticsUserId(id);
}

std::optional<vz::sdk::CloudParameter> FirebaseService::AddParameter(const std::string& parameterName,
                                                                      const AnalyticsValue& parameterValue) {
    if (const int* i = std::get_if<int>(&parameterValue)) return vz::sdk::CloudParameter{parameterName, static_cast<long long>(*i)};
    if (const float* f = std::get_if<float>(&parameterValue)) {
        // Through the float's shortest text, so 0.1f reaches the cloud as 0.1.
        const std::string text = fmt::format("{}", *f);
        // Starts as the plainly widened value, about 0.100000001490116 for 0.1f. from_chars
        // replaces it with the double nearest to the text, and leaves it as it is if the text
        // cannot be read.
        double d = static_cast<double>(*f);
        std::from_chars(text.data(), text.data() + text.size(), d);
        return vz::sdk::CloudParameter{parameterName, d};
    }
    if (const std::string* s = std::get_if<std::string>(&parameterValue)) return vz::sdk::CloudParameter{parameterName, *s};
    return std::nullopt;
}

vz::sdk::CloudParameters FirebaseService::ConvertParameters(const AnalyticsParameters& args) {
    vz::sdk::CloudParameters out;
    // The cap counts entries before any are skipped: of 27 entries with 2 unconvertible ones among
    // the first 25, 23 go out and the last 2 do not move up.
    const std::size_t n = std::min<std::size_t>(args.size(), kMaxParameters);
    for (std::size_t i = 0; i < n; ++i)
        if (auto p = AddParameter(args[i].first, args[i].second)) out.push_back(std::move(*p));
    return out;
}

void FirebaseService::Send(const std::string& eventName, const AnalyticsParameters& parameters) {
    if (parameters.empty()) CloudSdk::Instance().LogEvent(eventName);
    else CloudSdk::Instance().LogEvent(eventName, ConvertParameters(parameters));
}
