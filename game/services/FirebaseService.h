#pragma once
// The cloud back end: once the device is found online at start-up it checks the cloud
// SDK's dependencies, signs the player in anonymously, gives the analytics and the crash
// reporter a user id, and then forwards every game event to the cloud analytics. Without
// a connection at start-up it stays off for the run. Nothing here blocks: each step is a
// task that continues on the main thread.
//
// A failed dependency check is tried again after a pause that starts at 1 s and doubles
// up to 5 minutes, so a device without the SDK's parts does not spend the run retrying.
// The first failure of a run of them is logged as an error; the later ones only once the
// pause has reached its cap (one line every 5 minutes at the most).
#include "engine/async/Task.h"
#include "game/services/IAnalytics.h"
#include "game/services/IAnalyticsService.h"
#include "game/services/INetService.h"
#include "game/services/ISettingsService.h"
#include "platform/sdk/SdkParameters.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vz::sdk {
struct SignInResult;
}

class FirebaseService final : public IService, public IAnalytics, public std::enable_shared_from_this<FirebaseService> {
public:
    static constexpr std::string_view ServiceName = "FirebaseService";
    static constexpr int kMaxParameters = 25;
    static constexpr double kFirstRetrySeconds = 1.0;
    static constexpr double kLongestRetrySeconds = 300.0;

    FirebaseService(std::shared_ptr<IAnalyticsService> analyticsService, std::shared_ptr<ISettingsService> settingsService,
                    std::shared_ptr<INetService> internetService);

    vz::Task<void> ConnectAsync();
    vz::Task<void> PreInitFirebase(int inAmountOfMillis);
    // Fails with "Could not resolve all Firebase dependencies: <status>" after the retry pause.
    vz::Task<void> CheckDependencies();
    // Ends when the sign-in has ended, however it ended.
    vz::Task<void> SignIn();
    vz::Task<void> InitFirebase();

    void SetUserId(const std::string& id);
    // The cloud form of one parameter: integers, floats and texts; anything else is skipped.
    static std::optional<vz::sdk::CloudParameter> AddParameter(const std::string& parameterName, const AnalyticsValue& parameterValue);
    // The first 25 parameters in the cloud form.
    static vz::sdk::CloudParameters ConvertParameters(const AnalyticsParameters& args);
    void Send(const std::string& eventName, const AnalyticsParameters& parameters) override;

    const std::string& UserID() const { return _userID; }
    bool IsListening() const { return _listening; }
    double NextRetrySeconds() const { return _retrySeconds; }

private:
    void OnSignedIn(const vz::sdk::SignInResult& result);

    std::shared_ptr<IAnalyticsService> _analyticsService;
    std::shared_ptr<INetService> _internetService;
    std::string _userID;
    double _retrySeconds = kFirstRetrySeconds;
    int _failedChecks = 0;   // since the last check that passed
    bool _listening = false;
};
