// The shipped game from a fresh data folder: the terms pop-up, the silent benchmark and
// its outcome by frame rate, room 0, and restarts that never show the terms again; the
// returning player's menu, its play button and its locked entries.
#include "engine/audio/Audio.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/menu/LockedButton.h"
#include "game/core/PlayerData.h"
#include "support/ShippedRun.h"
#include "platform/Platform.h"

#include <gtest/gtest.h>

#include <tuple>

namespace vz::test {
namespace {

// Each test drives the whole game through a ShippedRun. Start takes a script of timed lines,
// "seconds pref name type value" or "seconds press path", RunUntil advances the run to a moment
// placed around those times, and the checks read the scene, saved data, audio or scene objects.
// Checks on the transcript come after Stop and count the entries holding the given fragments.
// Saved data carries over from one Start to the next on the same ShippedRun, while a new
// ShippedRun begins afresh, which is why the loops build one per case.
const char* kAccept = "2.5 press TermsCanvas/TermsPopup/Panel/AcceptButton\n";
// Quality 2 skips the terms and the benchmark, room 1 leads to the menu instead of back into room
// 0, and SubscribeScreen 1 keeps the subscribe screen from covering the buttons. Tests append
// their own lines, so each line must end in a newline.
const char* kReturning = "0 pref BenchmarkQualitySet int 2\n0 pref SinglePlayerCurrentRoom int 1\n0 pref SubscribeScreen int 1\n";

TEST(FirstStart, TermsThenASilentBenchmarkThenRoomZeroAndNeverTheTermsAgain) {
    ShippedRun run;
    ASSERT_TRUE(run.Start(kAccept)) << run.Error();
    // The stops at 2.4 and 2.7 lie on either side of the press at 2.5, so the change of scene can
    // be put down to the press and not to a timer.
    run.RunUntil(2.4);
    EXPECT_EQ(run.Scene(), "LoadingScene");   // the terms wait for the player
    run.RunUntil(2.7);
    EXPECT_EQ(run.Scene(), "BenchmarkScene");
    EXPECT_EQ(Audio::GlobalVolume(), 0.f);   // the benchmark runs silent
    run.RunUntil(5.5);
    EXPECT_EQ(run.Scene(), "Room0_Jungle_1");
    EXPECT_EQ(Audio::GlobalVolume(), 1.f);
    EXPECT_EQ(PlayerData::BenchmarkQualitySet(), 2);   // 60 frames a second reach the highest preset
    EXPECT_TRUE(Audio::IsPlaying("GameMusic"));
    run.Stop();
    // Exactly one entry is wanted: none would mean the pop-up went untold, two that it was shown
    // twice.
    EXPECT_EQ(run.Lines({"\"popup\":\"TermsCanvas/TermsPopup\"", "\"shown\":true"}).size(), 1u);
    EXPECT_EQ(run.Lines({"\"event\":\"onboarding_tos\"", "\"sdk\":\"attribution\""}).size(), 1u);
    // Naming the sdk narrows the count to one receiver, so the same event sent to another one
    // would not change it.
    EXPECT_EQ(run.Lines({"\"event\":\"device_quality\"", "\"quality_mode\":\"HIGH\"", "\"sdk\":\"attribution\""}).size(), 1u);

    // A restart: the stored quality skips the terms and the benchmark; a player still on
    // room 0 goes straight back into it.
    ASSERT_TRUE(run.Start()) << run.Error();
    // This start has no script: nothing accepts the terms, so reaching room 0 rests wholly on what
    // the first start saved.
    run.RunUntil(4.0);
    EXPECT_EQ(run.Scene(), "Room0_Jungle_1");
    run.Stop();
    // Lines covers the latest start alone. The first start did log the terms pop-up, and its entry
    // must not turn up here.
    EXPECT_TRUE(run.Lines({"\"popup\":\"TermsCanvas/TermsPopup\"", "\"shown\":true"}).empty());
    EXPECT_TRUE(run.Lines({"\"name\":\"BenchmarkScene\""}).empty());

    // Once a room is behind the player, a restart goes straight to the menu.
    ASSERT_TRUE(run.Start("0 pref SinglePlayerCurrentRoom int 1\n")) << run.Error();
    run.RunUntil(4.0);
    EXPECT_EQ(run.Scene(), "MenuScene");
    EXPECT_TRUE(Audio::IsPlaying("MenuMusic"));
}

TEST(FirstStart, TheSimulatedFrameRateChoosesThePreset) {
    // The shipped presets want 55 (HIGH), 40 (MEDIUM) and 25 (LOW) frames a second. Each
    // window's smoothed frame time starts from 0, so its first frames count high: 35
    // frames a second average about 48 over a two-second window, 20 about 34.
    struct Case {
        int fps;
        int preset;
        const char* mode;
        // Seconds from the start by which the preset is stored. 60 frames a second pass HIGH in
        // the first window, by 5.0. The others need a second window of two seconds, hence 7.0: 35
        // averages about 48, under 55 but over 40, so MEDIUM; 20 averages about 34, under both,
        // and falls to LOW without a third window.
        double decidedBy;
    };
    // The case of 10 frames a second shows that LOW is also the floor: it is given although 10 is
    // below the 25 that LOW asks for.
    for (const Case c : {Case{60, 2, "HIGH", 5.0}, Case{35, 1, "MEDIUM", 7.0}, Case{20, 0, "LOW", 7.0}, Case{10, 0, "LOW", 7.0}}) {
        SCOPED_TRACE(c.fps);
        ShippedRun run;
        ASSERT_TRUE(run.Start(kAccept, c.fps)) << run.Error();
        // The extra half second leaves time for room 0 to load after the decision.
        run.RunUntil(c.decidedBy + 0.5);
        EXPECT_EQ(PlayerData::BenchmarkQualitySet(), c.preset);
        EXPECT_EQ(run.Scene(), "Room0_Jungle_1");
        run.Stop();
        // The first literal is made a std::string because two char pointers cannot be joined with
        // +.
        EXPECT_EQ(run.Lines({"\"event\":\"device_quality\"", std::string("\"quality_mode\":\"") + c.mode + "\"", "\"sdk\":\"attribution\""}).size(), 1u);
    }
}

TEST(ReturningPlayer, ThePlayButtonStartsTheCurrentRoom) {
    ShippedRun run;
    ASSERT_TRUE(run.Start(std::string(kReturning) + "4 press MenuCanvas/MainScreen/PlayButton/Face\n")) << run.Error();
    // 0.3 seconds after the press the fade is still running; a full second after it the room must
    // be there.
    run.RunUntil(4.3);
    ASSERT_EQ(run.Scene(), "MenuScene") << "the room loads once the fade has darkened the menu";
    run.RunUntil(5.0);
    EXPECT_EQ(run.Scene(), "Room1_Jungle_1");
    EXPECT_TRUE(Audio::IsPlaying("GameMusic"));
    EXPECT_FALSE(Audio::IsPlaying("MenuMusic"));
}

TEST(ReturningPlayer, TheMenusProgressBarFillsTheRoomsPassed) {
    // SinglePlayerCurrentRoom is the room to play: the rooms before it in its group of three
    // are passed (room 4 is the second of the second group).
    for (const int current : {1, 2, 4}) {
        SCOPED_TRACE(current);
        ShippedRun run;
        // kReturning is not used here because it fixes the current room at 1, the very value this
        // loop varies.
        ASSERT_TRUE(run.Start("0 pref BenchmarkQualitySet int 2\n0 pref SubscribeScreen int 1\n0 pref SinglePlayerCurrentRoom int " +
                              std::to_string(current) + "\n"))
            << run.Error();
        run.RunUntil(4.5);
        ASSERT_EQ(run.Scene(), "MenuScene");
        for (int slot = 1; slot <= 3; ++slot) {
            // Filled exists in each slot, passed or not; what tells them apart is whether its
            // Image is enabled.
            SceneObject* filled = run.GetRuntime().FindByPath("MenuCanvas/MainScreen/ProgresBar/Slot" + std::to_string(slot) + "/Filled");
            ASSERT_NE(filled, nullptr) << slot;
            // The remainder is the number of rooms passed in the current group: room 1 fills one
            // slot, room 2 two, and room 4 one again, since 4 % 3 is 1.
            EXPECT_EQ(filled->GetComponent<Image>()->Enabled(), slot <= current % 3) << slot;
        }
        EXPECT_EQ(run.GetRuntime().FindByPath("MenuCanvas/MainScreen/ProgresBar/Slot4"), nullptr) << "a bar of three slots";
    }
}

TEST(ReturningPlayer, LockedEntriesSayWhichChapterOpensThem) {
    ShippedRun run;
    // At room progress 1 both entries are still locked, as the shop opens at 2 and the village at
    // 3. The presses are a second apart so that each raises its own message.
    ASSERT_TRUE(run.Start(std::string(kReturning) + "0 pref ProgressRoom int 1\n4 press MenuCanvas/MainScreen/ShopButton/Face\n"
                                                    "5 press MenuCanvas/MainScreen/VillageButton/Face\n"))
        << run.Error();
    run.RunUntil(6.0);
    EXPECT_EQ(run.Scene(), "MenuScene");
    run.Stop();
    // Each text is counted separately, so a button naming the other's chapter would fail both
    // counts.
    EXPECT_EQ(run.Lines({"\"kind\":\"ui\"", "\"popup_text\":\"reach chapter 2\""}).size(), 1u);
    EXPECT_EQ(run.Lines({"\"kind\":\"ui\"", "\"popup_text\":\"reach chapter 3\""}).size(), 1u);
}

TEST(ReturningPlayer, LockedEntriesShowTheirPadlockAndChapterUntilTheyOpen) {
    struct Case {
        int progress;
        bool shopLocked, villageLocked;
    };
    // The progress values step over both thresholds: at 1 nothing has opened, at 2 the shop alone,
    // at 3 the village too.
    for (const Case c : {Case{0, true, true}, Case{1, true, true}, Case{2, false, true}, Case{3, false, false}}) {
        SCOPED_TRACE(c.progress);
        ShippedRun run;
        // A locked entry is pressed: it says which chapter opens it, as its padlock does.
        std::string script = std::string(kReturning) + "0 pref ProgressRoom int " + std::to_string(c.progress) + "\n";
        if (c.shopLocked) script += "4 press MenuCanvas/MainScreen/ShopButton/Face\n";
        // Open entries are not pressed: an open village button would fade away from MenuScene, and
        // the checks below need the menu's objects.
        if (c.villageLocked) script += "5 press MenuCanvas/MainScreen/VillageButton/Face\n";
        ASSERT_TRUE(run.Start(script)) << run.Error();
        run.RunUntil(6.0);
        ASSERT_EQ(run.Scene(), "MenuScene");
        for (const auto& [button, locked, chapter] : {std::tuple{"ShopButton", c.shopLocked, "CHAPTER 2"}, std::tuple{"VillageButton", c.villageLocked, "CHAPTER 3"}}) {
            SCOPED_TRACE(button);
            SceneObject* entry = run.GetRuntime().FindByPath(std::string("MenuCanvas/MainScreen/") + button);
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->GetComponent<LockedButton>()->Locked(), locked);
            // The padlock is hidden, not removed, when the entry opens, so its chapter text can be
            // read in either state and stays the same.
            EXPECT_EQ(entry->FindPath("Padlock")->ActiveSelf(), locked);
            EXPECT_EQ(entry->FindPath("Padlock/Chapter/Text")->GetComponent<Text>()->GetText(), chapter);
            // Face and Padlock are separate children of the entry. The dimming must act on Face
            // alone; put on the entry itself, it would be expected to fade the padlock as well.
            const float alpha = CanvasGroup::Resolve(*entry->FindPath("Face")).alpha;
            if (locked) {
                EXPECT_LT(alpha, 0.7f) << "dimmed";
            } else {
                EXPECT_EQ(alpha, 1.f);
            }
            EXPECT_EQ(CanvasGroup::Resolve(*entry->FindPath("Padlock/Lock")).alpha, 1.f) << "the padlock itself is not dimmed";
        }
        run.Stop();
        const std::string shop = c.shopLocked ? "\"locked\":true" : "\"locked\":false";
        const std::string village = c.villageLocked ? "\"locked\":true" : "\"locked\":false";
        // The closing quote in the fragment matches the button's own path and leaves out entries
        // for its children, such as ShopButton/Face.
        EXPECT_EQ(run.Lines({"\"object\":\"MenuCanvas/MainScreen/ShopButton\"", shop}).size(), 1u) << "the transcript tells it";
        EXPECT_EQ(run.Lines({"\"object\":\"MenuCanvas/MainScreen/VillageButton\"", village}).size(), 1u);
        // A message is expected only where the script pressed the entry, that is, where it was
        // locked.
        EXPECT_EQ(run.Lines({"\"popup_text\":\"reach chapter 2\""}).size(), c.shopLocked ? 1u : 0u);
        EXPECT_EQ(run.Lines({"\"popup_text\":\"reach chapter 3\""}).size(), c.villageLocked ? 1u : 0u);
    }
}

TEST(ReturningPlayer, TheChapterBannerKeepsClearOfEveryButtonOnEveryScreen) {
    // The shapes run from narrow to wide, with width to height of about 0.56, 0.46 and 0.75. The
    // heights all differ, so the height alone names the failing case.
    for (const Vec2 screen : {Vec2{1080.f, 1920.f}, Vec2{1080.f, 2340.f}, Vec2{1536.f, 2048.f}}) {
        SCOPED_TRACE(screen.y);
        ShippedRun run;
        ASSERT_TRUE(run.Start(std::string(kReturning) + "0 pref ProgressRoom int 1\n")) << run.Error();
        // The size is set before the run is advanced to the menu, so the rectangles read at 4.5
        // belong to this screen.
        run.GetRuntime().GetInput().SetScreenSize(screen);
        run.RunUntil(4.5);
        ASSERT_EQ(run.Scene(), "MenuScene");
        // The path must name an existing object that has a screen rectangle: the result of the
        // search is dereferenced, and value() throws when there is no rectangle.
        const auto rect = [&](const std::string& path) { return UiSystem::ScreenRectOf(*run.GetRuntime().FindByPath("MenuCanvas/MainScreen/" + path)).value(); };
        const UiRect banner = rect("PopupText");
        for (const char* button : {"Title", "BookButton", "ScrollButton", "PlayButton", "ShopButton", "VillageButton", "WheelButton",
                                   "SettingsButton", "ShopButton/Padlock/Chapter", "VillageButton/Padlock/Chapter"}) {
            // The wheel's button shows from room progress 4 (in the row of SHOP and VILLAGE).
            if (!run.GetRuntime().FindByPath("MenuCanvas/MainScreen/" + std::string(button))->ActiveInHierarchy()) continue;
            const UiRect b = rect(button);
            // Two rectangles are apart when one ends before the other begins on at least one axis.
            // Touching edges count as apart: a banner from x 100 with width 200 and a button
            // starting at x 300 pass.
            const bool apart = b.x >= banner.x + banner.width || banner.x >= b.x + b.width || b.y >= banner.y + banner.height ||
                               banner.y >= b.y + b.height;
            EXPECT_TRUE(apart) << button;
        }
    }
}

TEST(ReturningPlayer, TheScrollOpensWithNoEmptyStretchAboveItsFirstRoom) {
    for (const int progress : {1, 2, 5, 9}) {
        SCOPED_TRACE(progress);
        ShippedRun run;
        // From room progress 4 the wheel of fortune opens by itself first: it is closed.
        ASSERT_TRUE(run.Start(std::string(kReturning) + "0 pref SpinningWheelUnlocked int 1\n0 pref ProgressRoom int " +
                              std::to_string(progress) + "\n3.6 press MenuCanvas/SpinningWheel/CloseButton\n" +
                              "4.2 press MenuCanvas/MainScreen/ScrollButton/Face\n"))
            << run.Error();
        run.RunUntil(5.2);
        const ScrollRect* scroll = run.GetRuntime().FindFirst<ScrollRect>();
        ASSERT_NE(scroll, nullptr);
        // 1 is the top of the list and 0 its bottom; a value outside that range would show empty
        // space beyond the content.
        const float at = scroll->NormalizedPosition().y;
        EXPECT_GE(at, 0.f);
        EXPECT_LE(at, 1.f);
        if (progress <= 2) {
            EXPECT_FLOAT_EQ(at, 1.f) << "the first rooms at the top";
        }
        // The latest room passed is in view.
        const UiRect view = UiSystem::ScreenRectOf(scroll->Object()).value();
        // Content holds one child per room in order, so room progress 5 looks at child 4. Progress
        // must be at least 1 here, or the index would wrap round.
        const UiRect room = UiSystem::ScreenRectOf(*scroll->Object().FindPath("Content")->Children()[static_cast<std::size_t>(progress - 1)]).value();
        // The room must lie wholly inside the view from edge to edge, with one unit of slack for
        // rounding.
        EXPECT_GE(room.y + 1.f, view.y);
        EXPECT_LE(room.y + room.height, view.y + view.height + 1.f);
    }
}

// The village's button, open from room progress 3, fades to the village; its close button
// brings back the menu as it was, and every button works.
TEST(ReturningPlayer, TheVillageButtonFadesToTheVillageAndItsCloseButtonBackToAUsableMenu) {
    ShippedRun run;
    ASSERT_TRUE(run.Start(std::string(kReturning) + "0 pref ProgressRoom int 3\n4 press MenuCanvas/MainScreen/VillageButton/Face\n"
                                                    "9 press VillageCanvas/CloseButton\n11 press MenuCanvas/MainScreen/PlayButton/Face\n"))
        << run.Error();
    run.RunUntil(4.5);
    // This pointer is used again after two changes of scene, which relies on the fade panel
    // outliving the scenes it covers.
    SceneObject* fade = run.GetRuntime().FindByPath("FadePanel/Panel");
    ASSERT_NE(fade, nullptr);
    EXPECT_GT(fade->GetComponent<CanvasGroup>()->Alpha(), 0.f) << "the village's fade has begun";
    // The stops at 8.9 and 10.9 come just before the presses at 9 and 11, so each scene is seen
    // settled before the script leaves it.
    run.RunUntil(8.9);
    EXPECT_EQ(run.Scene(), "BuildingScene");
    run.RunUntil(10.9);
    EXPECT_EQ(run.Scene(), "MenuScene");
    EXPECT_EQ(fade->GetComponent<CanvasGroup>()->Alpha(), 0.f);
    // Being transparent is not enough: a panel that still blocked raycasts would swallow the press
    // on the play button at 11.
    EXPECT_FALSE(fade->GetComponent<CanvasGroup>()->BlocksRaycasts());
    run.RunUntil(12.0);
    EXPECT_EQ(run.Scene(), "Room1_Jungle_1") << "the play button works after the village";
    run.Stop();
    EXPECT_TRUE(run.Lines({"\"level\":\"error\"", "BuildingScene"}).empty());
}

TEST(ReturningPlayer, TheSubscribeScreenShowsUntilItIsClosedOnce) {
    ShippedRun run;
    // These are the returning player's values without SubscribeScreen, so the screen is still due.
    const std::string visit = "0 pref BenchmarkQualitySet int 2\n0 pref SinglePlayerCurrentRoom int 1\n";
    ASSERT_TRUE(run.Start(visit + "4 press MenuCanvas/SubscribeScreen/NextButton\n6 press MenuCanvas/SubscribeScreen/CloseButton\n"))
        << run.Error();
    run.RunUntil(6.5);
    // Closing the screen is what stores the 1; the restart below depends on it.
    EXPECT_EQ(PlayerData::SubscribeScreen(), 1);
    run.Stop();
    EXPECT_EQ(run.Lines({"\"screen\":\"MenuCanvas/SubscribeScreen\"", "\"shown\":true"}).size(), 1u);
    EXPECT_EQ(run.Lines({"\"screen\":\"MenuCanvas/SubscribeScreen\"", "\"shown\":false"}).size(), 1u);
    ASSERT_TRUE(run.Start()) << run.Error();
    run.RunUntil(4.5);
    EXPECT_EQ(run.Scene(), "MenuScene");
    run.Stop();
    // No shown value is named, so an entry for either opening or closing would fail this.
    EXPECT_TRUE(run.Lines({"\"screen\":\"MenuCanvas/SubscribeScreen\""}).empty());
}

TEST(ReturningPlayer, TheSettingsPopupChangesQualitySoundAndMusic) {
    ShippedRun run;
    ASSERT_TRUE(run.Start(std::string(kReturning) + "4 press MenuCanvas/MainScreen/SettingsButton/Face\n"
                                                    "5 press MenuCanvas/SettingsPopup/Panel/Quality/Left\n"
                                                    "5.5 press MenuCanvas/SettingsPopup/Panel/Sound/Toggle\n"
                                                    "6 press MenuCanvas/SettingsPopup/Panel/Music/Toggle\n"
                                                    "6.5 press MenuCanvas/SettingsPopup/Panel/CloseButton\n"))
        << run.Error();
    run.RunUntil(7.0);
    // One press on Left steps the quality down from the stored 2 to 1, and the active rendering
    // configuration must follow it.
    EXPECT_EQ(PlayerData::BenchmarkQualitySet(), 1);
    EXPECT_EQ(Graphics::ActiveRenderingConfiguration(), "Medium");
    // The default of -1 tells a stored 0 from a setting that was never written.
    EXPECT_EQ(Platform::Prefs().GetInt("Sound", -1), 0);
    EXPECT_EQ(Platform::Prefs().GetInt("Music", -1), 0);
    // The stored settings alone would not prove silence, so the volumes in force are checked as
    // well.
    EXPECT_EQ(Audio::CategoryVolume("Music"), 0.f);
    EXPECT_EQ(Audio::CategoryVolume("Other"), 0.f);
    run.Stop();
    EXPECT_EQ(run.Lines({"\"popup\":\"MenuCanvas/SettingsPopup\"", "\"shown\":true"}).size(), 1u);
    EXPECT_EQ(run.Lines({"\"popup\":\"MenuCanvas/SettingsPopup\"", "\"shown\":false"}).size(), 1u);
    EXPECT_EQ(run.Lines({"\"event\":\"game_screen\"", "\"screen_name\":\"settings_screen\"", "\"sdk\":\"attribution\""}).size(), 1u);
}

} // namespace
} // namespace vz::test
