// The after-pause interstitial: when coming back to the app shows one, and the focus that
// comes back from the game's own ad.
#include "AdsFixture.h"

#include "game/ads/AdRequest.h"
#include "game/core/PlayerData.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

class FocusChecker : public AdsFixture {
protected:
    void StartWithChecker() {
        SceneSetup setup;
        setup.extraObjects = R"({"name": "Focus", "components": [{"type": "FocusGameChecker", "_timeOutOfGame": 30}]},)";
        StartAdsLoaded(setup);
    }
    // The app loses focus, the wall clock moves on `seconds`, the focus comes back.
    void AwayFor(double seconds) {
        runtime->SetFocus(false);
        Platform::WallClock().Shift(seconds);
        runtime->SetFocus(true);
    }
    static bool AfterPauseShown() {
        const auto ad = Sdk().ShowingAd();
        return ad && ad->placement == "after_pause";
    }
};

TEST_F(FocusChecker, ComingBackShowsTheAfterPauseAdOnlyAfterALongAbsenceFromRoomOneWithAdsOn) {
    struct Case {
        const char* name;
        int room;
        bool adsOff;
        bool focusAfterAds;
        double away;
        bool shown;
    };
    const Case cases[] = {
        {"long absence", 2, false, false, 31, true},
        {"exactly the time-out", 2, false, false, 30, false},
        {"short absence", 2, false, false, 5, false},
        {"room 1", 1, false, false, 100, true},
        {"room 0", 0, false, false, 100, false},
        {"ads off", 2, true, false, 100, false},
        {"back from the game's own ad", 2, false, true, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        StartWithChecker();
        PlayerData::SetCurrentRoom(c.room);
        GameConfiguration::SetAdsOff(c.adsOff);
        GameConfiguration::SetFocusAfterAds(c.focusAfterAds);
        // The first focus change of the run (a loss) is timed like any other.
        AwayFor(c.away);
        EXPECT_EQ(Sdk().ShowRequests(), c.shown ? 1 : 0);
        EXPECT_EQ(GameConfiguration::FocusAfterAds(), c.shown);   // shown: set; back from an ad: cleared
        EXPECT_EQ(recorder->Named("on_application_pause").size(), 1u);
        runtime->RunFrames(2);
        EXPECT_EQ(AfterPauseShown(), c.shown);
        TearDown();
    }
    SetUp();
}

// The ad the game shows takes the focus away and gives it back; that return shows no
// second ad, even though the ad was up longer than the time-out.
TEST_F(FocusChecker, TheFocusComingBackFromTheGamesOwnAdShowsNoSecondAd) {
    auto s = Sdk().Settings();
    s.watchTime = 40;
    Sdk().SetSettings(s);
    StartWithChecker();
    PlayerData::SetCurrentRoom(3);
    ASSERT_EQ(AdRequest::ShowInterstitial("before_victory"), AdRequest::Outcome::Shown);
    EXPECT_TRUE(GameConfiguration::FocusAfterAds());
    runtime->RunFrames(2);
    EXPECT_FALSE(runtime->HasFocus());
    RunUntilHidden();
    EXPECT_TRUE(runtime->HasFocus());
    EXPECT_EQ(Sdk().ShowRequests(), 1);
    EXPECT_FALSE(GameConfiguration::FocusAfterAds());
    EXPECT_FALSE(Sdk().ShowingAd());

    // A real absence afterwards does show one.
    AwayFor(45);
    EXPECT_EQ(Sdk().ShowRequests(), 2);
    runtime->RunFrames(2);
    EXPECT_TRUE(AfterPauseShown());
}

TEST_F(FocusChecker, NoReadyAdAfterAnAbsenceShowsNothingAndAsksForNoLoad) {
    Simulation::SetAdFill(false);
    StartWithChecker();
    PlayerData::SetCurrentRoom(2);
    const auto loads = LoadTimes("unit-after-pause").size();
    AwayFor(100);
    EXPECT_EQ(Sdk().ShowRequests(), 0);
    EXPECT_EQ(LoadTimes("unit-after-pause").size(), loads);
    EXPECT_FALSE(GameConfiguration::FocusAfterAds());
}

TEST_F(FocusChecker, TheFirstCheckerIsTheInstanceAndSurvivesSceneLoads) {
    StartWithChecker();
    FocusGameChecker* first = FocusGameChecker::Instance.Get();
    ASSERT_NE(first, nullptr);
    runtime->LoadScene("Ads");
    runtime->ApplyPendingLoad();
    runtime->Frame();
    EXPECT_EQ(FocusGameChecker::Instance.Get(), first);
    EXPECT_EQ(runtime->FindAll<FocusGameChecker>().size(), 1u);
}

} // namespace
} // namespace vz::test
