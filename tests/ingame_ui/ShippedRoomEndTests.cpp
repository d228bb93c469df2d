// The shipped game run headless in room 0 from its first scene to the menu, raising at
// each scene's exit what the relic chest raises: the victory screen with its stars, the
// next scene at full lives, and after the last scene the level-completed screen paying the
// room's coins, doubled after a watched rewarded ad, and the way to the menu.
#include "app/runner/GameSession.h"
#include "app/runner/RunOptions.h"
#include "app/runner/Script.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/InGameEvents.h"
#include "game/core/PlayerData.h"
#include "engine/content/Content.h"
#include "game/GameTypes.h"
#include "game/core/ScenesInGames.h"
#include "game/ingame_ui/InGameCanvas.h"
#include "game/ingame_ui/LevelCompletedScreen.h"
#include "game/ingame_ui/RelicsIcon.h"
#include "game/ingame_ui/VictoryScreen.h"
#include "game/player/CoinManager.h"
#include "platform/Simulation.h"

#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace vz::test {
namespace {

namespace fs = std::filesystem;

class ShippedRoomEnd : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = fs::temp_directory_path() / ("vezer-room-end-" + std::to_string(::getpid()));
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        RegisterBuiltinScriptCommands();
        std::string error;
        _script = Script::Parse("0 pref BenchmarkQualitySet int 2\n0 fill on\n", "room-end", error);
        ASSERT_TRUE(_script) << error;
        RunOptions options;
        options.headless = true;
        options.contentDir = VZ_TEST_CONTENT_DIR;
        options.dataDir = (_dir / "data").string();
        options.transcript = (_dir / "t.jsonl").string();
        options.quiet = true;
        _session = GameSession::Start(options, error);
        ASSERT_NE(_session, nullptr) << error;
    }
    void TearDown() override {
        _session.reset();
        fs::remove_all(_dir);
    }
    Runtime& R() { return _session->GetRuntime(); }
    std::string Scene() { return R().ActiveScene().name; }
    // Plays on for `seconds`, tapping the tutorial texts away whenever they hold the game.
    void Play(double seconds) {
        const double end = _t + seconds;
        while (_t < end) {
            _t += 0.1;
            RunFrames(*_session, &*_script, _t, false);
            SceneObject* tutorial = R().FindByPath("InGameCanvas/TutorialScreen");
            if (tutorial && Time::Scale() == 0.f && CanvasGroup::Resolve(*tutorial).alpha > 0.5f)
                if (Button* b = tutorial->GetComponent<Button>()) b->Click();
        }
    }
    void Click(const std::string& path) {
        SceneObject* o = R().FindByPath(path);
        ASSERT_NE(o, nullptr) << path;
        EXPECT_TRUE(o->GetComponent<Button>()->Click()) << path;
    }
    // The heroine at the exit: the scene's chest opens and its opening's end passes the room.
    // Two coins picked up on the way (the heroine does not walk in this test).
    void SceneWon() {
        CoinManager::Instance->ColectedCoin();
        CoinManager::Instance->ColectedCoin();
        InGameEvents::OnReachNextlevel();
        Play(4);
    }
    std::vector<std::string> TranscriptWith(const std::string& part) {
        std::ifstream in(_dir / "t.jsonl");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            if (line.find(part) != std::string::npos) lines.push_back(line);
        return lines;
    }

    fs::path _dir;
    std::optional<Script> _script;
    std::unique_ptr<GameSession> _session;
    double _t = 0;
};

TEST_F(ShippedRoomEnd, RoomZeroFromItsFirstSceneToTheMenuWithDoubledCoins) {
    Play(12);
    ASSERT_EQ(Scene(), "Room0_Jungle_1");
    const int coinsBefore = PlayerData::Coins();
    for (const char* next : {"Room0_Jungle_2", "Room0_Jungle_3"}) {
        SceneWon();
        ASSERT_NE(VictoryScreen::Instance.Get(), nullptr);
        EXPECT_TRUE(VictoryScreen::Instance->IsShown());
        EXPECT_EQ(VictoryScreen::Instance->StarsShown(), 3);   // no hit taken
        Click("EndScreens/VictoryScreen/ContinueButton");
        Play(1.5);
        EXPECT_EQ(Scene(), next);
    }
    // The last scene: its puzzle solved, the chest opens.
    Play(3);
    SceneWon();
    EXPECT_EQ(VictoryScreen::Instance->PieceCount(), 3);
    EXPECT_TRUE(VictoryScreen::Instance->PieceWon(2));
    Click("EndScreens/VictoryScreen/ContinueButton");
    Play(1);
    ASSERT_NE(LevelCompletedScreen::Instance.Get(), nullptr);
    EXPECT_TRUE(LevelCompletedScreen::Instance->IsShown());
    EXPECT_EQ(PlayerData::ProgressRoom(), 1);
    EXPECT_EQ(PlayerData::CurrentRoom(), 1);
    const int roomCoins = LevelCompletedScreen::Instance->ColectedCoins();
    EXPECT_EQ(roomCoins, 6 * CoinManager::CoinValue) << "the coins of all three scenes are the room's";
    Click("EndScreens/LevelCompletedScreen/DoubleRewardButton");
    Play(12);   // the rewarded ad, its reward, the payout
    EXPECT_EQ(PlayerData::Coins(), coinsBefore + 2 * roomCoins);
    Play(2);
    EXPECT_EQ(Scene(), "MenuScene");
    _session.reset();   // the transcript is complete once the run has ended
    const auto paid = TranscriptWith("\"coins_paid\"");
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_NE(paid[0].find("\"doubled\":true"), std::string::npos) << paid[0];
    EXPECT_NE(paid[0].find("\"next\":\"menu\""), std::string::npos) << paid[0];
}

// Every room of the shipped list has its relic on the result screens: a record of its kind
// with a name, a model and one piece per scene, as many pieces as the victory screen shows.
class ShippedRelics : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        RegisterGameTypes();
        content = Content::FromFolder(VZ_TEST_CONTENT_DIR);
        Start();
    }
};

TEST_F(ShippedRelics, EveryRoomHasARelicWithANameAModelAndAPiecePerScene) {
    Content& c = runtime->GetContent();
    SceneObject* screens = c.TemplateRoot("EndScreens");
    ASSERT_NE(screens, nullptr);
    const RelicsIcon* icon = screens->GetComponent<RelicsIcon>();
    ASSERT_NE(icon, nullptr);
    const VictoryScreen* victory = screens->FindPath("VictoryScreen")->GetComponent<VictoryScreen>();
    ASSERT_NE(victory, nullptr);
    const auto& rooms = c.TemplateRoot("Sequencing")->GetComponent<ScenesInGames>()->ScenesSingleGame();
    ASSERT_FALSE(rooms.empty());
    for (const auto& room : rooms) {
        SCOPED_TRACE(std::string(EnumName(room.ProgresBarImage)));
        const RelicsElement* relic = nullptr;
        for (const auto& r : icon->Sprites())
            if (r.ProgresBarImage == room.ProgresBarImage && !relic) relic = &r;
        ASSERT_NE(relic, nullptr);
        EXPECT_FALSE(relic->RelicName().empty());
        EXPECT_TRUE(static_cast<bool>(relic->Relics));
        EXPECT_EQ(relic->RelicsElements.size(), room.SceneNames.size());
        EXPECT_EQ(static_cast<int>(room.SceneNames.size()), victory->PieceCount());
        for (const auto& sprite : relic->RelicsElements) EXPECT_TRUE(static_cast<bool>(sprite)) << sprite.name;
    }
}

TEST_F(ShippedRelics, TheInGameCanvasSpawnsTheShippedResultScreens) {
    Content& c = runtime->GetContent();
    SceneObject* screens = c.TemplateRoot("EndScreens");
    ASSERT_NE(screens, nullptr);
    for (const char* path : {"VictoryScreen", "DefeatScreen", "LevelCompletedScreen"}) EXPECT_NE(screens->FindPath(path), nullptr) << path;
    EXPECT_EQ(c.TemplateRoot("InGameCanvas")->GetComponent<InGameCanvas>()->EndScreensTemplate(), c.FindTemplate("EndScreens"));
}

} // namespace
} // namespace vz::test
