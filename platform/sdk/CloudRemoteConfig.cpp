/*
 * Serves configuration text from three maps: defaults, fetched values and active values. Fetch
 * fills only the fetched map, and GetString does not see those values until Activate copies them
 * over. The configured answers steer SetDefaults and Fetch, whose callbacks go through Answer to
 * the dispatcher, so none runs inside the call that was given it.
 */
#include "platform/sdk/CloudRemoteConfig.h"

#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Simulation.h"
#include "platform/sdk/SdkDispatcher.h"
#include "platform/sdk/SdkRecord.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace vz::sdk {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

// The "server's" values: the file's members as text. Nothing when the file is missing; an
// error text when it cannot be used.
std::optional<Values> ReadServerValues(std::string& error) {
    IDataFolder& files = Platform::Files();
    // A missing file gives an empty map, not an error, so the fetch counts as a success and drops
    // values fetched earlier.
    if (!files.Exists(CloudRemoteConfig::FileName)) return Values{};
    const auto text = files.ReadText(CloudRemoteConfig::FileName);
    // With exceptions off, bad JSON parses to a discarded value, and unreadable text becomes null;
    // neither is an object, so both end in the error below.
    const nlohmann::json doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!doc.is_object()) {
        error = std::string(CloudRemoteConfig::FileName) + " is not a JSON object";
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, value] : doc.items()) {
        // Strings are taken without their JSON quotes; numbers and booleans keep their JSON
        // spelling, so true becomes "true" and 3 becomes "3".
        if (value.is_string()) values[key] = value.get<std::string>();
        else if (value.is_number() || value.is_boolean()) values[key] = value.dump();
        else vz::Log::Warning("cloud: remote value \"{}\" is neither text, a number nor true/false; ignored", key);
    }
    return values;
}

} // namespace

const char* FetchStatusName(FetchStatus status) {
    switch (status) {
    case FetchStatus::Success: return "Success";
    case FetchStatus::Failure: return "Failure";
    case FetchStatus::Pending: return "Pending";
    }
    return "Pending";
}

CloudRemoteConfig& CloudRemoteConfig::Instance() {
    static CloudRemoteConfig config;
    return config;
}

// Moves `done` into the posted call, so the caller must not use it afterwards. `error` reaches the
// callback only for Fail; Normal and Pending both report Completed. The result is true even when
// `done` is empty and nothing is posted.
bool CloudRemoteConfig::Answer(StandInAnswer answer, Done& done, std::string error) {
    CallResult result;
    switch (answer) {
    case StandInAnswer::Never: return false;
    case StandInAnswer::Fail: result = {CallOutcome::Faulted, std::move(error)}; break;
    case StandInAnswer::Cancel: result.outcome = CallOutcome::Canceled; break;
    default: break;
    }
    if (done) SdkDispatcher::Post([done = std::move(done), result = std::move(result)] { done(result); });
    return true;
}

void CloudRemoteConfig::SetDefaults(std::vector<std::pair<std::string, std::string>> defaults, Done done) {
    SdkRecord::Call(CloudSdk::Name, "remote_config_defaults");
    // Merges into the earlier defaults: a repeated key takes the new text and the others stay.
    // Fail, Cancel and Never store nothing.
    if (_defaultsAnswer == StandInAnswer::Normal || _defaultsAnswer == StandInAnswer::Pending)
        for (auto& [key, value] : defaults) _defaults[key] = std::move(value);
    Answer(_defaultsAnswer, done, "The defaults could not be stored.");
}

void CloudRemoteConfig::Fetch(double cacheAgeSeconds, Done done) {
    StandInAnswer answer = _fetchAnswer;
    std::string error = "The remote configuration could not be fetched.";
    if (answer == StandInAnswer::Normal) {
        // The age is only tested for being above zero: after one successful fetch, 3600 succeeds
        // without reading the file, even offline, while 0 goes on to the network check.
        if (cacheAgeSeconds > 0 && _fetchedThisRun) {
            _lastFetchStatus = FetchStatus::Success;
        } else if (!Simulation::Online()) {
            error = "A network error has occurred (the device is offline).";
            _lastFetchStatus = FetchStatus::Failure;
            answer = StandInAnswer::Fail;
        } else if (auto values = ReadServerValues(error)) {
            // Replaces the whole map, so keys gone from the file disappear; a failed fetch leaves
            // the earlier values in place.
            _fetched = std::move(*values);
            _fetchedThisRun = true;
            _lastFetchStatus = FetchStatus::Success;
        } else {
            _lastFetchStatus = FetchStatus::Failure;
            answer = StandInAnswer::Fail;
        }
    } else if (answer == StandInAnswer::Pending) {
        // The status stays Pending while the callback still gets Completed, so a caller has to
        // look at LastFetchStatus as well.
        _lastFetchStatus = FetchStatus::Pending;
        answer = StandInAnswer::Normal;
    } else if (answer != StandInAnswer::Never) {
        // Reached for Fail and Cancel; Never keeps the status of the fetch before.
        _lastFetchStatus = FetchStatus::Failure;
    }
    SdkRecord::Call(CloudSdk::Name, "remote_config_fetch", "status", FetchStatusName(_lastFetchStatus));
    Answer(answer, done, std::move(error));
}

void CloudRemoteConfig::Activate(std::function<void(bool activated)> done) {
    // Compared before the copy, so a second Activate with no new fetch between reports false.
    const bool changed = _active != _fetched;
    _active = _fetched;
    SdkRecord::Call(CloudSdk::Name, "remote_config_activate");
    if (done) SdkDispatcher::Post([done = std::move(done), changed] { done(changed); });
}

std::string CloudRemoteConfig::GetString(std::string_view key) const {
    // An active value wins even when it is empty text; only an absent key falls through to the
    // defaults.
    if (auto it = _active.find(key); it != _active.end()) return it->second;
    if (auto it = _defaults.find(key); it != _defaults.end()) return it->second;
    return {};
}

void CloudRemoteConfig::Reset() { *this = CloudRemoteConfig(); }

} // namespace vz::sdk
