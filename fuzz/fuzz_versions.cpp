// Remote configuration values and version texts: the input is the remote_config.json the
// fetch reads (CloudRemoteConfig) and, line by line, up to three version texts
// (VersionNumber::Parse, AppVersionChecker::UpdateRequired). Contract: a fetch of a JSON
// object succeeds and every text, number or true/false member reads back (numbers and
// flags as their JSON text), anything else is ignored; a file that is not an object fails
// the fetch and the defaults stay. A version reads by its lenient rule (the leading digits
// of each of the first three dot-separated parts, missing parts 0; nothing without a digit
// there or when a part does not fit an int; exact only for three all-digit parts), its
// text reads back the same, and the comparison is a total order.
#include "fuzz/FuzzCheck.h"
#include "game/services/AppVersionChecker.h"
#include "game/services/VersionNumber.h"
#include "platform/Platform.h"
#include "platform/sdk/CloudRemoteConfig.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using vz::sdk::CloudRemoteConfig;

void CheckRemoteValues(const std::string& text) {
    vz::Platform::Files().WriteText(CloudRemoteConfig::FileName, text);
    CloudRemoteConfig& config = CloudRemoteConfig::Instance();
    config.Reset();
    config.SetDefaults({{std::string(AppVersionChecker::MinimumVersionKey), "1.0.0"}}, {});
    config.Fetch(0, {});
    config.Activate({});

    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        VZ_FUZZ_REQUIRE(config.LastFetchStatus() == vz::sdk::FetchStatus::Failure, "a file that is not an object fails");
        VZ_FUZZ_REQUIRE(config.GetString(AppVersionChecker::MinimumVersionKey) == "1.0.0", "the default stays");
        return;
    }
    VZ_FUZZ_REQUIRE(config.LastFetchStatus() == vz::sdk::FetchStatus::Success, "an object is fetched");
    for (const auto& [key, value] : doc.items()) {
        std::string expected;
        if (value.is_string()) expected = value.get<std::string>();
        else if (value.is_number() || value.is_boolean()) expected = value.dump();
        else if (key == AppVersionChecker::MinimumVersionKey) expected = "1.0.0";
        VZ_FUZZ_REQUIRE(config.GetString(key) == expected, key);
    }
    AppVersionChecker::UpdateRequired("1.0.0", config.GetString(AppVersionChecker::MinimumVersionKey));
}

// The documented rule, written out again.
std::optional<VersionNumber> ReadByTheRule(std::string_view text, bool& exact) {
    std::vector<std::string_view> parts;
    for (std::size_t pos = 0;;) {
        const std::size_t dot = text.find('.', pos);
        parts.push_back(text.substr(pos, dot == std::string_view::npos ? std::string_view::npos : dot - pos));
        if (dot == std::string_view::npos) break;
        pos = dot + 1;
    }
    VersionNumber v;
    bool anyDigit = false;
    exact = parts.size() == 3;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::size_t digits = 0;
        while (digits < parts[i].size() && parts[i][digits] >= '0' && parts[i][digits] <= '9') ++digits;
        exact = exact && digits > 0 && digits == parts[i].size();
        if (i >= 3 || digits == 0) continue;
        anyDigit = true;
        long long value = 0;
        for (std::size_t k = 0; k < digits; ++k) {
            value = value * 10 + (parts[i][k] - '0');
            if (value > INT_MAX) return std::nullopt;
        }
        v.parts[i] = static_cast<int>(value);
    }
    if (!anyDigit) return std::nullopt;
    return v;
}

void CheckVersion(std::string_view text) {
    bool exact = false;
    const auto v = VersionNumber::Parse(text, &exact);
    bool ruleExact = false;
    const auto rule = ReadByTheRule(text, ruleExact);
    VZ_FUZZ_REQUIRE(v.has_value() == rule.has_value(), std::string(text));
    if (!v) return;
    VZ_FUZZ_REQUIRE(v->parts == rule->parts, std::string(text));
    VZ_FUZZ_REQUIRE(exact == ruleExact, std::string(text));
    bool again = false;
    VZ_FUZZ_REQUIRE(VersionNumber::Parse(v->ToString(), &again) == v && again, v->ToString());
}

void CheckOrder(const std::vector<VersionNumber>& vs) {
    for (const auto& a : vs)
        for (const auto& b : vs) {
            const int relations = (a < b) + (a == b) + (a > b);
            VZ_FUZZ_REQUIRE(relations == 1, a.ToString() + " vs " + b.ToString());
            VZ_FUZZ_REQUIRE((a < b) == (b > a), a.ToString() + " vs " + b.ToString());
            VZ_FUZZ_REQUIRE((a == b) == (a.parts == b.parts), a.ToString() + " vs " + b.ToString());
            VZ_FUZZ_REQUIRE(AppVersionChecker::UpdateRequired(a.ToString(), b.ToString()) == (b > a),
                            a.ToString() + " needs " + b.ToString());
            for (const auto& c : vs)
                if (a <= b && b <= c) VZ_FUZZ_REQUIRE(a <= c, a.ToString() + " ≤ " + b.ToString() + " ≤ " + c.ToString());
        }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vz::fuzz::QuietConsole();
    vz::Platform::UseMemoryStandIns();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckRemoteValues(text);

    std::vector<VersionNumber> versions;
    std::size_t pos = 0;
    for (int i = 0; i < 3 && pos <= text.size(); ++i) {
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        const std::string_view line = std::string_view(text).substr(pos, end - pos);
        CheckVersion(line);
        if (auto v = VersionNumber::Parse(line)) versions.push_back(*v);
        // The app's own version against this one, whatever either reads as.
        AppVersionChecker::UpdateRequired(line, vz::Platform::AppVersion());
        pos = end + 1;
    }
    CheckOrder(versions);
    return 0;
}
