// The service locator and the two settings files.
#include "game/services/AnalyticsService.h"
#include "game/services/IDialogBoxService.h"
#include "game/services/NetService.h"
#include "game/services/SettingsService.h"
#include "services/ServicesFixture.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

// Checks how services are found by interface name and how the two settings files become settings
// objects. The locator tests register services, then ask for them by interface, also after the
// locator has been replaced or shut down. The settings tests put file texts into in-memory
// resources and build a new SettingsService over them, so each service sees just the texts of its
// own case. Problems with a file are expected as log messages beside default values, not as
// failures.
class Locator : public ServicesFixture {};

TEST_F(Locator, TheFirstRegistrationUnderANameWinsAndUnknownNamesAnswerNone) {
    ServiceLocator::Initiailze();
    ServiceLocator& locator = *ServiceLocator::Instance();
    // Both objects are of the same type, so only comparing the pointers can tell which of the two
    // the locator returns.
    auto first = std::make_shared<AnalyticsService>();
    auto second = std::make_shared<AnalyticsService>();
    locator.Register<IAnalyticsService>(first);
    // The second registration is refused with a log message and does not replace the first, so
    // whoever registers earlier decides which object everyone gets.
    locator.Register<IAnalyticsService>(second);
    EXPECT_EQ(locator.Get<IAnalyticsService>(), first);
    EXPECT_TRUE(log.Contains("already registered as IAnalyticsService"));
    EXPECT_EQ(locator.Get<INetService>(), nullptr);

    // A new locator starts empty; without one, nothing is found.
    ServiceLocator::Initiailze();
    EXPECT_EQ(ServiceLocator::Lookup<IAnalyticsService>(), nullptr);
    ServiceLocator::Shutdown();
    EXPECT_EQ(ServiceLocator::Lookup<IAnalyticsService>(), nullptr);
}

TEST_F(Locator, TheNecessaryServicesAreRegisteredUnderTheirInterfaceNames) {
    // Only the necessary part of the start-up runs here, and these four interfaces must be found
    // after it. They are looked up by interface, so a service registered under its class name
    // instead would not be found.
    Bootstrapper::InitNecessary();
    EXPECT_NE(ServiceLocator::Lookup<ISettingsService>(), nullptr);
    EXPECT_NE(ServiceLocator::Lookup<IDialogBoxService>(), nullptr);
    EXPECT_NE(ServiceLocator::Lookup<INetService>(), nullptr);
    EXPECT_NE(ServiceLocator::Lookup<IAnalyticsService>(), nullptr);
}

class Settings : public ServicesFixture {};

TEST_F(Settings, FilesAreReadMemberByMemberAndBadOnesFallBackToTheDefaults) {
    struct Case {
        const char* name;
        std::optional<std::string> brimlo;      // nothing: the file is missing
        std::optional<std::string> appsFlyer;
        BrimloSettings wantBrimlo;
        AppsFlyerSettings wantAppsFlyer;
        std::vector<std::string> logged;
    };
    // The expected settings are filled by position, so the values follow the order of the struct
    // members. Changing that order means changing these rows as well. Empty braces stand for all
    // defaults.
    const Case cases[] = {
        {"complete files", R"({"firebaseUserId": "u-1", "firebaseUserIdSameAsAppsFlyer": true, "probeAddress": "http://p/",
                              "storePageAddress": "https://s/", "nativePluginPackage": "a.b."})",
         R"({"devKey": "k", "appID": "id", "appIDiOSDev": "d", "appIDiOSLive": "l", "UWPAppID": "w", "isDebug": true,
            "getConversionData": true})",
         {"u-1", true, "http://p/", "https://s/", "a.b.", "", ""}, {"k", "id", "d", "l", "w", true, true}, {}},
        {"missing members keep their defaults", R"({"firebaseUserIdSameAsAppsFlyer": true})", R"({"appID": "id"})",
         {"", true, "", "", "", "", ""}, {"", "id", "", "", "", false, false}, {}},
        {"missing files", std::nullopt, std::nullopt, {}, {},
         {"The settings file \"brimlo_settings\" is missing or unreadable; its settings keep their defaults",
          "The settings file \"appsflyer_settings\" is missing or unreadable; its settings keep their defaults"}},
        {"not JSON", "{\"firebaseUserId\": ", "[1, 2]", {}, {},
         {"The settings file \"brimlo_settings\" is not a JSON object", "The settings file \"appsflyer_settings\" is not a JSON object"}},
        {"members of the wrong kind", R"({"firebaseUserIdSameAsAppsFlyer": "yes", "firebaseUserId": "u"})",
         R"({"devKey": 42, "isDebug": 1})", {"u", false, "", "", "", "", ""}, {},
         {"\"firebaseUserIdSameAsAppsFlyer\" must be true or false", "\"devKey\" must be text", "\"isDebug\" must be true or false"}},
        {"unknown members", R"({"firebaseUserID": "typo"})", "{}", {}, {}, {"unknown member \"firebaseUserID\""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own resources, and an optional without a value leaves the file out,
        // which differs from a file that is there but cannot be parsed. The platform takes over
        // the object, replacing the one the fixture had set.
        auto res = std::make_unique<MemoryResources>();
        if (c.brimlo) res->Set("brimlo_settings", *c.brimlo);
        if (c.appsFlyer) res->Set("appsflyer_settings", *c.appsFlyer);
        Platform::SetResources(std::move(res));
        // Cleared before the service is built, so messages count for this case whether a file is
        // read on construction or on the first Get.
        log.Clear();
        SettingsService s;
        const BrimloSettings& b = s.GetBrimloSettings();
        const AppsFlyerSettings& a = s.GetAppsFlyerSettings();
        // Members are compared one by one, so a failure names the member. In the wrong-kind case
        // the flag falls back to false while the valid id "u" beside it is kept.
        EXPECT_EQ(b.firebaseUserId, c.wantBrimlo.firebaseUserId);
        EXPECT_EQ(b.firebaseUserIdSameAsAppsFlyer, c.wantBrimlo.firebaseUserIdSameAsAppsFlyer);
        EXPECT_EQ(b.probeAddress, c.wantBrimlo.probeAddress);
        EXPECT_EQ(b.storePageAddress, c.wantBrimlo.storePageAddress);
        EXPECT_EQ(b.nativePluginPackage, c.wantBrimlo.nativePluginPackage);
        EXPECT_EQ(a.devKey, c.wantAppsFlyer.devKey);
        EXPECT_EQ(a.appID, c.wantAppsFlyer.appID);
        EXPECT_EQ(a.appIDiOSDev, c.wantAppsFlyer.appIDiOSDev);
        EXPECT_EQ(a.appIDiOSLive, c.wantAppsFlyer.appIDiOSLive);
        EXPECT_EQ(a.UWPAppID, c.wantAppsFlyer.UWPAppID);
        EXPECT_EQ(a.isDebug, c.wantAppsFlyer.isDebug);
        EXPECT_EQ(a.getConversionData, c.wantAppsFlyer.getConversionData);
        for (const auto& text : c.logged) EXPECT_TRUE(log.Contains(text)) << text;
        // A case that lists no messages must be silent from Warning upwards; in the others the
        // listed texts are looked for.
        if (c.logged.empty()) {
            EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), 0);
        }
        // A value never reaches the log, whatever was wrong with its file.
        EXPECT_FALSE(log.Contains("42"));
    }
}

TEST_F(Settings, TheCloudUserIdFollowsTheAttributionIdOnlyWhenTheSettingsSaySo) {
    // Both values of the flag are tried with the same id in the file, so the flag alone makes the
    // difference.
    for (bool same : {false, true}) {
        SCOPED_TRACE(same);
        resources->Set("brimlo_settings", std::string(R"({"firebaseUserId": "from-file", "firebaseUserIdSameAsAppsFlyer": )") +
                                              (same ? "true" : "false") + "}");
        SettingsService s;
        // The call is made in both passes, but it takes effect only with the flag set: false keeps
        // "from-file", true gives "device-id".
        s.SetFirebaseUserID("device-id");
        EXPECT_EQ(s.GetBrimloSettings().firebaseUserId, same ? "device-id" : "from-file");
    }
}

} // namespace
} // namespace vz::test
