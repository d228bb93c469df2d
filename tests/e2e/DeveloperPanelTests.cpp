// End to end: the developer panel of the shipped game reached as a tester reaches it — the
// settings pop-up, the small button in its header, the room list opened, scrolled and
// chosen by touch — the last room loaded, each movement scheme asked for, then the wipe
// back to a fresh start.
#include "game/core/PlayerData.h"
#include "game/core/ScenesInGames.h"
#include "support/ShippedRun.h"

#include <filesystem>

namespace vz::test {
namespace {

constexpr const char* kPanel = "MenuCanvas/CheatsScreen/Panel/";

std::string PanelScript() {
    // Screen pixels of a 1080 × 1920 screen, origin bottom-left: the opened list spans about
    // y 700…1420; six drags of 600 up bring the last of its 33 items into view.
    return fmt::format(
        "0 pref BenchmarkQualitySet int 2\n0 pref SinglePlayerCurrentRoom int 2\n0 pref ProgressRoom int 2\n0 pref SubscribeScreen int 1\n"
        "0 pref ShuffledRoomsOn int 1\n"
        "4 press MenuCanvas/MainScreen/SettingsButton/Face\n"
        "5 press MenuCanvas/SettingsPopup/Panel/Header/CheatsButton\n"
        "6 press {0}GridMove\n6.5 press {0}FreeMove\n7 press {0}CheckpointMove\n"
        "8 press {0}Room/Chapters\n"
        "9 down 540 800\n9.05 move 540 1000\n9.1 move 540 1200\n9.15 move 540 1400\n9.2 up 540 1400\n"
        "9.3 down 540 800\n9.35 move 540 1000\n9.4 move 540 1200\n9.45 move 540 1400\n9.5 up 540 1400\n"
        "9.6 down 540 800\n9.65 move 540 1000\n9.7 move 540 1200\n9.75 move 540 1400\n9.8 up 540 1400\n"
        "9.9 down 540 800\n9.95 move 540 1000\n10 move 540 1200\n10.05 move 540 1400\n10.1 up 540 1400\n"
        "10.2 down 540 800\n10.25 move 540 1000\n10.3 move 540 1200\n10.35 move 540 1400\n10.4 up 540 1400\n"
        "10.5 down 540 800\n10.55 move 540 1000\n10.6 move 540 1200\n10.65 move 540 1400\n10.7 up 540 1400\n"
        "10.8 press {0}Room/Chapters/List/Content/Item32\n"
        "11 press {0}Room/LoadButton\n",
        kPanel);
}

TEST(DeveloperPanel, ATesterJumpsToTheLastRoomTriesEachSchemeAndWipesEverything) {
    ShippedRun run;
    ASSERT_TRUE(run.Start(PanelScript())) << run.Error();
    run.RunUntil(13);
    const ScenesInGames* scenes = ScenesInGames::Instance.Get();
    ASSERT_NE(scenes, nullptr);
    const int last = scenes->RoomCount() - 1;
    EXPECT_EQ(PlayerData::CurrentRoom(), last);
    EXPECT_EQ(run.Scene(), scenes->ScenesSingleGame().back().SceneNames.front());
    EXPECT_FALSE(scenes->ShuffledScenesOn()) << "the jump leaves the shuffled replay";
    for (const char* scheme : {"GRID_MOVE", "FREE_MOVE", "CHECKPOINT_MOVE"})
        EXPECT_EQ(run.Lines({"there is no movement adapter in this scene; the scheme " + std::string(scheme) + " is not set"}).size(), 1u)
            << scheme << ": the menu has no heroine to change";

    // Back to the menu, a village on disk, then the wipe.
    const std::filesystem::path house = run.DataFolder() / "house.txt";
    std::ofstream(house) << R"({"Buildings": []})";
    ASSERT_TRUE(std::filesystem::exists(house));
    run.Stop();
    ASSERT_TRUE(run.Start(fmt::format("0 pref SubscribeScreen int 1\n4 press MenuCanvas/MainScreen/SettingsButton/Face\n"
                                      "5 press MenuCanvas/SettingsPopup/Panel/Header/CheatsButton\n6 press {}Wipe\n",
                                      kPanel)))
        << run.Error();
    run.RunUntil(12);
    EXPECT_EQ(PlayerData::CurrentRoom(), 0);
    EXPECT_EQ(PlayerData::ProgressRoom(), 0);
    EXPECT_EQ(PlayerData::ShuffledRoomsOn(), 0);
    EXPECT_FALSE(ScenesInGames::Instance->ShuffledScenesOn());
    for (const char* f : {"house.txt", "chapters.txt", "timers.txt"}) EXPECT_FALSE(std::filesystem::exists(run.DataFolder() / f)) << f;
    run.Stop();   // the transcript is whole once the run ends
    // The start and the wipe each begin at the first scene.
    EXPECT_EQ(run.Lines({"\"kind\":\"scene\"", "\"InitScene\""}).size(), 2u) << "a fresh start from the first scene";
    // A first start again: the terms come first.
    EXPECT_EQ(run.Lines({"\"popup\":\"TermsCanvas/TermsPopup\"", "\"shown\":true"}).size(), 1u);
}

} // namespace
} // namespace vz::test
