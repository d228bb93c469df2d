// The runner's script language: what it accepts, and how it names a bad line.
#include "app/runner/Script.h"
#include "engine/input/Input.h"
#include "platform/Platform.h"
#include "platform/Simulation.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace vz::test {
namespace {

// Feeds short script texts to the parser and runs the good ones against a simulated runtime. Parse
// gives back an empty script and fills the error string when a line is bad; otherwise RunDue is
// handed a script time and carries out the commands due by then. Their effects are read back from
// the platform, the simulation switches and the input state. SetUp registers the built-in commands
// first, since a name that is not registered is reported as unknown.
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
        // Only the front of the message is compared, so a longer error may follow the expected
        // text. An error shorter than that still fails, as substr then returns all of it.
        EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error) << c.text;
    }
}

TEST_F(ScriptLanguage, CommandsRunInTimeOrderWhenTheirTimeComes) {
    std::string error;
    // The text is out of order on purpose: the line for 0.5 comes before the line for 0. It also
    // mixes in an optional "at", a Windows line end, a trailing comment and a signed number.
    auto script = Script::Parse("at 0.5 net off\n0 pref Coins int 7\r\n0.5 fill off  # no ads\n2 clock +3600\n3 quit\n", "play.txt", error);
    ASSERT_TRUE(script) << error;
    Runtime& rt = Start();
    ScriptRun run{rt};
    auto before = Platform::WallClock().Now();
    script->RunDue(run, 0.0);
    EXPECT_EQ(Platform::Prefs().GetInt("Coins"), 7);
    // The net line is first in the text but due at 0.5, so it must not have run yet.
    EXPECT_TRUE(Simulation::Online());
    script->RunDue(run, 0.5);
    EXPECT_FALSE(Simulation::Online());
    EXPECT_FALSE(Simulation::AdFill());
    // No call is made at exactly 2: a command whose time has passed runs at the next call.
    script->RunDue(run, 2.5);
    // 3600 s is 3,600,000,000 microseconds, too large for a 32-bit int, hence the LL.
    EXPECT_EQ(Platform::WallClock().Now().utcMicros - before.utcMicros, 3600LL * 1000000LL);
    EXPECT_FALSE(run.quit);
    script->RunDue(run, 3.0);
    EXPECT_TRUE(run.quit);
    EXPECT_TRUE(script->Finished());
    // The switches are static and would otherwise carry over into later tests.
    Simulation::Reset();
}

TEST_F(ScriptLanguage, ATapIsSeenAsBeganThenEndedOverTwoFrames) {
    std::string error;
    auto script = Script::Parse("0 tap 100 200\n", "play.txt", error);
    ASSERT_TRUE(script) << error;
    Runtime& rt = Start();
    ScriptRun run{rt};
    // The tap is queued before the frame, so the first frame sees the press and the second the
    // release.
    script->RunDue(run, 0.0);
    rt.Frame();
    EXPECT_TRUE(Input::PointerPressedThisFrame());
    EXPECT_EQ(Input::PointerPosition(), Vec2(100, 200));
    rt.Frame();
    EXPECT_TRUE(Input::PointerReleasedThisFrame());
    rt.Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

} // namespace
} // namespace vz::test
