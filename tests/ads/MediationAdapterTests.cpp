// The mediation adapter and its callback listener: loads only after the SDK has started,
// in list order; the readiness worker; the reward path; the static events; the app focus
// a full-screen ad takes; the key.
#include "AdsFixture.h"

#include "engine/async/BackgroundPoller.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace vz::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs the mediation adapter against the simulated SDK in a live runtime. A test first sets up the
// scene and the SDK's settings, starts the ads, then moves simulated time on by seconds or frames
// and compares what the SDK was asked for with what the service, the journal and the log show. The
// listener's events are static and outlive a test, while the probes hooked to them are locals, so
// a probe has to be removed with the same method and object it was added with. Tests that involve
// the worker also need real time, because it runs on its own thread.
class MediationAdapter : public AdsFixture {
protected:
    // Frames (with a little wall time each) until `done` holds; false when it never did.
    bool FramesUntil(const std::function<bool()>& done, int maxFrames = 2000) {
        // The limit turns a hang into a failure: 2000 rounds of at least 1 ms give the worker two
        // seconds or more. The frames are needed as well as the sleep, since continuations are
        // delivered on the main thread.
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            runtime->Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The last frame may have been the one that made it true, so it is asked once more.
        return done();
    }
};

TEST_F(MediationAdapter, ThreePlacementsLoadInListOrderOnceTheSdkHasStartedAndNoneBefore) {
    SceneSetup setup;
    // These are asset names. The same placement goes by "double_gold" at the service and by
    // "unit-double-gold" at the SDK.
    setup.ads = R"(["Wheel", "BeforeVictory", "DoubleGold"])";   // rewarded, interstitial, rewarded
    // A copy is changed in one field and handed back before the ads start, so the other settings
    // keep their values.
    auto s = Sdk().Settings();
    s.startDelay = 1;
    Sdk().SetSettings(s);
    StartAds(setup);
    // The start is due at 1 s: 0.9 s stops just short of it, and the 0.2 s further down goes past
    // it to 1.1 s.
    runtime->RunFor(0.9);
    EXPECT_THAT(Sdk().LoadRequests(), IsEmpty());
    EXPECT_FALSE(Network()->IsInitialized());
    EXPECT_FALSE(service->IsAdAvailable("double_gold"));

    runtime->RunFor(0.2);
    ASSERT_TRUE(Network()->IsInitialized());
    const auto& loads = Sdk().LoadRequests();
    // An assertion, not an expectation, because the lines below index three entries.
    ASSERT_EQ(loads.size(), 3u);
    EXPECT_EQ(loads[0].adUnitId, "unit-wheel");
    EXPECT_EQ(loads[0].format, sdk::AdFormat::Rewarded);
    EXPECT_EQ(loads[1].adUnitId, "unit-before-victory");
    EXPECT_EQ(loads[1].format, sdk::AdFormat::Interstitial);
    EXPECT_EQ(loads[2].adUnitId, "unit-double-gold");
    EXPECT_EQ(loads[2].format, sdk::AdFormat::Rewarded);
    // All in the frame of the start report, not whenever the worker next looks.
    EXPECT_EQ(loads[0].time, loads[2].time);
    EXPECT_FALSE(Network()->IsWaiting());

    // At 1.7 s the loads asked for at the start report have had time to finish.
    runtime->RunFor(0.6);
    EXPECT_TRUE(service->IsAdAvailable("double_gold"));
    EXPECT_TRUE(service->IsAdAvailable("before_victory"));
    EXPECT_EQ(Sdk().LoadRequests().size(), 3u);   // once each
}

// The worker reads only the atomic flag; it goes on while the SDK never reports, and the
// game's shutdown stops and joins it.
TEST_F(MediationAdapter, WhileTheSdkNeverStartsNothingLoadsAndShutdownEndsTheWorker) {
    auto s = Sdk().Settings();
    // A million simulated seconds is more than eleven days, far beyond the five that this test
    // runs.
    s.startDelay = 1e6;
    Sdk().SetSettings(s);
    StartAds();
    // Simulated seconds cost the worker almost no real time; the short sleeps let its thread
    // actually run between them.
    for (int i = 0; i < 5; ++i) {
        runtime->RunFor(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_THAT(Sdk().LoadRequests(), IsEmpty());
    EXPECT_FALSE(service->IsAdAvailable("before_victory"));
    EXPECT_TRUE(Network()->IsWaiting());
    runtime.reset();   // returns: the worker has been stopped and joined
    // Reaching this line is the result: a worker that did not stop would leave the reset above
    // waiting in its join.
    SUCCEED();
}

TEST_F(MediationAdapter, WaitUntilChecksOnTheWorkerAtOnceAndContinuesOnTheMainThread) {
    StartAds();
    MaxSDK* network = Network();
    // Both are touched by the worker and by this thread at the same time, hence atomics.
    std::atomic<int> checks{0};
    std::atomic<bool> flag{false};
    std::thread::id checkedOn;
    // Guards checkedOn, which the worker goes on writing while the test reads it. The
    // continuation's two variables have no lock because it is expected on this same thread.
    std::mutex m;
    const auto mainThread = std::this_thread::get_id();
    std::thread::id continuedOn;
    bool continued = false;
    network->WaitUntil(
                [&] {
                    {
                        std::lock_guard lock(m);
                        checkedOn = std::this_thread::get_id();
                    }
                    // Counted after checkedOn is written, so a count of one or more means that the
                    // id has been set.
                    ++checks;
                    return flag.load();
                },
                5)
        .Then([&](const Task<void>& t) {
            continued = t.IsCompleted();
            continuedOn = std::this_thread::get_id();
        });
    // Two checks show that a false answer leads to another look and does not end the wait.
    ASSERT_TRUE(FramesUntil([&] { return checks.load() >= 2; }));
    {
        std::lock_guard lock(m);
        EXPECT_NE(checkedOn, mainThread);
    }
    EXPECT_FALSE(continued);
    // The next check on the worker returns true; the continuation then needs a frame to reach the
    // main thread, which is why frames are run again.
    flag = true;
    ASSERT_TRUE(FramesUntil([&] { return continued; }));
    EXPECT_EQ(continuedOn, mainThread);
}

TEST_F(MediationAdapter, AnAdShownBeforeTheStartFailsToDisplayAndTheReportEndsTheWorker) {
    StartAds();
    EXPECT_TRUE(Network()->IsWaiting());
    // No report has come yet, so nothing can be loaded. The request must not be kept and shown
    // later either: no ad is up 0.2 s on.
    service->DisplayAd("before_victory");
    runtime->RunFor(0.2);
    EXPECT_FALSE(Sdk().ShowingAd());
    // 0.7 s in total, enough for the start report under the fixture's own settings.
    runtime->RunFor(0.5);
    EXPECT_TRUE(Network()->IsInitialized());
    EXPECT_FALSE(Network()->IsWaiting());
}

TEST_F(MediationAdapter, TheRewardIsGrantedBeforeTheRewardEventReachesTheGame) {
    StartAdsLoaded();
    struct Probe {
        void OnReward(const std::string& id, const sdk::AdReward& r, const sdk::AdInfo&) {
            Journal::Add("event " + id + " " + r.label + " " + std::to_string(r.amount));
        }
    } probe;
    // The giver and this probe write to the same journal, so the order of its entries is the order
    // of the calls.
    MaxCallbackListener::OnRewardedAdRewardReceived.Add<&Probe::OnReward>(&probe);
    service->DisplayAd("double_gold");
    RunUntilHidden();
    MaxCallbackListener::OnRewardedAdRewardReceived.Remove<&Probe::OnReward>(&probe);
    EXPECT_THAT(Journal::Entries(), ElementsAre("reward Giver", "event unit-double-gold reward 1"));
}

// The reward goes to the placement displayed last whatever ad unit the SDK names, once per
// display; a last placement that is an interstitial grants nothing.
TEST_F(MediationAdapter, RewardsFollowTheLastDisplayedPlacementOncePerDisplay) {
    // The listener's callbacks are called by hand here, mixed with those of the simulated SDK, to
    // produce sequences that a normal display does not.
    StartAdsLoaded();
    MaxCallbackListener* listener = Network()->Listener();
    const sdk::AdReward reward{"reward", 1};
    const sdk::AdInfo rewardedInfo{"unit-wheel", sdk::AdFormat::Rewarded, "LocalHouse", "double_gold", 0.01};

    service->DisplayAd("double_gold");
    runtime->RunFrames(2);   // displayed: one reward is owed
    ASSERT_TRUE(listener->RewardOwed());
    // No placement has this unit, yet "double_gold" gets its reward: the last displayed placement
    // decides, not the id passed in.
    listener->OnRewardedAdReceviedRewardedEvent("some-other-unit", reward, rewardedInfo);
    listener->OnRewardedAdReceviedRewardedEvent("some-other-unit", reward, rewardedInfo);   // the SDK says it twice
    EXPECT_THAT(Journal::Entries(), ElementsAre("reward Giver"));
    EXPECT_TRUE(log.Contains("A second reward for one display of some-other-unit was ignored"));
    RunUntilHidden();   // the SDK's own reward comes after ours: also ignored
    EXPECT_THAT(Journal::Entries(), ElementsAre("reward Giver"));

    // An interstitial shown last: a rewarded display owes a reward, but no rewarded placement is the last one.
    service->DisplayAd("before_victory");
    runtime->RunFrames(2);   // its display has started
    // A rewarded display reported by hand makes a reward owed while "before_victory" stays the
    // last placement. Without it the next call could be turned down merely because nothing was
    // owed, and the placement's type would go untested.
    listener->OnAdDisplayedEvent("unit-wheel", rewardedInfo);
    listener->OnRewardedAdReceviedRewardedEvent("unit-wheel", reward, rewardedInfo);
    EXPECT_THAT(Journal::Entries(), ElementsAre("reward Giver"));
}

TEST_F(MediationAdapter, ClickedRaisesOnAdClickedForBothFormatsAndRevenuePaidOnlyForRewarded) {
    StartAdsLoaded();
    struct Probe {
        void OnClicked(const std::string& id, const sdk::AdInfo&) { Journal::Add("clicked " + id); }
        void OnRevenue(const std::string& id, const sdk::AdInfo&) { Journal::Add("revenue " + id); }
    } probe;
    MaxCallbackListener::OnAdClicked.Add<&Probe::OnClicked>(&probe);
    MaxCallbackListener::OnRewardedAdRevenuePaid.Add<&Probe::OnRevenue>(&probe);
    // One interstitial, then one rewarded ad: both must give a click, only the second a revenue
    // entry.
    for (const char* placement : {"before_victory", "spining_wheel"}) {
        service->DisplayAd(placement);
        runtime->RunFrames(2);
        // A click needs an ad on the screen, so it comes after the two frames that start the
        // display and before the ad is hidden.
        EXPECT_TRUE(Sdk().Click());
        RunUntilHidden();
    }
    MaxCallbackListener::OnAdClicked.Remove<&Probe::OnClicked>(&probe);
    MaxCallbackListener::OnRewardedAdRevenuePaid.Remove<&Probe::OnRevenue>(&probe);
    EXPECT_THAT(Journal::With("clicked"), ElementsAre("clicked unit-before-victory", "clicked unit-wheel"));
    EXPECT_THAT(Journal::With("revenue"), ElementsAre("revenue unit-wheel"));
}

TEST_F(MediationAdapter, EveryCallbackIsRaisedAgainAsTheListenersStaticEvent) {
    StartAds();
    std::vector<std::string> seen;
    struct Probe {
        std::vector<std::string>* seen;
        void Loaded(const std::string& id, const sdk::AdInfo&) { seen->push_back("loaded " + id); }
        void LoadFailed(const std::string& id, const sdk::AdErrorInfo& e) { seen->push_back("load failed " + id + " " + std::to_string(e.code)); }
        void Displayed(const std::string& id, const sdk::AdInfo& i) { seen->push_back("displayed " + id + " " + i.placement); }
        void Hidden(const std::string& id, const sdk::AdInfo&) { seen->push_back("hidden " + id); }
        void DisplayFailed(const std::string& id, const sdk::AdErrorInfo&, const sdk::AdInfo&) { seen->push_back("display failed " + id); }
    } probe{&seen};
    MaxCallbackListener::OnAdLoaded.Add<&Probe::Loaded>(&probe);
    MaxCallbackListener::OnAdLoadFailed.Add<&Probe::LoadFailed>(&probe);
    MaxCallbackListener::OnAdDisplayed.Add<&Probe::Displayed>(&probe);
    MaxCallbackListener::OnAdHidden.Add<&Probe::Hidden>(&probe);
    MaxCallbackListener::OnAdFailedToDisplay.Add<&Probe::DisplayFailed>(&probe);
    // Set before the SDK has started, so the first load of each placement is the one that fails.
    Simulation::SetAdFill(false);
    runtime->RunFor(1.1);              // started, every load fails
    service->DisplayAd("try_again");   // nothing loaded
    Simulation::SetAdFill(true);
    // The failure came before 1.1 s, so the retry is due before 3.1 s; running to 3.6 s leaves it
    // at least half a second to load.
    runtime->RunFor(2.5);              // the retry 2 s after the failure loads one
    service->DisplayAd("try_again");
    RunUntilHidden();
    MaxCallbackListener::OnAdLoaded.Remove<&Probe::Loaded>(&probe);
    MaxCallbackListener::OnAdLoadFailed.Remove<&Probe::LoadFailed>(&probe);
    MaxCallbackListener::OnAdDisplayed.Remove<&Probe::Displayed>(&probe);
    MaxCallbackListener::OnAdHidden.Remove<&Probe::Hidden>(&probe);
    MaxCallbackListener::OnAdFailedToDisplay.Remove<&Probe::DisplayFailed>(&probe);
    std::vector<std::string> forTryAgain;
    // The other placements load and fail in between; only the order within this one unit is
    // checked.
    for (const auto& s : seen)
        if (s.find("unit-try-again") != std::string::npos) forTryAgain.push_back(s);
    EXPECT_THAT(forTryAgain, ElementsAre("load failed unit-try-again 204", "display failed unit-try-again", "loaded unit-try-again",
                                         "displayed unit-try-again try_again", "hidden unit-try-again"));
}

// As on a phone, the ad's window takes the focus from the game and gives it back.
TEST_F(MediationAdapter, AFullScreenAdTakesTheAppsFocusUntilItIsHidden) {
    StartAdsLoaded();
    std::vector<std::string> order;
    struct Probe {
        std::vector<std::string>* order;
        void Displayed(const std::string&, const sdk::AdInfo&) { order->push_back("displayed"); }
        void Hidden(const std::string&, const sdk::AdInfo&) { order->push_back("hidden"); }
    } probe{&order};
    MaxCallbackListener::OnAdDisplayed.Add<&Probe::Displayed>(&probe);
    MaxCallbackListener::OnAdHidden.Add<&Probe::Hidden>(&probe);
    // Without focus to begin with, finding it gone later would prove nothing.
    ASSERT_TRUE(runtime->HasFocus());
    service->DisplayAd("before_victory");
    runtime->RunFrames(2);
    EXPECT_FALSE(runtime->HasFocus());
    EXPECT_TRUE(Sdk().ShowingAd());
    // Still without focus well into the display: hiding the ad gives it back, not the passing of
    // time.
    runtime->RunFor(2.5);
    EXPECT_FALSE(runtime->HasFocus());
    RunUntilHidden();
    EXPECT_TRUE(runtime->HasFocus());
    MaxCallbackListener::OnAdDisplayed.Remove<&Probe::Displayed>(&probe);
    MaxCallbackListener::OnAdHidden.Remove<&Probe::Hidden>(&probe);
    EXPECT_THAT(order, ElementsAre("displayed", "hidden"));
}

TEST_F(MediationAdapter, TheSdkKeyIsHandedOverButNeverLoggedNorRecorded) {
    // Recording begins before the ads start, so the start call, the one that concerns the key, is
    // in the transcript.
    RecordTranscript();
    StartAdsLoaded();
    service->DisplayAd("double_gold");
    RunUntilHidden();
    // Shows that the key did arrive; otherwise the searches below would pass for a key that was
    // never handed over.
    EXPECT_TRUE(Sdk().HasSdkKey());
    // An empty transcript would let the loop pass without checking a line.
    ASSERT_FALSE(transcript.empty());
    bool sawStart = false;
    for (const auto& line : transcript) {
        EXPECT_EQ(line.find(kSecretKey), std::string::npos) << line;
        sawStart = sawStart || line.find(R"("call":"start")") != std::string::npos;
    }
    EXPECT_TRUE(sawStart);
    for (const auto& l : log.Lines()) EXPECT_EQ(l.text.find(kSecretKey), std::string::npos) << l.text;
}

} // namespace
} // namespace vz::test
