// The connectivity probe, the connection watcher and its pop-up, and the wait for the
// connection at start-up — against the simulated connection and a real HTTP server.
#include "game/services/InternetCheckLoadNextScene.h"
#include "engine/time/Time.h"
#include "game/services/NetService.h"
#include "game/services/SdkBridge.h"
#include "platform/sdk/SdkDispatcher.h"
#include "services/ServicesFixture.h"
#include "services/TinyHttpServer.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

// A persistent canvas with the no-connection pop-up (hidden), the watcher probing every second, and
// `extra` more root objects.
std::string CheckScene(const std::string& extra = "") {
    // The list of root objects is left open here and closed after `extra`. Text passed as `extra`
    // must therefore begin with a comma, as in `, {"name": "Wait", ...}`, or the scene is not
    // valid JSON.
    return R"({"objects": [
        {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"},
            {"type": "ServicesCanvas", "_noConnectionPopup": "/Canvas/NoConnection"}], "children": [
            {"name": "NoConnection", "components": [{"type": "RectTransform"},
                {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": false, "interactable": false},
                {"type": "CustomScreen", "_screenType": "POPUP"}]}]},
        {"name": "Checker", "components": [{"type": "InternetChecker", "_connectionCheckTimer": 1,
                                             "_connectionPopupCustomScreen": "/Canvas/NoConnection"}]})" +
           extra + "]}";
}

// Turns every status change into a journal entry such as net.HAS_CONNECTION, so that the tests can
// check both the number and the order of the changes. It also gives them the watcher's pop-up, a
// way to point the probe at a server, and a direct question to the net service.
class Connectivity : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // Subscribed before a test enters its scene, so that the event of the very first probe is
        // recorded too.
        InternetChecker::OnInternetConnectionChanged.Add<&Connectivity::OnChanged>();
    }
    static void OnChanged(InternetStatus s) { Journal::Add(std::string("net.") + std::string(EnumName(s))); }
    static std::vector<std::string> Changes() { return Journal::With("net."); }
    // Null while there is no watcher, so tests that enter a scene without one can still call it.
    CustomScreen* Popup() { return InternetChecker::Instance ? InternetChecker::Instance->ConnectionPopup() : nullptr; }
    void UseProbeAddress(const std::string& address) {
        // The address is pasted into the JSON as it stands, so it must not hold quotes or
        // backslashes. The settings have to be written before the services that read them are
        // started.
        resources->Set("brimlo_settings", R"({"probeAddress": ")" + address + R"("})");
    }
    // The answer of IsConnectedAsync(timeOut), frames run until it is there.
    std::optional<bool> AskConnected(float timeOut) {
        auto net = ServiceLocator::Lookup<INetService>();
        vz::Task<bool> t = net->IsConnectedAsync(timeOut);
        // An empty result means that the task did not end while frames were run, which is kept
        // apart from an answer of false.
        if (!RunUntil([&] { return t.IsDone(); })) return std::nullopt;
        return t.Result();
    }
};

TEST_F(Connectivity, EventsAndThePopupChangeOnlyWhenTheConnectionDoes) {
    Bootstrapper::InitNecessary();
    StartOn("Check", CheckScene());
    runtime->RunFor(3);
    // Probes run about every second, so several have succeeded by now; only the first one changed
    // the status and raised an event.
    EXPECT_THAT(Changes(), ::testing::ElementsAre("net.HAS_CONNECTION"));   // the first probe decides
    EXPECT_TRUE(InternetChecker::HasInternet);
    ASSERT_TRUE(Popup());
    EXPECT_FALSE(Popup()->IsShown());

    Simulation::SetOnline(false);
    // Long enough for more than one failed probe, which shows that repeated failures add no
    // further event.
    runtime->RunFor(3.5);
    EXPECT_THAT(Changes(), ::testing::ElementsAre("net.HAS_CONNECTION", "net.NO_CONNECTION"));
    EXPECT_FALSE(InternetChecker::HasInternet);
    EXPECT_TRUE(Popup()->IsShown());

    // Back online while the game is paused: the probes count real time and go on.
    Time::SetScale(0);
    Simulation::SetOnline(true);
    runtime->RunFor(1.5);
    EXPECT_THAT(Changes(), ::testing::ElementsAre("net.HAS_CONNECTION", "net.NO_CONNECTION", "net.HAS_CONNECTION"));
    EXPECT_FALSE(Popup()->IsShown());
    Time::SetScale(1);
}

TEST_F(Connectivity, AFirstFailingProbeRaisesNoConnectionAndProbesFollowAboutASecondApart) {
    Simulation::SetOnline(false);
    Bootstrapper::InitNecessary();
    StartOn("Check", CheckScene());
    runtime->RunFor(0.1);
    // A tenth of a second is well below the one-second timer, so the first probe is made on
    // entering the scene and not after a full interval.
    EXPECT_THAT(Changes(), ::testing::ElementsAre("net.NO_CONNECTION"));
    EXPECT_TRUE(Popup()->IsShown());
    EXPECT_TRUE(log.Contains("No internet connection: "));

    // Coming back is seen by the next probe, at most a second and a few frames later.
    runtime->RunFor(2);
    Simulation::SetOnline(true);
    // One interval of 1 s plus a tenth for the frames of the answer.
    runtime->RunFor(1.1);
    EXPECT_THAT(Changes(), ::testing::ElementsAre("net.NO_CONNECTION", "net.HAS_CONNECTION"));
}

TEST_F(Connectivity, TheWatcherSurvivesSceneLoadsAndASecondOneRemovesItself) {
    Bootstrapper::InitNecessary();
    content->AddScene("Next", R"({"objects": [{"name": "Thing"}]})");
    StartOn("Check", CheckScene());
    runtime->RunFor(0.5);
    // The plain pointer is kept only to compare identity after the scene loads; it tells the same
    // watcher from a new one.
    InternetChecker* first = InternetChecker::Instance.Get();
    ASSERT_TRUE(first);
    runtime->LoadScene("Next");
    runtime->RunFor(0.5);
    EXPECT_EQ(InternetChecker::Instance.Get(), first);
    // The start scene again: still one watcher, one event per change.
    runtime->LoadScene("Check");
    // The Check scene brings its own Checker again. Half a second gives the newcomer time to
    // remove itself before the watchers are counted.
    runtime->RunFor(0.5);
    EXPECT_EQ(InternetChecker::Instance.Get(), first);
    EXPECT_EQ(runtime->FindAll<InternetChecker>().size(), 1u);
    Simulation::SetOnline(false);
    runtime->RunFor(2);
    // Two seconds offline hold more than one probe, yet one entry is expected; a leftover second
    // watcher could add another.
    EXPECT_EQ(Journal::With("net.NO_CONNECTION").size(), 1u);
}

TEST_F(Connectivity, TheWaitingSceneMovesOnOnceEvenWhenTheConnectionFlaps) {
    Bootstrapper::InitNecessary();
    content->AddScene("After", R"({"objects": [{"name": "Thing"}]})");
    // The order of the build list decides which scene is the next one: After follows Check.
    content->SetBuildList({"Check", "After"});
    StartOn("Check", CheckScene(R"(, {"name": "Wait", "components": [{"type": "InternetCheckLoadNextScene"}]})"));
    int loads = 0;
    // The handler is a member function bound to this local object, so it has to be removed from
    // SceneLoaded before the test returns; otherwise the event would keep a pointer to a dead
    // object.
    struct Counter {
        int* n;
        void On(const SceneInfo&, SceneLoadMode) { ++*n; }
    } counter{&loads};
    runtime->SceneLoaded.Add<&Counter::On>(&counter);

    auto* wait = runtime->FindFirst<InternetCheckLoadNextScene>();
    ASSERT_TRUE(wait);
    // Two confirmations before the load applies still load once.
    InternetChecker::OnInternetConnectionChanged.Raise(InternetStatus::NO_CONNECTION);
    InternetChecker::OnInternetConnectionChanged.Raise(InternetStatus::HAS_CONNECTION);
    InternetChecker::OnInternetConnectionChanged.Raise(InternetStatus::NO_CONNECTION);
    InternetChecker::OnInternetConnectionChanged.Raise(InternetStatus::HAS_CONNECTION);
    // The requested load takes effect in a frame. All four events are raised before it, so both
    // confirmations meet the still waiting scene.
    runtime->Frame();
    runtime->SceneLoaded.Remove<&Counter::On>(&counter);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(runtime->ActiveScene().name, "After");
}

TEST_F(Connectivity, WhileOfflineTheStartUpWaitsAndGoesOnWhenTheConnectionReturns) {
    Simulation::SetOnline(false);
    Bootstrapper::InitNecessary();
    content->AddScene("After", R"({"objects": [{"name": "Thing"}]})");
    content->SetBuildList({"Check", "After"});
    StartOn("Check", CheckScene(R"(, {"name": "Wait", "components": [{"type": "InternetCheckLoadNextScene"}]})"));
    // Time for about five failed probes, none of which may move the start-up on.
    runtime->RunFor(5);
    EXPECT_EQ(runtime->ActiveScene().name, "Check");
    EXPECT_TRUE(Popup()->IsShown());
    Simulation::SetOnline(true);
    // The next probe is at most about 1 s away; the remaining 0.2 s are for its answer and the
    // scene load.
    runtime->RunFor(1.2);
    EXPECT_EQ(runtime->ActiveScene().name, "After");
    EXPECT_FALSE(Popup()->IsShown());   // the pop-up's canvas stays; the pop-up is hidden
}

TEST_F(Connectivity, IsConnectedAnswersTrueOnlyForAProbeThatSucceededInTime) {
    // One server per kind of answer: 204 is a success, 503 an error status, and the silent one
    // gives no answer at all.
    TinyHttpServer up(204), error(503), silent(204, TinyHttpServer::Mode::Silent);
    ASSERT_TRUE(up.Start());
    ASSERT_TRUE(error.Start());
    ASSERT_TRUE(silent.Start());
    TinyHttpServer gone;
    ASSERT_TRUE(gone.Start());
    // The address is taken while the server still runs, so that the case below uses a port that
    // was really in use a moment ago.
    const std::string goneAddress = gone.Address();
    gone.Stop();   // nothing listens there any more: refused at once

    struct Case {
        const char* name;
        std::string address;   // "" : the simulated connection
        bool online;
        bool want;
    };
    const Case cases[] = {
        {"simulated, online", "", true, true},
        {"simulated, offline", "", false, false},
        {"server answers", up.Address(), true, true},
        {"device offline: no request at all", up.Address(), false, false},
        {"server refuses at once", goneAddress, true, false},
        {"server answers with an error status", error.Address(), true, false},
        {"server never answers within the time-out", silent.Address(), true, false},
        {"not a web address", "ftp://127.0.0.1/", true, false},
    };
    // Each case gets a new runtime and content, and sets address and connection before
    // InitNecessary starts the services that use them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        runtime.reset();
        content = std::make_unique<Content>();
        UseProbeAddress(c.address);
        Simulation::SetOnline(c.online);
        Bootstrapper::InitNecessary();
        StartOn("Empty", R"({"objects": []})");
        // The server's request count runs on through all cases, so only the difference made by
        // this case says anything.
        const int before = up.Requests();
        // A short time-out for the server that never answers; the others answer at once.
        EXPECT_EQ(AskConnected(c.address == silent.Address() ? 0.3f : 1.f), std::optional<bool>(c.want));
        // Offline, the answer must come without a request. This matters for the case that has a
        // working server address but no connection.
        if (!c.online) {
            EXPECT_EQ(up.Requests(), before);
        }
    }
}

TEST_F(Connectivity, AgainstARealServerStoppingItIsALostConnection) {
    TinyHttpServer server;
    ASSERT_TRUE(server.Start());
    // Remembered so that the server can come back under the address the probe already uses.
    const std::uint16_t port = server.Port();
    UseProbeAddress(server.Address());
    Bootstrapper::InitNecessary();
    StartOn("Check", CheckScene());

    // Real requests take an unknown number of frames, so these steps wait for the journal to grow
    // instead of running a fixed time.
    ASSERT_TRUE(RunUntil([] { return Journal::With("net.").size() == 1; }));
    EXPECT_THAT(Changes(), ::testing::ElementsAre("net.HAS_CONNECTION"));
    EXPECT_GE(server.Requests(), 1);

    server.Stop();
    ASSERT_TRUE(RunUntil([] { return Journal::With("net.").size() == 2; }));
    EXPECT_THAT(Changes(), ::testing::ElementsAre("net.HAS_CONNECTION", "net.NO_CONNECTION"));
    EXPECT_TRUE(Popup()->IsShown());
    runtime->RunFor(3);   // still down: no new event
    EXPECT_EQ(Changes().size(), 2u);

    // Started again on the old port: the settings are not read anew here, so the probe address has
    // to stay valid.
    ASSERT_TRUE(server.Start(port));
    ASSERT_TRUE(RunUntil([] { return Journal::With("net.").size() == 3; }));
    EXPECT_EQ(Changes().back(), "net.HAS_CONNECTION");
    EXPECT_FALSE(Popup()->IsShown());
}

TEST_F(Connectivity, AProbeThatNeverEndsCountsAsFailedAfterItsTimeOut) {
    // Without a poster the stand-in's answer never arrives: the game's own time-out decides.
    StartOn("Empty", R"({"objects": []})");
    sdk::SdkDispatcher::SetPoster({});
    vz::Task<ProbeOutcome> probe = NetService::Probe(2.0);
    // Just short of the 2 s limit the probe must still be pending; the further 0.2 s bring the
    // total to 2.1 s, past the limit.
    runtime->RunFor(1.9);
    EXPECT_FALSE(probe.IsDone());
    runtime->RunFor(0.2);
    // The bridge is connected again before the first ASSERT, because a failing ASSERT leaves the
    // test at once and would skip this step.
    SdkBridge::Connect();
    ASSERT_TRUE(probe.IsCompleted());
    EXPECT_FALSE(probe.Result().ok);
    EXPECT_EQ(probe.Result().error, "no answer within 2 s");
}

TEST_F(Connectivity, EnteringTheWaitAgainWithTheConnectionConfirmedMovesOnAtOnce) {
    Bootstrapper::InitNecessary();
    content->AddScene("After", R"({"objects": [{"name": "Thing"}]})");
    content->AddScene("Wait", R"({"objects": [{"name": "Wait", "components": [{"type": "InternetCheckLoadNextScene"}]}]})");
    // Wait stands between the others, so the scene after it is After; that is the one the waiting
    // component has to load.
    content->SetBuildList({"Check", "Wait", "After"});
    StartOn("Check", CheckScene());
    // The first probe has to succeed while no waiting component exists, so that its event is
    // already past when the Wait scene is entered.
    runtime->RunFor(0.5);
    ASSERT_TRUE(InternetChecker::HasInternet);
    // No change of status comes any more, yet the wait does not hold the start-up.
    runtime->LoadScene("Wait");
    // Much shorter than the one-second probe interval, so the move comes from the status already
    // known and not from a new probe.
    runtime->RunFor(0.1);
    EXPECT_EQ(runtime->ActiveScene().name, "After");
}

} // namespace
} // namespace vz::test
