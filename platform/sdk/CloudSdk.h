#pragma once
// The cloud SDK's stand-in: the check of its native dependencies, anonymous sign-in, the
// user ids of its analytics and crash reporter, and analytics events with typed
// parameters. Every answer comes on the main thread at a later frame, as the real SDK's
// would. Sign-in needs the (simulated) network; the signed-in user's id stays the same
// for the install (cloud_sdk.json in the data folder).
#include "platform/sdk/SdkHistory.h"
#include "platform/sdk/SdkParameters.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vz::sdk {

enum class CloudDependencyStatus { Available, UnavailableMissing, UnavailableOutdated, UnavailableDisabled, UnavailableOther };
const char* CloudDependencyStatusName(CloudDependencyStatus status);
bool ParseCloudDependencyStatus(std::string_view name, CloudDependencyStatus& out);

// How a stand-in asked for an outcome answers: as the real service would, with a failure,
// cancelled, or (for calls that report back) never at all.
enum class StandInAnswer { Normal, Fail, Cancel, Never, Pending };
bool ParseStandInAnswer(std::string_view name, StandInAnswer& out);

struct CloudUser {
    std::string userId;
    std::string displayName;
};

enum class SignInOutcome { Succeeded, Failed, Canceled };

struct SignInResult {
    SignInOutcome outcome = SignInOutcome::Failed;
    CloudUser user;
    std::string error;
};

class CloudSdk {
public:
    static constexpr std::string_view Name = "cloud";
    static constexpr std::string_view StateFile = "cloud_sdk.json";

    struct LoggedEvent {
        std::string name;
        CloudParameters parameters;
    };

    static CloudSdk& Instance();

    // ---- what the stand-in answers (tests, and the "sdk_standins" resource)
    void SetDependencyStatus(CloudDependencyStatus status) { _dependencyStatus = status; }
    // Normal: succeeds while online, fails while offline; Fail; Cancel; Never.
    void SetSignInAnswer(StandInAnswer answer) { _signInAnswer = answer; }

    // ---- the SDK
    void CheckAndFixDependencies(std::function<void(CloudDependencyStatus)> done);
    void SetAnalyticsCollectionEnabled(bool enabled);
    void SignInAnonymously(std::function<void(const SignInResult&)> done);
    void SetAnalyticsUserId(std::string id) { _analyticsUserId = std::move(id); }
    void SetCrashReportUserId(std::string id) { _crashReportUserId = std::move(id); }
    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const CloudParameters& parameters);

    // ---- what happened (tests)
    const std::vector<LoggedEvent>& LoggedEvents() const { return _logged.Entries(); }
    const std::string& AnalyticsUserId() const { return _analyticsUserId; }
    const std::string& CrashReportUserId() const { return _crashReportUserId; }
    int DependencyChecks() const { return _dependencyChecks; }
    int SignInAttempts() const { return _signInAttempts; }
    bool CollectionEnabled() const { return _collectionEnabled; }
    // Forgets everything of this process (tests); the stored user id stays in the data folder.
    void Reset();

private:
    CloudDependencyStatus _dependencyStatus = CloudDependencyStatus::Available;
    StandInAnswer _signInAnswer = StandInAnswer::Normal;
    bool _collectionEnabled = true;
    bool _sessionStarted = false;
    int _dependencyChecks = 0;
    int _signInAttempts = 0;
    std::string _analyticsUserId;
    std::string _crashReportUserId;
    SdkHistory<LoggedEvent> _logged;
};

} // namespace vz::sdk
