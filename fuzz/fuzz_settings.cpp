// The two settings files (SettingsService::LoadSettings from the resources "brimlo_settings"
// and "appsflyer_settings"); the input is given to both. Contract: reading never fails; a
// member takes the file's value exactly when the file is a JSON object holding it with the
// right kind (text or true/false), every other member keeps its default; what is logged
// does not depend on the attribution key (it is a secret).
#include "fuzz/FuzzCheck.h"
#include "game/services/AppsFlyerSettings.h"
#include "game/services/BrimloSettings.h"
#include "game/services/SettingsService.h"
#include "platform/Platform.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// What a member must read as: the file's value when it has the right kind, else `fallback`.
std::string ExpectedText(const nlohmann::json& doc, const char* key, const std::string& fallback) {
    if (!doc.is_object()) return fallback;
    auto it = doc.find(key);
    return it != doc.end() && it->is_string() ? it->get<std::string>() : fallback;
}

bool ExpectedFlag(const nlohmann::json& doc, const char* key, bool fallback) {
    if (!doc.is_object()) return fallback;
    auto it = doc.find(key);
    return it != doc.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

template <class T> T Load(std::string_view path, const std::string& text, std::vector<std::string>& logged) {
    auto resources = std::make_unique<vz::MemoryResources>();
    resources->Set(std::string(path), text);
    vz::Platform::SetResources(std::move(resources));
    vz::LogCapture log;
    T settings = SettingsService::LoadSettings<T>(path);
    for (const auto& line : log.Lines()) logged.push_back(line.text);
    return settings;
}

} // namespace

#define VZ_EXPECT_TEXT(settings, member)                                                                     \
    VZ_FUZZ_REQUIRE(settings.member == ExpectedText(doc, #member, decltype(settings){}.member), #member)
#define VZ_EXPECT_FLAG(settings, member)                                                                     \
    VZ_FUZZ_REQUIRE(settings.member == ExpectedFlag(doc, #member, decltype(settings){}.member), #member)

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vz::fuzz::QuietConsole();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> brimloLog, appsFlyerLog;
    const auto brimlo = Load<BrimloSettings>(SettingsService::BrimloSettingsPath, text, brimloLog);
    const auto appsFlyer = Load<AppsFlyerSettings>(SettingsService::AppsFlyerSettingsPath, text, appsFlyerLog);

    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    VZ_EXPECT_TEXT(brimlo, firebaseUserId);
    VZ_EXPECT_FLAG(brimlo, firebaseUserIdSameAsAppsFlyer);
    VZ_EXPECT_TEXT(brimlo, probeAddress);
    VZ_EXPECT_TEXT(brimlo, storePageAddress);
    VZ_EXPECT_TEXT(brimlo, nativePluginPackage);
    VZ_EXPECT_TEXT(brimlo, termsOfServiceAddress);
    VZ_EXPECT_TEXT(brimlo, privacyPolicyAddress);
    VZ_EXPECT_TEXT(appsFlyer, devKey);
    VZ_EXPECT_TEXT(appsFlyer, appID);
    VZ_EXPECT_TEXT(appsFlyer, appIDiOSDev);
    VZ_EXPECT_TEXT(appsFlyer, appIDiOSLive);
    VZ_EXPECT_TEXT(appsFlyer, UWPAppID);
    VZ_EXPECT_FLAG(appsFlyer, isDebug);
    VZ_EXPECT_FLAG(appsFlyer, getConversionData);

    // The same file with another key logs the same lines.
    if (doc.is_object() && doc.contains("devKey") && doc["devKey"].is_string()) {
        nlohmann::json other = doc;
        other["devKey"] = appsFlyer.devKey + "-another-key";
        std::vector<std::string> otherLog;
        Load<AppsFlyerSettings>(SettingsService::AppsFlyerSettingsPath, other.dump(), otherLog);
        VZ_FUZZ_REQUIRE(otherLog == appsFlyerLog, "what is logged depends on the attribution key");
    }
    return 0;
}
