// The developer panel: the room list and its load, the flags it toggles, the movement
// schemes in a room and in the menu, the coins, and the wipe back to a fresh start.
#include "engine/audio/Audio.h"
#include "engine/ui/Dropdown.h"
#include "game/audio_quality/AudioControl.h"
#include "game/core/ChaptersFile.h"
#include "game/core/GameConfiguration.h"
#include "game/core/InGameEvents.h"
#include "game/core/PlayerData.h"
#include "game/core/TimerManager.h"
#include "game/menu/Cheats.h"
#include "game/player/MoveOnCheckpoint.h"
#include "game/player/MoveOnGrid.h"
#include "game/player/MoveOnTap.h"
#include "menu/MenuFixture.h"
#include "platform/DateTime.h"
#include "support/RoomFixture.h"
#include "support/ShippedRun.h"

#include <climits>

namespace vz::test {
namespace {

// Works on a small menu built from text rather than the shipped one. A test stores its data, calls
// StartPanel, and then calls the panel's handlers directly instead of tapping buttons.
class DeveloperPanel : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // The flags are static and would carry over between tests, so they are reset both before
        // and after each one.
        GameConfiguration::Reset();
        TimerManager::Instance = nullptr;
        // Every scene a test may jump to has to exist in the content; one object in each is enough
        // for it to load. InitScene is where the wipe ends up.
        for (const char* s : {"Room0A", "Room0B", "Room1A", "Room2A", "InitScene"}) content->AddScene(s, R"({"objects": [{"name": "Thing"}]})");
        content->AddCatalog("audio", R"({"entries": {"GameMusic": {"category": "Music", "loop": true},
            "MenuMusic": {"category": "Music", "loop": true}, "Ambient": {"category": "Ambient", "loop": true}}})");
    }
    void TearDown() override {
        MenuFixture::TearDown();
        GameConfiguration::Reset();
        TimerManager::Instance = nullptr;
    }
    // The menu with the room list (three rooms), the loader, the sound object as the loading
    // scene leaves it, the hub and the panel's room list.
    void StartPanel() {
        // Room 0 has two scenes and the others one, so a list built per scene would have four
        // entries instead of three. The dropdown starts with "stale" to show that its options are
        // replaced and not added to.
        StartMenu(R"({"name": "Sequencing", "components": [
                {"type": "ScenesInGames", "_scenesForSingleGame": [{"SceneNames": ["Room0A", "Room0B"]}, {"SceneNames": ["Room1A"]},
                  {"SceneNames": ["Room2A"]}], "_shuffledChapters": [{"Chapter": "JUNGLE"}]},
                {"type": "SceneLoader"}, {"type": "TimerManager"}]},
            {"name": "Sound", "components": [{"type": "MusicAndSoundControl"}, {"type": "AudioControl"}]},
            {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}, {"type": "ButtonControl"}], "children": [
              {"name": "Chapters", "id": "chapters", "components": [{"type": "RectTransform"}, {"type": "Dropdown", "options": ["stale"]}]},
              {"name": "Ads", "id": "ads", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
              {"name": "Pet", "id": "pet", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
              {"name": "Puzzle", "id": "puzzle", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
              {"name": "Panel", "components": [{"type": "Cheats", "_loadChapterDropdown": "chapters:Dropdown", "_adsStateText": "ads:Text",
                "_petStateText": "pet:Text", "_puzzleStateText": "puzzle:Text"}]}]})");
        runtime->Frame();   // the room list fills before the panel's first frame
        hub = ButtonControl::Instance.Get();
        cheats = runtime->FindByPath("Canvas/Panel")->GetComponent<Cheats>();
        list = runtime->FindByPath("Canvas/Chapters")->GetComponent<Dropdown>();
        // The tests use these pointers unchecked. A failure here ends this helper only, not the
        // test that called it.
        ASSERT_TRUE(hub && cheats && list);
    }
    std::string Active() const { return runtime->ActiveScene().name; }
    // The three pointers belong to the loaded menu and must be looked up again after the scene has
    // been reloaded.
    ButtonControl* hub = nullptr;
    Cheats* cheats = nullptr;
    Dropdown* list = nullptr;
};

TEST_F(DeveloperPanel, TheRoomListHasOneChapterARoomAndLoadsTheChosenOneAsTheCurrentRoom) {
    // Stored before the menu starts, so that the shuffled replay is already on when the first jump
    // has to leave it.
    PlayerData::SetShuffledRoomsOn(1);
    StartPanel();
    EXPECT_EQ(list->Options(), (std::vector<std::string>{"Chapter 1", "Chapter 2", "Chapter 3"}));
    struct Case {
        int option;
        const char* scene;
    };
    ASSERT_TRUE(ScenesInGames::Instance->ShuffledScenesOn());
    for (const Case c : {Case{0, "Room0A"}, Case{2, "Room2A"}}) {
        SCOPED_TRACE(c.option);
        // Room 1 is neither of the two targets, so the value read after the jump must have been
        // written by it.
        PlayerData::SetCurrentRoom(1);
        list->SetValue(c.option);
        cheats->OnLoadChapterButtonClick();
        EXPECT_EQ(PlayerData::CurrentRoom(), c.option);
        EXPECT_FALSE(ScenesInGames::Instance->ShuffledScenesOn()) << "the jump leaves the shuffled replay";
        // The button only asks for the scene; the change is visible after a frame has run.
        runtime->Frame();
        EXPECT_EQ(Active(), c.scene);
        // For option 0 the chosen room holds Room0A and Room0B, and play begins with the first of
        // them.
        EXPECT_EQ(SceneLoader::Instance->SceneNames().front(), c.scene);
        EXPECT_TRUE(Audio::IsPlaying("GameMusic"));
        SceneLoader::Instance->LoadMenuScene();
        runtime->Frame();
        runtime->Frame();
        ASSERT_EQ(Active(), "MenuScene");
        // The menu has been loaded anew, so the list and panel from before the jump are gone and
        // the next pass needs the new ones.
        list = runtime->FindByPath("Canvas/Chapters")->GetComponent<Dropdown>();
        cheats = runtime->FindByPath("Canvas/Panel")->GetComponent<Cheats>();
    }
}

TEST_F(DeveloperPanel, TheTogglesComeBackToWhereTheyWereAndThePuzzleKindIsSet) {
    StartPanel();
    // Both starting values are tried, so a handler that always set the same value would fail in
    // one of the two passes.
    for (bool before : {false, true}) {
        GameConfiguration::SetAdsOff(before);
        GameConfiguration::SetPetOn(before);
        hub->OnCheatAdsOff();
        hub->OnPetCheatButton();
        EXPECT_EQ(GameConfiguration::AdsOff(), !before);
        EXPECT_EQ(GameConfiguration::PetOn(), !before);
        hub->OnCheatAdsOff();
        hub->OnPetCheatButton();
        EXPECT_EQ(GameConfiguration::AdsOff(), before);
        EXPECT_EQ(GameConfiguration::PetOn(), before);
    }
    // The panel shows the flags as they are.
    const auto shown = [&](const char* path) { return runtime->FindByPath(path)->GetComponent<Text>()->GetText(); };
    // From the reset state one press turns ads off, while the pet flag is not touched and stays
    // off.
    GameConfiguration::Reset();
    hub->OnPipeButtonClick();
    hub->OnCheatAdsOff();
    // The labels are brought up to date as frames run, not by the handlers, so they are read after
    // a frame.
    runtime->Frame();
    EXPECT_EQ(GameConfiguration::PuzzleMode(), Enumerations::PuzzleMode::PIPE);
    EXPECT_EQ(shown("Canvas/Puzzle"), "PUZZLE: PIPE");
    EXPECT_EQ(shown("Canvas/Ads"), "ADS: OFF");
    EXPECT_EQ(shown("Canvas/Pet"), "PET FLAG: OFF");
    hub->OnLockButtonClick();
    // The second press turns ads back on, and the first press for the pet turns its flag on, so
    // both labels are seen in each state.
    hub->OnCheatAdsOff();
    hub->OnPetCheatButton();
    runtime->Frame();
    EXPECT_EQ(GameConfiguration::PuzzleMode(), Enumerations::PuzzleMode::LOCK);
    EXPECT_EQ(shown("Canvas/Puzzle"), "PUZZLE: LOCK");
    EXPECT_EQ(shown("Canvas/Ads"), "ADS: ON");
    EXPECT_EQ(shown("Canvas/Pet"), "PET FLAG: ON");
}

TEST_F(DeveloperPanel, AMovementSchemeInTheMenuIsToldAndChangesNothing) {
    PlayerData::SetSelectedMovement(0);
    StartPanel();
    // Schemes 1 and 2 are real, but the menu has nothing to apply them to, so they may not be
    // stored either.
    hub->OnCheatFreeMove(1);
    hub->OnCheatCheckpointMove(2);
    // 7 is no scheme at all. The message says so rather than naming the absent adapter, so the
    // number is checked first.
    hub->OnCheatGridMove(7);
    EXPECT_EQ(PlayerData::SelectedMovement(), 0);
    EXPECT_TRUE(log.Contains("Developer panel: there is no movement adapter in this scene; the scheme FREE_MOVE is not set"));
    EXPECT_TRUE(log.Contains("Developer panel: there is no movement adapter in this scene; the scheme CHECKPOINT_MOVE is not set"));
    EXPECT_TRUE(log.Contains("Developer panel: 7 is not a movement scheme; nothing changes"));
}

TEST_F(DeveloperPanel, TenThousandCoinsAreHeldAtTheWalletsLimit) {
    StartPanel();
    struct Case {
        int before, after;
    };
    // Adding 10000 to INT_MAX - 4000 would pass the limit by 6000. Signed overflow is undefined in
    // C++, so the sum has to be held at INT_MAX before it can wrap.
    for (const Case c : {Case{0, 10000}, Case{250, 10250}, Case{INT_MAX - 4000, INT_MAX}}) {
        SCOPED_TRACE(c.before);
        PlayerData::SetCoins(c.before);
        hub->OnCheatMoreCoinsButtonClick();
        EXPECT_EQ(PlayerData::Coins(), c.after);
    }
}

TEST_F(DeveloperPanel, TheWipeForgetsTheWholeRunAndStartsAfreshFromTheFirstScene) {
    PlayerData::SetCoins(900);
    PlayerData::SetCurrentRoom(2);
    PlayerData::SetProgressRoom(12);
    PlayerData::SetShuffledRoomsOn(1);
    auto& files = Platform::Files();
    // The files exist before the menu starts, so their absence at the end is the work of the wipe.
    for (std::string_view f : {"house.txt", "chapters.txt", "chapters-next.txt"}) ASSERT_TRUE(files.WriteText(f, "0\n1\n"));
    StartPanel();
    ASSERT_TRUE(ScenesInGames::Instance->ShuffledScenesOn());
    // Twelve hours is 43200 seconds, so the timer cannot run out during the test and vanish for
    // that reason. Adding it also writes timers.txt, as the next check confirms.
    TimerManager::Instance->AddTimer(Timer("SpinningWheel", AddSeconds(Platform::WallClock().Now(), 12 * 3600)));
    ASSERT_TRUE(files.Exists("timers.txt"));
    EXPECT_EQ(ResetShufflesDuring([&] { hub->OnCheatResetButtonClick(); }), 1);
    runtime->Frame();
    EXPECT_EQ(Active(), "InitScene");
    EXPECT_FALSE(ScenesInGames::Instance->ShuffledScenesOn());
    // The keys themselves must be gone. Reading the values would not tell, because a missing key
    // and a stored 0 both read as 0.
    for (std::string_view key : {"CoinsCollected", "SinglePlayerCurrentRoom", "ProgressRoom", "ShuffledRoomsOn"})
        EXPECT_FALSE(Platform::Prefs().HasKey(key)) << key;
    EXPECT_EQ(PlayerData::CurrentRoom(), 0);
    EXPECT_EQ(PlayerData::Coins(), 0);
    for (std::string_view f : {"house.txt", "chapters.txt", "chapters-next.txt", "timers.txt"}) EXPECT_FALSE(files.Exists(f)) << f;
    // The timer manager outlives the change of scene, so deleting its file is not enough: a timer
    // kept in memory would be written back.
    EXPECT_EQ(TimerManager::Instance->GetTimer("SpinningWheel"), nullptr) << "no timer of the old run comes back with the next save";
    EXPECT_FALSE(AudioControl::Instance) << "the audio toolkit's object goes with the old run";
    EXPECT_EQ(runtime->FindByPath("Sound"), nullptr);
}

TEST(DeveloperPanelShipped, TheRoomListNamesEveryShippedRoomByItsChapterNumber) {
    // The shipped game is started with its preferences set by a script, to check the real room
    // list and not the small one above.
    ShippedRun run;
    ASSERT_TRUE(run.Start("0 pref BenchmarkQualitySet int 2\n0 pref SinglePlayerCurrentRoom int 1\n0 pref SubscribeScreen int 1\n")) << run.Error();
    run.RunUntil(4);
    ASSERT_EQ(run.Scene(), "MenuScene");
    SceneObject* chapters = run.GetRuntime().FindByPath("MenuCanvas/CheatsScreen/Panel/Room/Chapters");
    ASSERT_NE(chapters, nullptr);
    const int rooms = ScenesInGames::Instance->RoomCount();
    // The count is pinned to a number, since the expected names below are built from it and an
    // empty list would otherwise match itself.
    ASSERT_EQ(rooms, 33);
    std::vector<std::string> expected;
    // Rooms are counted from 0 but named from 1, so the last of the 33 is "Chapter 33".
    for (int i = 1; i <= rooms; ++i) expected.push_back("Chapter " + std::to_string(i));
    EXPECT_EQ(chapters->GetComponent<Dropdown>()->Options(), expected);
}

// In a room the schemes go through the heroine's movement adapter and are stored.
class DeveloperPanelInARoom : public RoomFixture {};

TEST_F(DeveloperPanelInARoom, EachMovementSchemeMovesTheHeroineByIt) {
    Heroine();
    // A straight path of three points with its checkpoint on the last. The hub is added by hand
    // because the handlers are called on it directly.
    Room("Room", {.points = {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}, .checkpoints = {{0, 0, 2}},
                  .extra = {R"({"name": "Hub", "components": [{"type": "ButtonControl"}]})"}});
    Enter("Room");
    ButtonControl* hub = runtime->FindByPath("Hub")->GetComponent<ButtonControl>();
    ASSERT_NE(hub, nullptr);
    struct Case {
        // A pointer to the handler, so that one loop can drive the three schemes.
        void (ButtonControl::*handler)(int);
        Enumerations::MovementType type;
        const char* component;
    };
    // The cases run one after another in the same room, so each switch must also turn off the
    // scheme chosen before it.
    for (const Case c : {Case{&ButtonControl::OnCheatFreeMove, Enumerations::MovementType::FREE_MOVE, "MoveOnTap"},
                         Case{&ButtonControl::OnCheatCheckpointMove, Enumerations::MovementType::CHECKPOINT_MOVE, "MoveOnCheckpoint"},
                         Case{&ButtonControl::OnCheatGridMove, Enumerations::MovementType::GRID_MOVE, "MoveOnGrid"}}) {
        SCOPED_TRACE(c.component);
        (hub->*c.handler)(static_cast<int>(c.type));
        EXPECT_EQ(PlayerData::SelectedMovement(), static_cast<int>(c.type));
        // The controller must have taken up the new component, not just the store the new number.
        MoveCharacter* moving = Controller().GetMoveCharacter();
        ASSERT_NE(moving, nullptr);
        EXPECT_EQ(moving->Type().name, std::string_view(c.component));
        EXPECT_TRUE(moving->Enabled());
        int enabled = 0;
        // Enabled() adds 1 for each active component. Two would mean the former scheme still moves
        // her as well.
        for (MoveCharacter* m : Her().GetComponents<MoveCharacter>()) enabled += m->Enabled();
        EXPECT_EQ(enabled, 1) << "one scheme moves her at a time";
    }
    // The opposite of the menu test: here an adapter exists, so the refusal must not appear for
    // any of the schemes.
    EXPECT_FALSE(log.Contains("no movement adapter"));
}

} // namespace
} // namespace vz::test
