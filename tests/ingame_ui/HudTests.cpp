// The heads-up display: the room text, one star per life switched off from the last to the
// first, the star effect, the retry and home buttons with their timings, analytics and the
// random back-home interstitial, the settings pop-up and the cheat buttons.
#include "game/core/GameConfiguration.h"
#include "game/ingame_ui/GameHUDButtonControl.h"
#include "game/ingame_ui/PopUpManagerInGame.h"
#include "game/player/CoinManager.h"
#include "support/InGameUiFixture.h"
#include "traps/TrapFixture.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The HUD over a small run of rooms. OnLoaded is public because the tests are derived classes that
// bind it as &HeadsUp::OnLoaded, which C++ does not allow for a protected member.
class HeadsUp : public InGameUiFixture {
public:
    // Writes the stars down inside the load event itself, one character a star, so a test can
    // check what they showed at that moment and not some frames later.
    void OnLoaded(const SceneInfo& scene, SceneLoadMode) {
        std::string stars;
        for (bool on : Stars()) stars += on ? "*" : ".";
        Journal::Add("loaded " + scene.name + " with stars " + stars);
    }

protected:
    // Enters R1 with R2 to follow, and adds the two scenes that some tests leave for. The journal
    // is cleared last, so entries made while entering do not count. Stored player data that the
    // HUD shows on entry has to be set before this call.
    void EnterRoom(int stars = 3) {
        Heroine();
        Room("R1", {.points = StraightPath(8)});
        Room("R2", {.points = StraightPath(8)});
        content->AddScene("MenuScene", R"({"objects": [{"name": "Menu"}]})");
        content->AddScene("Jungle01", R"({"objects": []})");
        Interface({.stars = stars}, {{{"R1", "R2"}}});
        EnterUi();
        Journal::Clear();
    }
    std::vector<SceneObject*> StarEffects() { return runtime->FindByPath("EffectCamera/3DCanvas")->Children(); }
    // A seed whose next draw in [1, 3) is `draw`.
    static std::uint64_t SeedDrawing(int draw) {
        // Tries seeds from 1 upwards until the first draw fits. The search uses up that draw, so
        // the caller has to seed again with the result just before the code under test draws.
        for (std::uint64_t s = 1;; ++s) {
            Random::Seed(s);
            if (Random::Range(1, 3) == draw) return s;
        }
    }
};

TEST_F(HeadsUp, TwoHitsWithThreeLivesLeaveTheFirstStarAndEachPlaysTheEffectOnItsStar) {
    EnterRoom();
    EXPECT_THAT(Stars(), ElementsAre(true, true, true));
    Hit();
    runtime->Frame();
    Hit();
    runtime->Frame();
    EXPECT_THAT(Stars(), ElementsAre(true, false, false));
    const auto effects = StarEffects();
    ASSERT_EQ(effects.size(), 2u);
    // Stars go out from the end: effect 0 belongs to Star2 and effect 1 to Star1. Only x and y are
    // compared with the star, as the effect's depth is its own local 0.
    for (int i = 0; i < 2; ++i) {
        const Vec3 star = runtime->FindByPath(fmt::format("InGameCanvas/HUD/Star{}", 2 - i))->Position();
        EXPECT_NEAR(effects[static_cast<std::size_t>(i)]->Position().x, star.x, 1e-3f);
        EXPECT_NEAR(effects[static_cast<std::size_t>(i)]->Position().y, star.y, 1e-3f);
        EXPECT_EQ(effects[static_cast<std::size_t>(i)]->LocalPosition().z, 0.f);
    }
}

TEST_F(HeadsUp, RetryWaitsForItsPressFadesAndReloadsTheSceneWithEveryStarOn) {
    EnterRoom();
    Hit();
    Hit();
    runtime->Frame();
    // Bound after entering, so only the reload is noted, and removed at the end because the event
    // holds a pointer to this test.
    runtime->SceneLoaded.Add<&HeadsUp::OnLoaded>(this);
    Click("InGameCanvas/HUD/Retry");
    Button& retry = *runtime->FindByPath("InGameCanvas/HUD/Retry")->GetComponent<Button>();
    EXPECT_FALSE(retry.Interactable());
    // The two waits bracket the delay after the press: nothing is reported by 0.16 s, and by 0.22
    // s the report is out and the fade is running.
    Seconds(0.16);
    EXPECT_THAT(Journal::With("analytics"), IsEmpty());
    Seconds(0.06);
    EXPECT_THAT(Journal::With("analytics"), ElementsAre("analytics retry_in_hud"));
    EXPECT_TRUE(FadePanel::Instance->IsFading());
    ASSERT_TRUE(RunUntil([] { return !Journal::With("loaded").empty(); }, 1.0));
    EXPECT_THAT(Journal::With("loaded"), ElementsAre("loaded R1 with stars ***"));
    // One life was left after the two hits, so 3 shows that the reload restores the lives along
    // with the stars.
    EXPECT_EQ(Parameters().CurrentHp(), 3);
    Seconds(0.04);
    EXPECT_TRUE(retry.Interactable());   // 0.5 s after the retry's steps began, as the fade's steps run
    runtime->SceneLoaded.Remove<&HeadsUp::OnLoaded>(this);
}

// A spike of damage 1, 2 or 3 stepped on with three lives: the lives go down by the
// damage, and the one hit switches off exactly one star, the last, whatever its damage.
TEST_F(HeadsUp, AHitSwitchesOffOneStarWhateverTheTrapsDamage) {
    struct Case {
        int damage, lives;
        bool dies;
    };
    for (const Case c : {Case{1, 2, false}, Case{2, 1, false}, Case{3, 0, true}}) {
        SCOPED_TRACE(c.damage);
        // Each case needs full lives and its own spike, so the fixture is rebuilt inside the loop.
        // The calls stay paired: this TearDown ends the previous SetUp, and the test framework
        // ends the last one.
        TearDown();
        SetUp();
        content->AddAssets("assets/traps.json", TrapControllers());
        Heroine();
        Room("R1", {.points = StraightPath(8),
                    .extra = {SpikeJson("Spike", Vec3(0, 0, 3), fmt::format(R"(, "_damage": {}, "_spikePosition": "DOWN", "_stayDuration": 30)",
                                                                            c.damage))}});
        Interface({.stars = 3}, {{{"R1"}}});
        EnterUi();
        Journal::Clear();
        Her().SetPosition(Vec3(0, 0, 3));   // onto the spike
        Frames(3);
        EXPECT_EQ(Parameters().CurrentHp(), c.lives);
        // The noted hit reads 3 for every damage, which is the number of lives before the hit and
        // not the 2, 1 or 0 left. The star follows from it: 3 lives name the last star, at index
        // 2.
        EXPECT_THAT(Journal::With("hit"), ElementsAre("hit 3"));
        EXPECT_THAT(Stars(), ElementsAre(true, true, false));
        EXPECT_EQ(StarEffects().size(), 1u);
        EXPECT_EQ(Journal::With("die").size(), c.dies ? 1u : 0u);
    }
}

// More lives than stars, or a hit at no lives left, names no star: one warning, no star
// and no effect.
class HudStarOutsideTheList : public HeadsUp, public ::testing::WithParamInterface<int> {};

// Raises the event directly with a number of lives that real play with three stars would not give.
// It is raised twice so that the single warning also proves that the repeat stays silent.
TEST_P(HudStarOutsideTheList, IsIgnoredWithOneWarning) {
    EnterRoom(3);
    InGameEvents::OnPlayerTakeDamage(GetParam());
    InGameEvents::OnPlayerTakeDamage(GetParam());
    runtime->Frame();
    EXPECT_THAT(Stars(), ElementsAre(true, true, true));
    EXPECT_THAT(StarEffects(), IsEmpty());
    int warnings = 0;
    for (const auto& line : log.Lines()) warnings += line.text.find("no star for") != std::string::npos ? 1 : 0;
    EXPECT_EQ(warnings, 1);
}

// A hit at n lives names the star at index n - 1, so these give 4, 3, -1 and -3, all outside the
// indices 0 to 2.
INSTANTIATE_TEST_SUITE_P(Lives, HudStarOutsideTheList, ::testing::Values(5, 4, 0, -2));

// The display shows the room's coins as the coin manager counts them, told while it is on.
TEST_F(HeadsUp, TheCoinTextFollowsTheRoomsCountWhileTheDisplayIsOn) {
    EnterRoom();
    auto* coins = runtime->CreateObject("Coins")->AddComponent<CoinManager>();
    const Text& text = *runtime->FindByPath("InGameCanvas/HUD/CoinText")->GetComponent<Text>();
    // A coin adds 10 and a cluster 40, hence 10 and then 50.
    coins->ColectedCoin();
    EXPECT_EQ(text.GetText(), "10");
    coins->ColectedCoinCluster();
    EXPECT_EQ(text.GetText(), "50");
    // A disabled display is no longer told of coins, so the text keeps its 50. Enabling it has to
    // connect it again, which the reset to 0 below shows.
    Hud().SetEnabled(false);
    coins->ColectedCoin();
    EXPECT_EQ(text.GetText(), "50");
    Hud().SetEnabled(true);
    coins->SetPlayerCoinsPerLevel();   // a lost scene: back to the kept count
    EXPECT_EQ(text.GetText(), "0");
}

TEST_F(HeadsUp, TheRoomTextIsTheProgressRoomPlusOneAndTheScene) {
    // Stored before entering, because the text is already written when the room is up. Progress 3
    // reads as 4, and the second number counts the scenes from 1.
    PlayerData::SetProgressRoom(3);
    EnterRoom();
    EXPECT_EQ(runtime->FindByPath("InGameCanvas/HUD/RoomText")->GetComponent<Text>()->GetText(), "4 - 1");
    SceneLoader::Instance->LoadScene();
    Frames(2);
    EXPECT_EQ(runtime->FindByPath("InGameCanvas/HUD/RoomText")->GetComponent<Text>()->GetText(), "4 - 2");
}

struct HomeCase {
    const char* name;
    int draw;          // the random draw in [1, 3)
    bool adReady;
    bool adsOff;
    bool adShown;
};

class HudHome : public HeadsUp, public ::testing::WithParamInterface<HomeCase> {};

TEST_P(HudHome, ReachesTheMenuWithOrWithoutTheInterstitial) {
    const HomeCase c = GetParam();
    EnterRoom();
    if (c.adReady) ads->ready.insert("back_home");
    GameConfiguration::SetAdsOff(c.adsOff);
    // Starts as the opposite of the expected result, so a flag left untouched fails: AdOffered
    // begins with false and must end with true, AdNotReady the other way round.
    GameConfiguration::SetFocusAfterAds(!c.adShown);   // shows that it is set or cleared
    const std::uint64_t seed = SeedDrawing(c.draw);
    Click("InGameCanvas/HUD/Home");
    // Seeded after the click, so that draws made while clicking cannot shift the one that decides
    // on the ad. The home steps draw only after their wait for the press.
    Random::Seed(seed);
    EXPECT_FALSE(runtime->FindByPath("InGameCanvas/HUD/Home")->GetComponent<Button>()->Interactable());
    Seconds(0.22);
    EXPECT_THAT(Journal::With("analytics"), ElementsAre("analytics home_in_hud", "analytics battle_chapter_fail battle_fail_reason=home_button_click",
                                                        "analytics battle_room_fail battle_room_fail_reason=home_button_click"));
    ASSERT_TRUE(RunUntil([&] { return runtime->ActiveScene().name == "MenuScene"; }, 2.0));
    EXPECT_EQ(Journal::With("ad shown").size(), c.adShown ? 1u : 0u);
    // An ad that is not ready is skipped and not requested, so the way to the menu does not wait
    // for one.
    EXPECT_THAT(Journal::With("ad requested"), IsEmpty());
    // The flag is checked only where the draw offers an ad and ads are on, which leaves AdOffered
    // and AdNotReady.
    if (c.draw == 1 && !c.adsOff) {
        EXPECT_EQ(GameConfiguration::FocusAfterAds(), c.adShown);
    }
    // Leaving the rooms takes the room's objects away.
    runtime->Frame();
    EXPECT_EQ(runtime->FindByPath("InGameCanvas"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Draws, HudHome,
                         ::testing::Values(HomeCase{"AdOffered", 1, true, false, true}, HomeCase{"AdNotReady", 1, false, false, false},
                                           HomeCase{"AdsOff", 1, true, true, false}, HomeCase{"NeverOffered", 2, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeadsUp, TheSettingsPopUpHidesItselfAndOpensAndClosesAfterThePress) {
    EnterRoom();
    // Gives the pop-up time to hide itself; the check for a hidden pop-up holds only after this
    // wait.
    Seconds(0.22);
    PopUpManagerInGame& popup = *PopUpManagerInGame::Instance;
    EXPECT_FALSE(popup.IsShown());
    GameHUDButtonControl::Instance->OnSettingsButtonClick();
    // Still closed at 0.1 s and open by 0.22 s: the pop-up waits for the button's press to play
    // out.
    Seconds(0.1);
    EXPECT_FALSE(popup.IsShown());
    Seconds(0.12);
    EXPECT_TRUE(popup.IsShown());
    GameHUDButtonControl::Instance->OnCloseSettingsButtonClick();
    Seconds(0.22);
    EXPECT_FALSE(popup.IsShown());
}

TEST_F(HeadsUp, CheatButtonsSetThePuzzleInvincibilityAndSpeed) {
    EnterRoom();
    GameHUDButtonControl& control = *GameHUDButtonControl::Instance;
    control.OnCheatPipeButtonClick();
    EXPECT_EQ(GameConfiguration::PuzzleMode(), Enumerations::PuzzleMode::PIPE);
    control.OnCheatLockButtonClick();
    EXPECT_EQ(GameConfiguration::PuzzleMode(), Enumerations::PuzzleMode::LOCK);
    control.OnCheatInvincibilityOnButtonClick();
    EXPECT_TRUE(GameConfiguration::Invincibility());
    control.OnCheatInvincibilityOffButtonClick();
    EXPECT_FALSE(GameConfiguration::Invincibility());
    control.OnCheatPlayerSpeed(2.5f);
    EXPECT_EQ(Parameters().MovementSpeed(), 2.5f);
}

TEST_F(HeadsUp, IsHiddenOnlyInTheSceneCalledJungle01) {
    EnterRoom();
    Hud().CheckGameHUDActivacion();
    EXPECT_TRUE(Hud().IsShown());
    // Jungle01 has no objects of its own, so the HUD asked here is the one that came along from
    // R1. The check is called by hand after each scene.
    LoadNow("Jungle01");
    Hud().CheckGameHUDActivacion();
    EXPECT_FALSE(Hud().IsShown());
}

} // namespace
} // namespace vz::test
