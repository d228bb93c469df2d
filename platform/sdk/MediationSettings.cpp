#include "platform/sdk/MediationSettings.h"

#include "platform/Log.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <utility>

namespace vz::sdk {
namespace {

// Both directions of the translation use this table, so a new policy needs its line here, and its
// name in the error text in Apply.
constexpr std::array<std::pair<FillPolicy, std::string_view>, 4> kPolicyNames{{
    {FillPolicy::Always, "always"},
    {FillPolicy::Never, "never"},
    {FillPolicy::Probability, "probability"},
    {FillPolicy::Simulated, "simulated"},
}};

void Bad(std::string_view member, std::string_view expected) {
    Log::Error("{}: \"{}\" must be {}; ignored", MediationSettings::ResourcePath, member, expected);
}

// A time in seconds: finite and not negative.
void ReadSeconds(const nlohmann::json& doc, const char* name, double& out) {
    auto it = doc.find(name);
    if (it == doc.end()) return;
    // The type is tested first, because get<double>() on text would throw. On a bad value the old
    // time stays.
    if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 0) return Bad(name, "a number of seconds, 0 or more");
    out = it->get<double>();
}

} // namespace

// Matches the exact lower-case name; out is left untouched when nothing matches.
bool ParseFillPolicy(std::string_view name, FillPolicy& out) {
    for (const auto& [policy, text] : kPolicyNames)
        if (name == text) {
            out = policy;
            return true;
        }
    return false;
}

std::string_view FillPolicyName(FillPolicy policy) {
    for (const auto& [p, text] : kPolicyNames)
        if (p == policy) return text;
    return "simulated";
}

// False means only that the text was not a JSON object, and then nothing has changed. With
// {"loadTime": -1, "seed": 7} it returns true, keeps the old load time and takes the seed.
bool MediationSettings::Apply(std::string_view jsonText) {
    // The false turns exceptions off; broken text gives a value that fails the object test below.
    const nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, false);
    if (!doc.is_object()) {
        Log::Error("{} is not a JSON object; the ad network stand-in keeps its settings", ResourcePath);
        return false;
    }
    static constexpr std::array<std::string_view, 9> kMembers{"startDelay", "loadTime", "watchTime", "fill", "fillProbability",
                                                               "seed", "closeByItself", "rewardLabel", "rewardAmount"};
    // Catches misspelt names, which would otherwise be passed over in silence. A new setting must
    // be added to kMembers as well, or it is reported as unknown.
    for (const auto& [key, value] : doc.items()) {
        bool known = false;
        for (std::string_view m : kMembers) known = known || key == m;
        if (!known) Log::Warning("{}: unknown member \"{}\"; ignored", ResourcePath, key);
    }
    ReadSeconds(doc, "startDelay", startDelay);
    ReadSeconds(doc, "loadTime", loadTime);
    ReadSeconds(doc, "watchTime", watchTime);
    if (auto it = doc.find("fill"); it != doc.end()) {
        // Has no value yet, and is read only after ParseFillPolicy has set it.
        FillPolicy p;
        if (it->is_string() && ParseFillPolicy(it->get<std::string>(), p)) fill = p;
        else Bad("fill", "always, never, probability or simulated");
    }
    if (auto it = doc.find("fillProbability"); it != doc.end()) {
        if (it->is_number() && it->get<double>() >= 0 && it->get<double>() <= 1) fillProbability = it->get<double>();
        else Bad("fillProbability", "a number from 0 to 1");
    }
    if (auto it = doc.find("seed"); it != doc.end()) {
        // The parser stores whole numbers without a minus sign as unsigned, so 7 passes while -7
        // and 7.0 are refused.
        if (it->is_number_unsigned()) seed = it->get<std::uint64_t>();
        else Bad("seed", "a whole number, 0 or more");
    }
    if (auto it = doc.find("closeByItself"); it != doc.end()) {
        if (it->is_boolean()) closeByItself = it->get<bool>();
        else Bad("closeByItself", "true or false");
    }
    if (auto it = doc.find("rewardLabel"); it != doc.end()) {
        if (it->is_string()) rewardLabel = it->get<std::string>();
        else Bad("rewardLabel", "text");
    }
    if (auto it = doc.find("rewardAmount"); it != doc.end()) {
        // The range is checked as long long before the value is narrowed to int, so a large number
        // is refused rather than cut down. 5.0 is refused too, as it is not stored as an integer.
        if (it->is_number_integer() && it->get<long long>() >= 0 && it->get<long long>() <= 1'000'000) rewardAmount = it->get<int>();
        else Bad("rewardAmount", "a whole number from 0 to 1000000");
    }
    return true;
}

} // namespace vz::sdk
