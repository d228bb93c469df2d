// The runner's script language: what it accepts, and how it names a bad line.
#include "app/runner/GameSession.h"
#include "app/runner/RunOptions.h"
#include "app/runner/Script.h"
#include "engine/ui/UiSystem.h"
#include "engine/input/Input.h"
#include "platform/Platform.h"
#include "platform/Simulation.h"
#include "support/RuntimeFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace vz::test {
namespace {

// These tests parse script text with Script::Parse and play it against a Runtime through RunDue,
// which carries out the commands whose time has come; Frame then makes the resulting input
// visible. The fixture supplies the runtime and registers the built-in commands before any
// parsing. The last test needs neither: it starts whole headless game sessions, measures where a
// button lies in one and taps that place in others with different stored quality presets.
class ScriptLanguage : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        RegisterBuiltinScriptCommands();
    }
};

TEST_F(ScriptLanguage, BadLinesAreNamedWithTheirNumber) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"1 tap 10 20\n2 jump\n", "play.txt:2: unknown command \"jump\""},
        {"# comment\n\nsoon tap 1 2\n", "play.txt:3: \"soon\" is not a time in seconds"},
        {"-1 quit\n", "play.txt:1: \"-1\" is not a time in seconds"},
        {"1 tap 10\n", "play.txt:1: tap: expects X Y [touch id] (usage: tap X Y [id])"},
        {"1 tap ten 20\n", "play.txt:1: tap: X and Y are numbers (screen pixels)"},
        {"1 focus away\n", "play.txt:1: focus: expects lost or gained"},
        {"1 pref Coins int lots\n", "play.txt:1: pref: an int value is a whole number"},
        {"1 pref Coins long 3\n", "play.txt:1: pref: the type is int, float or string"},
        {"1\n", "play.txt:1: expected a time and a command"},
        {"1 quit now\n", "play.txt:1: quit: wrong number of arguments (usage: quit)"},
    };
    for (const auto& c : cases) {
        std::string error;
        auto script = Script::Parse(c.text, "play.txt", error);
        EXPECT_FALSE(script) << c.text;
        // Only the beginning is compared, up to the length of the expected text, so a message may
        // go on after it.
        EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error) << c.text;
    }
}

TEST_F(ScriptLanguage, CommandsRunInTimeOrderWhenTheirTimeComes) {
    std::string error;
    // The lines are deliberately mixed: the times are out of order, one uses the "at" form, one
    // ends in a carriage return and one has a trailing comment.
    auto script = Script::Parse("at 0.5 net off\n0 pref Coins int 7\r\n0.5 fill off  # no ads\n2 clock +3600\n3 quit\n", "play.txt", error);
    ASSERT_TRUE(script) << error;
    Runtime& rt = Start();
    ScriptRun run{rt};
    // Read before any command runs, as the base for measuring the clock command's jump.
    auto before = Platform::WallClock().Now();
    script->RunDue(run, 0.0);
    EXPECT_EQ(Platform::Prefs().GetInt("Coins"), 7);
    EXPECT_TRUE(Simulation::Online());
    script->RunDue(run, 0.5);
    EXPECT_FALSE(Simulation::Online());
    EXPECT_FALSE(Simulation::AdFill());
    script->RunDue(run, 2.5);
    // 3600 seconds are 3,600,000,000 microseconds, more than a 32-bit int holds, hence the LL. The
    // exact match also needs a clock that does not advance by itself between the two readings.
    EXPECT_EQ(Platform::WallClock().Now().utcMicros - before.utcMicros, 3600LL * 1000000LL);
    EXPECT_FALSE(run.quit);
    script->RunDue(run, 3.0);
    EXPECT_TRUE(run.quit);
    EXPECT_TRUE(script->Finished());
    // The network and ad settings are reached through static calls rather than through this test's
    // runtime, so they are put back here.
    Simulation::Reset();
}

TEST_F(ScriptLanguage, ATapIsSeenAsBeganThenEndedOverTwoFrames) {
    std::string error;
    auto script = Script::Parse("0 tap 100 200\n", "play.txt", error);
    ASSERT_TRUE(script) << error;
    Runtime& rt = Start();
    ScriptRun run{rt};
    // A single call is enough for the whole tap: the release shows in the second frame without
    // another RunDue.
    script->RunDue(run, 0.0);
    rt.Frame();
    EXPECT_TRUE(Input::PointerPressedThisFrame());
    EXPECT_EQ(Input::PointerPosition(), Vec2(100, 200));
    rt.Frame();
    EXPECT_TRUE(Input::PointerReleasedThisFrame());
    rt.Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

// The script's X and Y are written for its tap space and land at the same place of a
// smaller or larger current screen; without a space they are the screen's own pixels.
TEST_F(ScriptLanguage, TapsAreMappedFromTheScriptsSpaceOntoTheCurrentScreen) {
    struct Case {
        Vec2 space, screen, at;
    };
    // Each axis scales by screen over space: 540 * 864 / 1080 = 432 and 480 * 1536 / 1920 = 384.
    const Case cases[] = {
        {{1080, 1920}, {1080, 1920}, {540, 480}},
        {{1080, 1920}, {864, 1536}, {432, 384}},   // the medium preset's resolution
        {{1080, 1920}, {540, 960}, {270, 240}},
        {{0, 0}, {864, 1536}, {540, 480}},         // the window: its own pixels
    };
    std::string error;
    auto script = Script::Parse("0 down 540 480\n0 move 540 480\n1 tap 540 480\n", "play.txt", error);
    ASSERT_TRUE(script) << error;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        // The fixture is rebuilt by hand so that every case starts with a fresh runtime and no
        // touch left from the one before.
        TearDown();
        SetUp();
        Runtime& rt = Start();
        rt.GetInput().SetScreenSize(c.screen);
        ScriptRun run{rt, c.space};
        // Running a script uses up its commands, so each case plays its own copy from the start.
        Script s = *script;
        s.RunDue(run, 0.0);
        rt.Frame();
        EXPECT_EQ(Input::PointerPosition(), c.at);
        // The script's down has no matching up. The touch is released here, in screen pixels, and
        // a frame passes so that the tap at 1 counts as a new press.
        rt.GetInput().TouchUp(0, c.at);
        rt.Frame();
        s.RunDue(run, 1.0);
        rt.Frame();
        EXPECT_TRUE(Input::PointerPressedThisFrame());
        EXPECT_EQ(Input::PointerPosition(), c.at);
    }
}

// The shipped game: one script presses the play button by its place on the 1080 × 1920
// screen whatever resolution the stored quality preset gives the headless run.
TEST(HeadlessScript, OneScriptTapsTheSamePlaceUnderEveryQualityPreset) {
    RegisterBuiltinScriptCommands();
    const std::string dir = (std::filesystem::temp_directory_path() / ("vezer-taps-" + std::to_string(::getpid()))).string();
    // Plays a new session in two stages: the first stops for measuring the screen and the button,
    // the second lets the tap take effect. It returns the active scene's name, or an empty string
    // after a failed start or parse, which then fails the caller's comparison.
    auto run = [&](int preset, const std::string& tap, Vec2* playCentre, Vec2* screen) {
        // Clears what the previous session stored, so only the script's own pref lines choose the
        // preset and the room.
        std::filesystem::remove_all(dir);
        RunOptions options;
        options.headless = true;
        options.contentDir = VZ_TEST_CONTENT_DIR;
        options.dataDir = dir;
        options.quiet = true;
        std::string error;
        auto session = GameSession::Start(options, error);
        if (!session) {
            ADD_FAILURE() << error;
            return std::string();
        }
        auto script = Script::Parse("0 pref BenchmarkQualitySet int " + std::to_string(preset) +
                                        "\n0 pref SinglePlayerCurrentRoom int 1\n0 pref SubscribeScreen int 1\n" + tap,
                                    "taps", error);
        if (!script) {
            ADD_FAILURE() << error;
            return std::string();
        }
        RunFrames(*session, &*script, 4.0, false);
        Runtime& rt = session->GetRuntime();
        if (screen) *screen = rt.GetInput().ScreenSize();
        if (playCentre) {
            SceneObject* face = rt.FindByPath("MenuCanvas/MainScreen/PlayButton/Face");
            // If the button or its centre is not found, playCentre keeps its zero and the caller's
            // check on centre.x stops the test.
            if (auto at = face ? UiSystem::ScreenCenterOf(*face) : std::nullopt) *playCentre = *at;
        }
        RunFrames(*session, &*script, 5.5, false);
        return rt.ActiveScene().name;
    };
    Vec2 centre{0.f}, full{0.f};
    // The measuring pass has no tap and so stays in the menu. Its screen is the full 1080 by 1920,
    // which makes the measured centre usable as script coordinates.
    ASSERT_EQ(run(2, "", &centre, &full), "MenuScene");
    ASSERT_EQ(full, Vec2(1080, 1920));   // the high preset keeps the full screen
    ASSERT_GT(centre.x, 0.f);
    const std::string tap = fmt::format("4 tap {} {}\n", centre.x, centre.y);
    // Preset 2 runs again, this time with the tap, so the unscaled case is covered as well.
    for (int preset : {2, 1, 0}) {
        SCOPED_TRACE(preset);
        Vec2 screen{0.f};
        EXPECT_EQ(run(preset, tap, nullptr, &screen), "Room1_Jungle_1");
        // Proves that the screen really was smaller, 0.8 of the full size on each side, when the
        // same tap still opened the room.
        if (preset == 1) {
            EXPECT_EQ(screen, Vec2(864, 1536));
        }
    }
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace vz::test
