// The window's display: resolution changes fit the desktop, and with no window the
// picture keeps its size.
#include "app/window/SdlLibraries.h"
#include "app/window/WindowDisplay.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/GraphicsSystem.h"
#include "engine/input/Input.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vz::test {
namespace {

class WindowDisplayTest : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        Start();
        runtime->GetInput().SetScreenSize({540.f, 960.f});
    }
};

TEST_F(WindowDisplayTest, WithoutAWindowTheScreenKeepsItsSize) {
    runtime->GetSystem<GraphicsSystem>()->SetDisplay(std::make_unique<WindowDisplay>(*runtime, nullptr));
    Graphics::SetResolution(648, 1404, true);
    runtime->Frame();
    EXPECT_EQ(runtime->GetInput().ScreenSize(), Vec2(540.f, 960.f));
}

TEST_F(WindowDisplayTest, ANewResolutionResizesTheWindowWithinTheDesktopKeepingItsShape) {
    // SDL's dummy video driver: a desktop of 1024 × 768 and no screen at all.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SdlLibraries sdl(SDL_INIT_VIDEO);
    ASSERT_TRUE(sdl.Ok()) << sdl.Error();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 540, 960, SDL_WINDOW_RESIZABLE);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    runtime->GetSystem<GraphicsSystem>()->SetDisplay(std::make_unique<WindowDisplay>(*runtime, window));

    Graphics::SetResolution(648, 1404, true);
    runtime->Frame();
    const Vec2 size = runtime->GetInput().ScreenSize();
    EXPECT_LE(size.x, static_cast<float>(usable.w));
    EXPECT_LE(size.y, static_cast<float>(usable.h));
    EXPECT_NEAR(size.x / size.y, 648.f / 1404.f, 0.01f);
    EXPECT_FALSE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN);   // a desktop window stays a window

    Graphics::SetResolution(300, 500, false);   // small enough to fit as asked
    runtime->Frame();
    EXPECT_EQ(runtime->GetInput().ScreenSize(), Vec2(300.f, 500.f));
    SDL_DestroyWindow(window);
}

} // namespace
} // namespace vz::test
