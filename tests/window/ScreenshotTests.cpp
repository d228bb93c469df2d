// Pictures of the fixture scene: from the screenshot option, from inside a run, and from
// the game's own screenshot request.
#include "window/PictureRun.h"

#include "engine/core/Register.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Behaviour.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>

namespace vz::test {
namespace {

namespace fs = std::filesystem;

// Moves its object along X when a script calls it ("call Crate Step 3").
class FixtureMover final : public Behaviour {
    VZ_TYPE(FixtureMover, Behaviour)
public:
    // The script finds the method by this string, so it must match the word in the "call" line.
    static void Describe(Schema<FixtureMover>& s) { s.Method("Step", &FixtureMover::Step); }
    void Step(float dx) { Object().Translate({dx, 0.f, 0.f}, Space::World); }
};

// The object must carry a MeshRenderer, since its colour is the base that LooksLike compares
// against.
Color ColorOf(SceneObject& o) { return o.GetComponent<MeshRenderer>()->GetColor(); }

std::string Describe(Rgba8 p) { return fmt::format("({}, {}, {})", p.r, p.g, p.b); }

// Runs the built program through the shell and waits for it. Its output is thrown away, so the
// exit code is all a test learns; -1 stands for a shell that did not exit normally and matches no
// expected code.
int RunVezer(const std::string& args) {
    const int status = std::system((std::string(VZ_TEST_BIN_DIR) + "/vezer " + args + " >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Screenshot, TheFixtureSceneShowsEachShapeWhereItsPositionProjects) {
    PictureRun run(FixtureContent());
    ASSERT_TRUE(run.Started()) << run.Error();
    run.RunUntil(0.5);
    const RgbaImage shot = run.Capture();
    ASSERT_EQ(shot.Width(), 540);
    ASSERT_EQ(shot.Height(), 960);
    EXPECT_FALSE(shot.IsUniform());
    // Each shape's centre, and a patch of floor no shape stands on.
    struct Look {
        const char* name;
        // Left empty, the object's own position is looked up when its turn comes.
        std::optional<Vec3> at;
    };
    const Look looks[] = {{"Crate", {}}, {"Pillar", {}}, {"Heroine", {}}, {"Ball", {}}, {"Sign", {}}, {"Floor", Vec3{1.5f, 0.f, -4.f}}};
    for (const Look& l : looks) {
        SceneObject* o = run.Find(l.name);
        ASSERT_NE(o, nullptr);
        const Rgba8 p = run.PixelAt(shot, l.at ? *l.at : o->Position());
        // The light dims each shape by an unknown factor, so the colour is matched by its
        // proportions and not exactly, unlike the sky below.
        EXPECT_TRUE(LooksLike(p, ColorOf(*o))) << l.name << " shows " << Describe(p);
    }
    // The sky is the camera's clear colour, unlit.
    EXPECT_EQ(shot.At(270, 150), (Rgba8{0x87, 0xb5, 0xe0, 255}));
}

TEST(Screenshot, AScriptedMoveShowsTheObjectElsewhere) {
    TypeRegistry::Instance().Add<FixtureMover>();
    PictureRun run(FixtureContent(), {540.f, 960.f}, "0.5 call Crate Step 3\n");
    ASSERT_TRUE(run.Started()) << run.Error();
    SceneObject* crate = run.Find("Crate");
    ASSERT_NE(crate, nullptr);
    // The test attaches the mover itself, and must do so before simulated time reaches 0.5, when
    // the script calls Step on the crate.
    crate->AddComponent<FixtureMover>();
    const Color red = ColorOf(*crate);
    const Vec3 before = crate->Position();

    // Stops short of the command at 0.5, so this picture has the crate in its first place; the run
    // to 1.0 below carries on from here and passes the command.
    run.RunUntil(0.4);
    const RgbaImage first = run.Capture();
    EXPECT_TRUE(LooksLike(run.PixelAt(first, before), red));

    run.RunUntil(1.0);
    const Vec3 after = crate->Position();
    ASSERT_FLOAT_EQ(after.x, before.x + 3.f);
    const RgbaImage second = run.Capture();
    const Rgba8 there = run.PixelAt(second, after);
    const Rgba8 left = run.PixelAt(second, before);
    EXPECT_TRUE(LooksLike(there, red)) << Describe(there);
    EXPECT_FALSE(LooksLike(left, red)) << "still red where it stood: " << Describe(left);
    // Not being red could also mean a wrong pixel or a stray shape; seeing the floor's colour
    // shows that the crate really uncovered it.
    EXPECT_TRUE(LooksLike(left, ColorOf(*run.Find("Floor")))) << Describe(left);
}

TEST(Screenshot, TheGamesOwnScreenshotIsTheFrameDrawnAtTwiceTheScreen) {
    PictureRun run(FixtureContent(), {270.f, 480.f});
    ASSERT_TRUE(run.Started()) << run.Error();
    run.RunUntil(0.3);
    const fs::path file = run.DataDir() / "Screenshot_0.png";
    // The 2 multiplies the screen's sides: 270 by 480 becomes the 540 by 960 checked below.
    Graphics::RequestScreenshot(file.string(), 2);
    run.Frame();   // the display writes it at the start of the next frame
    std::string error;
    auto shot = LoadPng(file.string(), error);
    ASSERT_TRUE(shot) << error;
    EXPECT_EQ(shot->Width(), 540);
    EXPECT_EQ(shot->Height(), 960);
    SceneObject* crate = run.Find("Crate");
    ASSERT_NE(crate, nullptr);
    // The projection takes its size from the picture, so the crate is found in the doubled image
    // without scaling the point by hand.
    EXPECT_TRUE(LooksLike(run.PixelAt(*shot, crate->Position()), ColorOf(*crate)));
}

// Gives each test of the command-line option a folder of its own, for the picture and the
// program's data, and removes it afterwards.
class ScreenshotOption : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests running at the same time out of each
        // other's folders.
        dir = fs::temp_directory_path() / ("vezer-shot-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An id can come round again, so anything an earlier process left under this name is
        // cleared first.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // Adds the content and data folders that each launch here needs, so a test spells out just the
    // options it is about.
    std::string Args(const std::string& more) const {
        return "--content " + FixtureContent() + " --data-dir " + (dir / "data").string() + " " + more;
    }
    fs::path dir;
};

TEST_F(ScreenshotOption, WritesThePictureTheRunDrawsWithoutADisplay) {
    const fs::path png = dir / "shot.png";
    // No display: the option must not need one.
    ASSERT_EQ(RunVezer("--screenshot " + png.string() + " --at 0.5 --size 270x480 " + Args("")), 0);
    std::string error;
    auto shot = LoadPng(png.string(), error);
    ASSERT_TRUE(shot) << error;
    // The sizes are asserted, not just expected, because the loop below indexes both pixel arrays
    // by one count.
    ASSERT_EQ(shot->Width(), 270);
    ASSERT_EQ(shot->Height(), 480);
    EXPECT_FALSE(shot->IsUniform());
    // The same run inside this process draws the very same picture.
    PictureRun run(FixtureContent(), {270.f, 480.f});
    ASSERT_TRUE(run.Started()) << run.Error();
    run.RunUntil(0.5);
    const RgbaImage here = run.Capture();
    std::size_t differ = 0;
    // Counting the differences gives one failure with a total, where a check per pixel could print
    // up to 129600 of them.
    for (std::size_t i = 0; i < here.Pixels().size(); ++i) differ += !(here.Pixels()[i] == shot->Pixels()[i]);
    EXPECT_EQ(differ, 0u);
}

// Code 2 answers options that are missing or out of range, before a picture is made; code 1
// answers a well-formed request whose file cannot be written, here because its folder was never
// created.
TEST_F(ScreenshotOption, BadRequestsAreRefusedWithTheirExitCodes) {
    struct Case {
        std::string args;
        int code;
    };
    const std::string png = (dir / "x.png").string();
    const Case cases[] = {
        {"--screenshot " + png, 2},                              // no --at
        {"--at 1", 2},                                           // no --screenshot
        {"--screenshot " + png + " --at -1", 2},
        {"--screenshot " + png + " --at 1 --size 540", 2},
        {"--screenshot " + png + " --at 1 --size 8x8", 2},
        {"--screenshot " + png + " --at 1 --size 99999x960", 2},
        {"--screenshot " + (dir / "missing" / "x.png").string() + " --at 0.1", 1},   // cannot be written
    };
    // Each case gets valid content and data folders, so the refusal can only come from the
    // screenshot options themselves.
    for (const Case& c : cases) EXPECT_EQ(RunVezer(c.args + " " + Args("")), c.code) << c.args;
    // The refused requests that name this file must not leave even an empty one behind.
    EXPECT_FALSE(fs::exists(png));
}

} // namespace
} // namespace vz::test
