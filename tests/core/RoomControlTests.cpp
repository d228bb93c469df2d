// The room control: pause by time scale and the connection.
#include "engine/time/Time.h"
#include "game/GameTypes.h"
#include "game/core/GameControl.h"
#include "game/core/GameControlManager.h"
#include "game/core/InGameEvents.h"
#include "game/services/InternetChecker.h"
#include "support/RuntimeFixture.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using Enumerations::GamePaused;

// Checks how pausing, the connection and scene changes act on the game control that the manager
// creates from a template. The fixture only registers content and listens for pause changes; each
// test starts the runtime, loads its scene and runs a frame, after which GameControl::Instance can
// be used. The pause event is static, so its handler is removed before teardown.
class RoomControl : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        RegisterGameTypes();
        GameControl::Instance = nullptr;
        InGameEvents::OnGamePauseChanged.Add<&RoomControl::OnPause>(this);
        content->AddTemplate("Control", R"({"name": "Control", "components": [{"type": "DefaultGameControl"}]})");
        content->AddScene("Room", R"({"objects": [{"name": "Manager", "components": [{"type": "GameControlManager",
            "_gameControls": [{"_gameMode": "REGULAR", "_gameControl": "Control", "keepAcrossScenes": true}]}]}]})");
        content->AddScene("Other", R"({"objects": []})");
        // This manager lists no controls at all, which leaves the default mode without an entry.
        content->AddScene("NoControl", R"({"objects": [{"name": "Manager", "components": [{"type": "GameControlManager"}]}]})");
    }
    void TearDown() override {
        InGameEvents::OnGamePauseChanged.Remove<&RoomControl::OnPause>(this);
        GameControl::Instance = nullptr;
        RuntimeFixture::TearDown();
    }
    void OnPause(GamePaused v) { raised.push_back(v); }
    // Keeps the raised values in order, so repeats and missing raises can both be seen.
    std::vector<GamePaused> raised;
};

TEST_F(RoomControl, PausingFreezesGameTimeAndTheConnectionOverridesIt) {
    Start();
    LoadNow("Room");
    runtime->Frame();
    ASSERT_TRUE(GameControl::Instance);
    GameControl& c = *GameControl::Instance;
    c.ChangeGamePauseState(GamePaused::YES);   // a tutorial text
    EXPECT_EQ(Time::Scale(), 0.f);
    // The game is already paused here, yet losing the connection raises YES again. That is the
    // second entry in the list checked below: the event does not mean that the state changed.
    InternetChecker::OnInternetConnectionChanged.Raise(InternetStatus::NO_CONNECTION);
    EXPECT_EQ(c.GamePaused(), GamePaused::YES);
    InternetChecker::OnInternetConnectionChanged.Raise(InternetStatus::NOT_DETERMINED);   // nothing
    InternetChecker::OnInternetConnectionChanged.Raise(InternetStatus::HAS_CONNECTION);
    // Regaining the connection resumes even though the tutorial text still shows.
    EXPECT_EQ(c.GamePaused(), GamePaused::NO);
    EXPECT_EQ(Time::Scale(), 1.f);
    EXPECT_THAT(raised, ::testing::ElementsAre(GamePaused::YES, GamePaused::YES, GamePaused::NO));
    // The setter changes the state without telling listeners, so the count stays at 3.
    // ChangeGamePauseState is the one that raises the event and sets the time scale.
    c.SetGamePaused(GamePaused::YES);   // sets, raises nothing
    EXPECT_EQ(raised.size(), 3u);
    // YES being 0 means that a value-initialised GamePaused reads as paused, and that a test for
    // non-zero would read it the wrong way round.
    EXPECT_EQ(static_cast<int>(GamePaused::YES), 0);
}

TEST_F(RoomControl, TheControlIsKeptAcrossScenesWhenTheEntrySaysSo) {
    Start();
    LoadNow("Room");
    runtime->Frame();
    // Taken before the load, this reference must still point to a live control after the Room
    // scene has gone.
    Ref<GameControl> control = GameControl::Instance;
    LoadNow("Other");
    EXPECT_TRUE(control);
    EXPECT_NE(runtime->FindByPath("Manager"), nullptr);   // the manager made itself persistent too
}

TEST_F(RoomControl, AModeWithoutAControlIsReported) {
    Start();
    LoadNow("NoControl");
    runtime->Frame();
    EXPECT_TRUE(log.Contains("Missing game control for game mode: REGULAR"));
    EXPECT_FALSE(GameControl::Instance);
}

} // namespace
} // namespace vz::test
