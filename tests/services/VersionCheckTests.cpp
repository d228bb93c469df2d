// The version check: the comparison, the remote configuration's answers, and where the
// start-up goes from there.
#include "game/services/AppVersionChecker.h"
#include "game/services/VersionNumber.h"
#include "engine/ui/Button.h"
#include "platform/Device.h"
#include "services/ServicesFixture.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using sdk::CloudRemoteConfig;
using sdk::StandInAnswer;

// Parts are compared from the left and the first pair that differs settles it. "1.9.9" against
// "2.0.0" needs an update because 1 < 2, whatever follows, and "10.0.0" against "9.9.9" needs none
// because the parts are compared as numbers; compared as text, "10" would sort before "9".
TEST(VersionRule, TheFirstDifferingPartDecides) {
    struct Case {
        const char* app;
        const char* minimum;
        bool update;
    };
    const Case cases[] = {
        {"1.0.0", "1.0.0", false}, {"1.0.0", "1.0.1", true},  {"2.0.0", "1.0.0", false}, {"1.2.0", "1.1.5", false},
        {"2.0.0", "1.1.5", false}, {"1.1.4", "1.1.5", true},  {"1.9.9", "2.0.0", true},  {"10.0.0", "9.9.9", false},
        // Versions that are not three integers: leading digits of the first three parts.
        {"1.0.0", "1.1", true},    {"1.2.0", "1.2", false},   {"1.0.0", "1.0.0.9", false}, {"1.0.0", "1.0.1-beta", true},
        {"1.0.0", "v2.0.0", false},
        // Garbage asks for nothing.
        {"1.0.0", "", false},      {"1.0.0", "latest", false}, {"1.0.0", "99999999999.0.0", false}, {"1.0.0", "...", false},
    };
    LogCapture log;
    // The pair is printed with a failure because the rows share one line of code, and EXPECT lets
    // the remaining rows run after a wrong one.
    for (const auto& c : cases) EXPECT_EQ(AppVersionChecker::UpdateRequired(c.app, c.minimum), c.update) << c.app << " vs " << c.minimum;
}

TEST(VersionRule, TextsThatAreNotThreeIntegersAreReadLenientlyAndSaidSo) {
    struct Case {
        const char* text;
        // No value means that nothing usable was read: no part starts with digits, or a number
        // does not fit an int. One oversized part spoils the whole text, while a part without
        // digits beside good ones counts as 0, so "x.2.3" gives 0.2.3.
        std::optional<std::array<int, 3>> parts;
        bool exact;
    };
    const Case cases[] = {
        {"1.2.3", std::array<int, 3>{1, 2, 3}, true},   {"1.2", std::array<int, 3>{1, 2, 0}, false},
        {"1.2.3.4", std::array<int, 3>{1, 2, 3}, false}, {"1.2b.3", std::array<int, 3>{1, 2, 3}, false},
        {"x.2.3", std::array<int, 3>{0, 2, 3}, false},  {"", std::nullopt, false},
        {"abc", std::nullopt, false},                   {"1.99999999999.0", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts as true so that the lenient rows pass just when Parse itself clears the flag.
        bool exact = true;
        auto v = VersionNumber::Parse(c.text, &exact);
        // An ASSERT, because the comparison further down dereferences both optionals.
        ASSERT_EQ(v.has_value(), c.parts.has_value());
        // Rows without a version stop here, so their `exact` column is not compared.
        if (!v) continue;
        EXPECT_EQ(v->parts, *c.parts);
        EXPECT_EQ(exact, c.exact);
    }
    // Created after the table so that it captures the messages of the two calls below. The first
    // fills the missing third part with 0, the second finds no digits at all.
    LogCapture log;
    AppVersionChecker::UpdateRequired("1.0.0", "1.2");
    EXPECT_TRUE(log.Contains("The minimum app version \"1.2\" is read as 1.2.0"));
    AppVersionChecker::UpdateRequired("1.0.0", "soon");
    EXPECT_TRUE(log.Contains("The minimum app version \"soon\" is not a version; no update is required"));
}

// Runs the version check in a scene of its own. Where the run ends tells the outcome: the active
// scene is still "Check" when the check holds the player back, and "Next" when it lets the
// start-up go on.
class VersionCheck : public ServicesFixture {
protected:
    // The check scene between a start scene and the next one, the connection as given.
    void Run(bool online, double seconds = 1) {
        // The simulated connection and the checker's static flag are separate states, and SetUp
        // leaves the flag false, so both are set before the scene starts.
        Simulation::SetOnline(online);
        InternetChecker::HasInternet = online;
        Bootstrapper::InitNecessary();
        content->AddScene("Next", R"({"objects": [{"name": "Thing"}]})");
        // The build order makes "Next" the scene that follows "Check".
        content->SetBuildList({"Check", "Next"});
        // The pop-up starts transparent and closed to input, so a test that finds it shown knows
        // that the check opened it.
        StartOn("Check", R"({"objects": [
            {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}], "children": [
                {"name": "Update", "components": [{"type": "RectTransform"},
                    {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": false, "interactable": false},
                    {"type": "CustomScreen", "_screenType": "POPUP"}],
                 "children": [{"name": "Button", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]}]}]},
            {"name": "Version", "components": [{"type": "AppVersionChecker", "_updatePopup": "/Canvas/Update"}]}]})");
        // Looked up before time runs on, because the check may load "Next" and the path would then
        // no longer lead to the pop-up.
        popup = runtime->FindByPath("Canvas/Update")->GetComponent<CustomScreen>();
        runtime->RunFor(seconds);
    }
    // Call this before Run, so that the file is there when the check reads it. The version is
    // pasted into the JSON unescaped and must not contain quotes.
    void RemoteMinimum(const std::string& version) {
        Platform::Files().WriteText(CloudRemoteConfig::FileName, R"({"minimum_app_version": ")" + version + R"("})");
    }
    std::string Scene() const { return runtime->ActiveScene().name; }
    Ref<CustomScreen> popup;
};

TEST_F(VersionCheck, TheRemoteMinimumDecidesBetweenThePopupAndTheNextScene) {
    struct Case {
        std::optional<std::string> remote;   // nothing: no remote value, the default 1.0.0
        bool update;
    };
    // The rows rely on an app version of at least 1.0.0 and below 1.0.1. "2.0" is read as 2.0.0
    // and asks for an update; "garbage" is no version and asks for none.
    const Case cases[] = {{std::nullopt, false}, {"1.0.0", false}, {"1.0.1", true}, {"0.9.0", false}, {"2.0", true}, {"garbage", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remote.value_or("(default)"));
        // SetUp runs once per test, so the loop rebuilds the fresh state by hand for each row. The
        // old runtime goes before the content it ran on is replaced.
        runtime.reset();
        sdk::StandIns::Reset();
        content = std::make_unique<Content>();
        // Removes the file of the row before, so that a row without a remote value really falls
        // back to the default.
        Platform::Files().Delete(CloudRemoteConfig::FileName);
        if (c.remote) RemoteMinimum(*c.remote);
        // Otherwise a message from an earlier row could satisfy the checks below.
        log.Clear();
        Run(true);
        EXPECT_EQ(Scene(), c.update ? "Check" : "Next");
        EXPECT_TRUE(log.Contains(std::string("UPDATE: ") + (c.update ? "True" : "False")));
        EXPECT_TRUE(log.Contains("REMOTE_CONFIG: " + c.remote.value_or("1.0.0")));
        EXPECT_TRUE(log.Contains("APP_VERSION: " + std::string(Platform::AppVersion())));
        if (c.update) {
            EXPECT_TRUE(popup->IsShown());
        }
    }
}

TEST_F(VersionCheck, TheStepsAreLoggedInOrder) {
    Run(true);
    std::vector<std::string> lines;
    for (const auto& l : log.Lines()) lines.push_back(l.text);
    // The matcher ignores order and extra lines; the order of some pairs is checked separately
    // below.
    EXPECT_THAT(lines, ::testing::IsSupersetOf({"CALLED START", "Called get data", "TASK STATUS: Completed", "TASK COMPLETED",
                                                "FETCH TASK STATUS: Completed", "STATUS: Success", "App Version: ",
                                                "REMOTE_CONFIG: 1.0.0", "UPDATE: False"}));
    // Gives the index of the first matching line, or the number of lines when there is none. A
    // missing right-hand text would therefore pass EXPECT_LT, which is why the presence of the
    // lines is checked first.
    auto at = [&](const std::string& text) { return std::find(lines.begin(), lines.end(), text) - lines.begin(); };
    EXPECT_LT(at("CALLED START"), at("Called get data"));
    EXPECT_LT(at("TASK COMPLETED"), at("FETCH TASK STATUS: Completed"));
    EXPECT_LT(at("App Version: "), at("REMOTE_CONFIG: 1.0.0"));
}

TEST_F(VersionCheck, TheUpdateButtonOpensTheStorePage) {
    RemoteMinimum("9.0.0");
    Run(true);
    ASSERT_TRUE(popup->IsShown());
    int opened = 0;
    std::string address;
    Device::SetOpener([&](const std::string& url) {
        ++opened;
        address = url;
    });
    ASSERT_TRUE(runtime->FindByPath("Canvas/Update/Button")->GetComponent<Button>()->Click());
    // The opener refers to local variables of this test, so it is removed before they go out of
    // scope.
    Device::SetOpener({});
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(address, "https://store.example.com/apps/vezer");
}

// The pop-up's button may outlive the check (a canvas that stays across scenes): it calls
// the checker once however often the pop-up was shown, and not once the checker is off.
TEST_F(VersionCheck, TheUpdateButtonListensOnceAndOnlyWhileTheCheckerIsOn) {
    RemoteMinimum("9.0.0");
    Run(true);
    auto* checker = runtime->FindFirst<AppVersionChecker>();
    checker->CheckVersion();   // shown a second time
    Button* button = runtime->FindByPath("Canvas/Update/Button")->GetComponent<Button>();
    int opened = 0;
    Device::SetOpener([&](const std::string&) { ++opened; });
    button->Click();
    EXPECT_EQ(opened, 1);
    checker->SetEnabled(false);
    button->Click();
    Device::SetOpener({});
    EXPECT_EQ(opened, 1);
    // Shows that the listener itself is gone, not merely that it ignores the click.
    EXPECT_EQ(button->OnClick().Count(), 0u);
}

TEST_F(VersionCheck, AStorePageThatIsNoWebAddressIsNotOpened) {
    // Replaces the settings from SetUp and has to come before Run, which starts the services and
    // the check.
    resources->Set("brimlo_settings", R"({"storePageAddress": "market://details?id=com.example.vezer"})");
    RemoteMinimum("9.0.0");
    Run(true);
    int opened = 0;
    Device::SetOpener([&](const std::string&) { ++opened; });
    runtime->FindFirst<AppVersionChecker>()->GoToStore();
    Device::SetOpener({});
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(log.Contains("refused an address with the scheme \"market\""));
}

TEST_F(VersionCheck, AnUnreadableRemoteConfigurationGoesOnOnlineAndWaitsOffline) {
    struct Case {
        const char* name;
        StandInAnswer defaults;
        StandInAnswer fetch;
        double seconds;   // long enough for the 10 s time-out where nothing answers
        const char* logged;
    };
    // Each row disturbs one step and leaves the other normal, so the logged text tells which step
    // ended the reading. A fetch that completes but is still pending counts as unreadable too.
    const Case cases[] = {
        {"the defaults fail", StandInAnswer::Fail, StandInAnswer::Normal, 1, "TASK NOT COMPLETED"},
        {"the defaults are cancelled", StandInAnswer::Cancel, StandInAnswer::Normal, 1, "TASK STATUS: Canceled"},
        {"the defaults never answer", StandInAnswer::Never, StandInAnswer::Normal, 11, "TASK STATUS: Faulted"},
        {"the fetch fails", StandInAnswer::Normal, StandInAnswer::Fail, 1, "STATUS: Failure"},
        {"the fetch never answers", StandInAnswer::Normal, StandInAnswer::Never, 11, "FETCH TASK STATUS: Faulted"},
        {"the fetch stays pending", StandInAnswer::Normal, StandInAnswer::Pending, 1, "STATUS: Pending"},
    };
    for (const auto& c : cases) {
        for (bool online : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (online ? ", online" : ", offline"));
            runtime.reset();
            sdk::StandIns::Reset();
            content = std::make_unique<Content>();
            log.Clear();
            CloudRemoteConfig::Instance().SetDefaultsAnswer(c.defaults);
            CloudRemoteConfig::Instance().SetFetchAnswer(c.fetch);
            Run(online, c.seconds);
            EXPECT_TRUE(log.Contains(c.logged));
            EXPECT_TRUE(log.Contains("The remote configuration could not be read"));
            EXPECT_EQ(Scene(), online ? "Next" : "Check");
            // Online the pop-up may be gone together with the "Check" scene, so it is examined
            // just while it still exists.
            if (auto* p = popup.Get()) {
                EXPECT_FALSE(p->IsShown());
            }
        }
    }
}

TEST_F(VersionCheck, OfflineTheCheckTriesAgainWhenTheConnectionIsBack) {
    Run(false);
    EXPECT_EQ(Scene(), "Check");
    EXPECT_TRUE(log.Contains("while offline; waiting for the connection"));
    // The simulated connection and the flag change before the event is raised, so that a listener
    // reacting to the event already finds the game online.
    Simulation::SetOnline(true);
    InternetChecker::HasInternet = true;
    InternetChecker::OnInternetConnectionChanged.Raise(InternetStatus::HAS_CONNECTION);
    runtime->RunFor(1);
    EXPECT_EQ(Scene(), "Next");
    // One call from the start and one from the returning connection: the event leads to a single
    // new attempt.
    EXPECT_EQ(log.Count("Called get data"), 2);
}

} // namespace
} // namespace vz::test
