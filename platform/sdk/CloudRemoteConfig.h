#pragma once
// The cloud SDK's remote configuration, stood in for by a file: defaults set by the game,
// a fetch that reads remote_config.json from the data folder (a JSON object of key →
// value; without the file the service has nothing beyond the defaults) and fails while
// offline, the last fetch's status, activation of what was fetched, and values read as
// text. Every call that reports back does so on the main thread at a later frame.
#include "platform/sdk/CloudSdk.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vz::sdk {

enum class FetchStatus { Success, Failure, Pending };
const char* FetchStatusName(FetchStatus status);

// How a call that reports back ended.
enum class CallOutcome { Completed, Faulted, Canceled };

struct CallResult {
    CallOutcome outcome = CallOutcome::Completed;
    std::string error;
};

class CloudRemoteConfig {
public:
    static constexpr std::string_view FileName = "remote_config.json";
    using Done = std::function<void(const CallResult&)>;

    static CloudRemoteConfig& Instance();

    // ---- what the stand-in answers (tests, and the "sdk_standins" resource)
    // Normal; Fail (the call faults); Cancel; Never (no answer).
    void SetDefaultsAnswer(StandInAnswer answer) { _defaultsAnswer = answer; }
    // Normal; Fail; Cancel; Never; Pending (the call ends but the status stays pending).
    void SetFetchAnswer(StandInAnswer answer) { _fetchAnswer = answer; }

    // ---- the SDK
    void SetDefaults(std::vector<std::pair<std::string, std::string>> defaults, Done done);
    // A cache age of 0 always fetches anew; a larger one reuses a successful fetch of this run.
    void Fetch(double cacheAgeSeconds, Done done);
    FetchStatus LastFetchStatus() const { return _lastFetchStatus; }
    // Makes the fetched values the active ones; answers whether anything changed.
    void Activate(std::function<void(bool activated)> done);
    // The active value, else the default, else "".
    std::string GetString(std::string_view key) const;

    void Reset();

private:
    // Posts `done` with the outcome `answer` asks for; false when the call never answers.
    static bool Answer(StandInAnswer answer, Done& done, std::string error);

    StandInAnswer _defaultsAnswer = StandInAnswer::Normal;
    StandInAnswer _fetchAnswer = StandInAnswer::Normal;
    FetchStatus _lastFetchStatus = FetchStatus::Pending;
    bool _fetchedThisRun = false;
    std::map<std::string, std::string, std::less<>> _defaults;
    std::map<std::string, std::string, std::less<>> _fetched;
    std::map<std::string, std::string, std::less<>> _active;
};

} // namespace vz::sdk
