/*
 * Plays the cloud service in memory: dependency check, anonymous sign-in and analytics events,
 * with outcomes chosen beforehand through the setters. Each request settles its result at once,
 * writes it to SdkRecord and then posts the callback through SdkDispatcher, so later setter calls
 * do not alter an answer under way. The name tables turn configuration text into those outcomes.
 */
#include "platform/sdk/CloudSdk.h"

#include "platform/Log.h"
#include "platform/Simulation.h"
#include "platform/sdk/InstallId.h"
#include "platform/sdk/SdkDispatcher.h"
#include "platform/sdk/SdkRecord.h"

#include <array>
#include <utility>

namespace vz::sdk {
namespace {

// Read in both directions, for printing and for parsing, so a new status needs a row here and the
// array size raised.
constexpr std::array<std::pair<CloudDependencyStatus, const char*>, 5> kStatusNames{{
    {CloudDependencyStatus::Available, "Available"},
    {CloudDependencyStatus::UnavailableMissing, "UnavailableMissing"},
    {CloudDependencyStatus::UnavailableOutdated, "UnavailableOutdated"},
    {CloudDependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
    {CloudDependencyStatus::UnavailableOther, "UnavailableOther"},
}};

constexpr std::array<std::pair<StandInAnswer, const char*>, 5> kAnswerNames{{
    {StandInAnswer::Normal, "normal"},
    {StandInAnswer::Fail, "fail"},
    {StandInAnswer::Cancel, "cancel"},
    {StandInAnswer::Never, "never"},
    {StandInAnswer::Pending, "pending"},
}};

// Folds only A to Z, so the match does not depend on the locale; other bytes must be equal.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Gives the first entry whose text matches, so "FAIL" finds "fail". On false, `out` keeps what the
// caller had in it.
template <class E, std::size_t N>
bool ParseName(const std::array<std::pair<E, const char*>, N>& names, std::string_view name, E& out) {
    for (const auto& [value, text] : names)
        if (SameIgnoringCase(name, text)) {
            out = value;
            return true;
        }
    return false;
}

} // namespace

const char* CloudDependencyStatusName(CloudDependencyStatus status) {
    for (const auto& [value, text] : kStatusNames)
        if (value == status) return text;
    // Reached only for a value that has no row in the table.
    return "UnavailableOther";
}

bool ParseCloudDependencyStatus(std::string_view name, CloudDependencyStatus& out) { return ParseName(kStatusNames, name, out); }
bool ParseStandInAnswer(std::string_view name, StandInAnswer& out) { return ParseName(kAnswerNames, name, out); }

CloudSdk& CloudSdk::Instance() {
    static CloudSdk sdk;
    return sdk;
}

void CloudSdk::CheckAndFixDependencies(std::function<void(CloudDependencyStatus)> done) {
    ++_dependencyChecks;
    const CloudDependencyStatus status = _dependencyStatus;
    SdkRecord::Call(Name, "check_dependencies", "status", CloudDependencyStatusName(status));
    if (done) SdkDispatcher::Post([done = std::move(done), status] { done(status); });
}

void CloudSdk::SetAnalyticsCollectionEnabled(bool enabled) {
    _collectionEnabled = enabled;
    // The session starts once: switching collection off and on again records no second start until
    // Reset clears the flag. The event goes straight to SdkRecord, so LoggedEvents does not show
    // it.
    if (!enabled || _sessionStarted) return;
    // Like the real analytics, a session begins when collection is switched on.
    _sessionStarted = true;
    SdkRecord::Event(Name, "session_start", CloudParameters{});
}

void CloudSdk::SignInAnonymously(std::function<void(const SignInResult&)> done) {
    // Counted before the answer is chosen, so attempts that fail or never answer count too.
    ++_signInAttempts;
    // The outcome starts as Failed, so the failing branches below only need to fill in the error
    // text.
    SignInResult result;
    switch (_signInAnswer) {
    case StandInAnswer::Cancel: result.outcome = SignInOutcome::Canceled; break;
    case StandInAnswer::Fail: result.error = "The sign-in service refused the request."; break;
    // Returns before the post, so `done` is dropped without being called.
    case StandInAnswer::Never: SdkRecord::Call(Name, "sign_in", "result", "no answer"); return;
    // Normal and Pending both land here and depend on the network state at the time of the call.
    default:
        if (Simulation::Online()) {
            result.outcome = SignInOutcome::Succeeded;
            result.user.userId = InstallId::LoadOrCreate(StateFile, "userId");
            result.user.displayName = "Guest";
        } else {
            result.error = "A network error has occurred (the device is offline).";
        }
        break;
    }
    // Indexed by the enum's value, so the order must follow SignInOutcome: Canceled is 2 and gives
    // "canceled".
    static constexpr const char* kOutcome[] = {"succeeded", "failed", "canceled"};
    SdkRecord::Call(Name, "sign_in", "result", kOutcome[static_cast<int>(result.outcome)]);
    if (done) SdkDispatcher::Post([done = std::move(done), result = std::move(result)] { done(result); });
}

void CloudSdk::LogEvent(const std::string& name) { LogEvent(name, CloudParameters{}); }

void CloudSdk::LogEvent(const std::string& name, const CloudParameters& parameters) {
    // While collection is off, events are dropped, not queued: they reach neither the history nor
    // SdkRecord.
    if (!_collectionEnabled) return;
    _logged.Add({name, parameters});
    SdkRecord::Event(Name, name, parameters);
}

// Also puts the configured answers back to Available and Normal and turns collection on again.
void CloudSdk::Reset() { *this = CloudSdk(); }

} // namespace vz::sdk
