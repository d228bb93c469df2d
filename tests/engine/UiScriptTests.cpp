// The runner script's "press OBJECT/PATH": a person's tap on a UI element found by path.
#include "UiTestScene.h"
#include "app/runner/Script.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Plays short runner scripts against a small menu and checks that "press" leaves the same journal
// as a tap by hand, or else logs an error and feeds no touch. Run alternates due commands with
// frames, as a press needs several frames to go down and up. Mistakes in the script's text come
// back from Parse, while a target that cannot be tapped is reported to the log during the run.
class UiScript : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Parse checks a command's arguments, so the commands must be registered before a test
        // parses a script.
        RegisterBuiltinScriptCommands();
    }
    // Play sits at 740, 660, so a tap at the canvas centre would miss it. Far lies at y 5960 on a
    // screen 1920 high, and Hidden is inactive.
    void BuildMenu() {
        const std::string far = ButtonJson("Far", 0, 5000);
        const std::string hidden = R"({"name": "Hidden", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image"}]})";
        Build(CanvasScene({ButtonJson("Play", 200, -300), far, hidden}));
    }
    // Runs the script for a few frames, as the runner does: due commands, then a frame.
    void Run(const std::string& text, int frames = 4) {
        std::string error;
        auto script = Script::Parse(text, "play.txt", error);
        ASSERT_TRUE(script) << error;
        ScriptRun run{*runtime};
        for (int i = 0; i < frames; ++i) {
            // Commands come before the frame, so that the touch they feed is seen in that same
            // frame.
            script->RunDue(run, runtime->GetTime().realTime);
            runtime->Frame();
        }
    }
};

TEST_F(UiScript, PressTapsTheButtonAsAPersonWould) {
    BuildMenu();
    Run("0 press Canvas/Play\n");
    EXPECT_THAT(Journal::Entries(),
                ElementsAre("ui.down Play", "game.pressed over-ui", "ui.up Play", "ui.click Play", "game.released"));
}

TEST_F(UiScript, PressUsesAFreeFingerWhenOneIsDown) {
    BuildMenu();
    // The held finger at 100, 100 is clear of Play. Eight frames leave time for a press that
    // starts only at 0.05 s.
    Run("0 down 100 100\n0.05 press Canvas/Play\n", 8);
    EXPECT_THAT(Journal::With("ui."), ElementsAre("ui.down Play", "ui.up Play", "ui.click Play"));
    EXPECT_EQ(runtime->GetInput().TouchCount(), 1);   // the first finger is still down
}

TEST_F(UiScript, PressReportsWhatItCannotTap) {
    const struct {
        const char* path;
        const char* error;
    } cases[] = {
        {"Canvas/Nope", "Script line 2: no object \"Canvas/Nope\""},
        {"Canvas/Far", "Script line 2: \"Canvas/Far\" is not on screen"},
        {"Canvas/Hidden", "Script line 2: \"Canvas/Hidden\" is not on screen"},
        {"Probe", "Script line 2: \"Probe\" is not on screen"},   // not a UI element
    };
    BuildMenu();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        log.Clear();
        Journal::Clear();
        Run(std::string("# menu\n0 press ") + c.path + "\n");
        EXPECT_TRUE(log.Contains(c.error));
        EXPECT_THAT(Journal::Entries(), IsEmpty());   // no touch was fed
    }
}

TEST_F(UiScript, PressNamesOneObject) {
    std::string error;
    // The argument count is checked while parsing, so this needs no scene.
    EXPECT_FALSE(Script::Parse("0 press\n", "play.txt", error));
    EXPECT_THAT(error, HasSubstr("play.txt:1: press: wrong number of arguments"));
    EXPECT_FALSE(Script::Parse("0 press A B\n", "play.txt", error));
}

} // namespace
} // namespace vz::test
