// The window's display: a resolution change (the graphics quality) never resizes the window
// or the screen the game sees; it only draws the world at a smaller scale.
#include "app/window/FramePainter.h"
#include "app/window/WindowDisplay.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/GraphicsSystem.h"
#include "engine/input/Input.h"
#include "game/audio_quality/VideoQualitySettings.h"
#include "support/RuntimeFixture.h"
#include "window/PictureRun.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vz::test {
namespace {

class WindowDisplayTest : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        Start();
        runtime->GetInput().SetScreenSize({540.f, 960.f});
        runtime->GetSystem<GraphicsSystem>()->SetDisplay(std::make_unique<WindowDisplay>(*runtime));
    }
    float WorldScale() { return runtime->GetSystem<GraphicsSystem>()->WorldScale(); }
};

TEST_F(WindowDisplayTest, AResolutionChangeKeepsTheScreenAndScalesTheWorld) {
    struct Case {
        int width, height;
        float worldScale;
    };
    // Each side's share, the smaller of the two, never above 1.
    for (const Case c : {Case{432, 768, 0.8f}, Case{324, 576, 0.6f}, Case{540, 960, 1.f}, Case{1080, 1920, 1.f},
                         Case{270, 960, 0.5f}, Case{540, 240, 0.25f}}) {
        Graphics::SetResolution(c.width, c.height, true);
        runtime->Frame();
        EXPECT_EQ(runtime->GetInput().ScreenSize(), Vec2(540.f, 960.f)) << c.width << " x " << c.height;
        EXPECT_FLOAT_EQ(WorldScale(), c.worldScale) << c.width << " x " << c.height;
    }
}

TEST_F(WindowDisplayTest, TheWorldIsDrawnAtItsScaleOfTheTargetAndNeverBelowAPixel) {
    Graphics::SetResolution(432, 768, true);
    runtime->Frame();
    EXPECT_EQ(FramePainter::WorldSize(*runtime, {540.f, 960.f}), Vec2(432.f, 768.f));
    EXPECT_EQ(FramePainter::WorldSize(*runtime, {1080.f, 1920.f}), Vec2(864.f, 1536.f));   // a screenshot at twice the screen
    runtime->GetSystem<GraphicsSystem>()->SetWorldScale(0.1f);
    EXPECT_EQ(FramePainter::WorldSize(*runtime, {5.f, 5.f}), Vec2(1.f, 1.f));
}

TEST_F(WindowDisplayTest, AWorldScaleThatIsNotAPositiveNumberIsRefused) {
    GraphicsSystem* graphics = runtime->GetSystem<GraphicsSystem>();
    graphics->SetWorldScale(0.5f);
    for (float bad : {0.f, -1.f, std::nanf("")}) graphics->SetWorldScale(bad);
    EXPECT_FLOAT_EQ(graphics->WorldScale(), 0.5f);
    graphics->SetWorldScale(0.01f);
    EXPECT_FLOAT_EQ(graphics->WorldScale(), 0.1f);
    graphics->SetWorldScale(3.f);
    EXPECT_FLOAT_EQ(graphics->WorldScale(), 1.f);
}

TEST(WindowQuality, EveryGraphicsPresetKeepsTheScreenAndOnlyScalesTheWorld) {
    // The shipped game as the window runs it (its screen is the window's drawable), a
    // returning player on the menu; the presets are applied as the settings' arrows do.
    PictureRun run(VZ_TEST_CONTENT_DIR, {540.f, 960.f}, "0 pref BenchmarkQualitySet int 2\n0 pref SinglePlayerCurrentRoom int 1\n");
    ASSERT_TRUE(run.Started()) << run.Error();
    run.RunUntil(4.0);
    ASSERT_NE(VideoQualitySettings::Instance.Get(), nullptr);
    struct Step {
        int preset;
        float worldScale;
    };
    for (const Step step : {Step{1, 0.8f}, Step{0, 0.6f}, Step{2, 1.f}}) {
        VideoQualitySettings::Instance->SetGameQuality(step.preset);
        run.Frame();
        EXPECT_EQ(run.GetRuntime().GetInput().ScreenSize(), Vec2(540.f, 960.f)) << "preset " << step.preset;
        EXPECT_FLOAT_EQ(run.GetRuntime().GetSystem<GraphicsSystem>()->WorldScale(), step.worldScale) << "preset " << step.preset;
        const RgbaImage shot = run.Capture();
        EXPECT_EQ(shot.Width(), 540);
        EXPECT_EQ(shot.Height(), 960);
    }
}

} // namespace
} // namespace vz::test
