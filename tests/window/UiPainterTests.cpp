// What the UI painter draws over the world: canvas-group alpha, turned elements, masks,
// texts, sprite images, controls held down and images that cannot be used.
#include "app/window/FrameRenderer.h"
#include "app/window/SdlLibraries.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "window/DrawFixture.h"
#include "window/PictureRun.h"

namespace vz::test {
namespace {

// An element at (x, y) from the canvas centre (canvas units are pixels here, y up).
std::string Element(const std::string& name, float x, float y, float w, float h, const std::string& components,
                    const std::vector<std::string>& children = {}, const std::string& object = "") {
    return fmt::format(R"({{"name": "{}"{}, "components": [{{"type": "RectTransform", "sizeDelta": [{}, {}], "anchoredPosition": [{}, {}]}}{}],
                          "children": [{}]}})",
                       name, object, w, h, x, y, components, fmt::join(children, ","));
}

std::string Canvas(const std::vector<std::string>& children) {
    return fmt::format(R"({{"name": "Canvas", "components": [{{"type": "Canvas", "referenceResolution": [200, 200]}}, {{"type": "RectTransform"}}],
                          "children": [{}]}})",
                       fmt::join(children, ","));
}

std::string Image(const std::string& color, const std::string& more = "") {
    return fmt::format(R"(, {{"type": "Image", "color": "{}"{}}})", color, more);
}

using UiPainterTest = DrawFixture;

// The pixel of the canvas point (x, y from the centre, y up).
Rgba8 CanvasPixel(const RgbaImage& shot, int x, int y) { return shot.At(100 + x, 99 - y); }

TEST_F(UiPainterTest, CanvasGroupAlphasMultiplyDownTheTree) {
    Build({CameraJson(),
           Canvas({Element("Half", -50, 50, 60, 60, R"(, {"type": "CanvasGroup", "alpha": 0.5})",
                           {Element("Red", 0, 0, 60, 60, Image("#ff0000"))}),
                   Element("Quarter", 50, 50, 60, 60, R"(, {"type": "CanvasGroup", "alpha": 0.5})",
                           {Element("Inner", 0, 0, 60, 60, R"(, {"type": "CanvasGroup", "alpha": 0.5})" + Image("#ffffff"))}),
                   Element("Hidden", 0, -50, 60, 60, R"(, {"type": "CanvasGroup", "alpha": 0})" + Image("#ffffff")),
                   Element("Faint", 50, -50, 60, 60, Image("#ffffff80"))})});
    const RgbaImage shot = Shot();
    EXPECT_NEAR(CanvasPixel(shot, -50, 50).r, 128, 1);
    EXPECT_EQ(CanvasPixel(shot, -50, 50).g, 0);
    EXPECT_NEAR(CanvasPixel(shot, 50, 50).r, 64, 1);
    EXPECT_EQ(CanvasPixel(shot, 0, -50), (Rgba8{0, 0, 0, 255}));
    EXPECT_NEAR(CanvasPixel(shot, 50, -50).g, 128, 1);   // the colour's own alpha counts too
}

TEST_F(UiPainterTest, AnElementTurnedAboutZIsDrawnTurned) {
    Build({CameraJson(), Canvas({Element("Diamond", 0, 0, 60, 60, Image("#ffffff"), {}, R"(, "rotation": [0, 0, 45])")})});
    const RgbaImage shot = Shot();
    EXPECT_EQ(CanvasPixel(shot, 0, 0).r, 255);
    EXPECT_EQ(CanvasPixel(shot, 38, 0).r, 255);    // a corner now points this way
    EXPECT_EQ(CanvasPixel(shot, 0, -38).r, 255);
    EXPECT_EQ(CanvasPixel(shot, 25, 25).r, 0);     // where the square's corner used to be
}

TEST_F(UiPainterTest, ARectMaskClipsItsSubtree) {
    Build({CameraJson(), Canvas({Element("Viewport", -40, 0, 40, 40, R"(, {"type": "RectMask"})",
                                         {Element("Content", 0, 0, 160, 160, Image("#00ff00"))}),
                                 Element("Outside", 60, 0, 20, 20, Image("#0000ff"))})});
    const RgbaImage shot = Shot();
    EXPECT_EQ(CanvasPixel(shot, -40, 0).g, 255);
    EXPECT_EQ(CanvasPixel(shot, -40, 30).g, 0);   // inside the content, outside the mask
    EXPECT_EQ(CanvasPixel(shot, -70, 0).g, 0);
    EXPECT_EQ(CanvasPixel(shot, 60, 0).b, 255);   // a sibling of the mask is not clipped
}

TEST_F(UiPainterTest, TextsAreSetInTheirColourInsideTheirRectangle) {
    Build({CameraJson(), Canvas({Element("Label", 0, 0, 160, 40,
                                         R"(, {"type": "Text", "text": "HHHH", "fontSize": 30, "color": "#ffff00", "alignment": "MiddleCenter"})")})});
    const RgbaImage shot = Shot();
    int lit = 0, outside = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const Rgba8 p = shot.At(x, y);
            const bool inRect = x >= 20 && x < 180 && y >= 80 && y < 120;
            if (p.r > 0 || p.g > 0) (inRect ? lit : outside) += 1;
            if (p.r > 0) {
                EXPECT_EQ(p.b, 0) << x << "," << y;   // yellow, however faint at its edges
            }
        }
    EXPECT_GT(lit, 200);
    EXPECT_EQ(outside, 0);
    // Centred: as much ink left of the middle as right of it.
    int left = 0, right = 0;
    for (int y = 80; y < 120; ++y)
        for (int x = 20; x < 180; ++x) (x < 100 ? left : right) += shot.At(x, y).r > 128;
    EXPECT_NEAR(left, right, (left + right) / 10 + 2);
}

TEST_F(UiPainterTest, AButtonHeldDownShowsDarker) {
    Build({CameraJson(), Canvas({Element("Button", 0, 0, 80, 40, Image("#ffffff") + R"(, {"type": "Button"})")})});
    EXPECT_EQ(CanvasPixel(Shot(), 0, 0).r, 255);
    runtime->GetInput().TouchDown(0, {100.f, 100.f});
    runtime->Frame();
    EXPECT_NEAR(CanvasPixel(Shot(), 0, 0).r, 199, 1);
    runtime->GetInput().TouchUp(0, {100.f, 100.f});
    runtime->Frame();
    EXPECT_EQ(CanvasPixel(Shot(), 0, 0).r, 255);
}

TEST_F(UiPainterTest, AnImageThatCannotBeUsedIsAPlainRectangleAndSaysSo) {
    content->AddCatalog("sprites", R"({"entries": {
        "Missing": {"width": 8, "height": 8, "color": "#ff0000", "image": "images/none-such.png"},
        "Escapes": {"width": 8, "height": 8, "color": "#00ff00", "image": "../outside.png"}}})");
    Build({CameraJson(), Canvas({Element("A", -50, 0, 40, 40, R"(, {"type": "Image", "sprite": "Missing"})"),
                                 Element("B", 50, 0, 40, 40, R"(, {"type": "Image", "sprite": "Escapes"})")})});
    const RgbaImage shot = Shot();
    EXPECT_EQ(CanvasPixel(shot, -50, 0), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(CanvasPixel(shot, 50, 0), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(log.Count("The image \"images/none-such.png\" cannot be loaded"), 1);
    EXPECT_EQ(log.Count("The image \"../outside.png\" is not inside the content folder"), 1);
}

TEST_F(UiPainterTest, TheFrameOverlayWritesItsLinesInTheTopLeftCorner) {
    Build({CameraJson()});
    SdlLibraries sdl(0);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 400, 400, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    {
        FrameRenderer frame(renderer, "");
        frame.Draw(*runtime, {400.f, 400.f});
        frame.DrawOverlay("8.2 ms a frame\nscene S", {400.f, 400.f});
        SDL_RenderFlush(renderer);
    }
    int inCorner = 0, elsewhere = 0;
    SDL_LockSurface(surface);
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x) {
            const auto* p = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
            if (p[0] > 128) (x < 200 && y < 60 ? inCorner : elsewhere) += 1;
        }
    SDL_UnlockSurface(surface);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    EXPECT_GT(inCorner, 50);
    EXPECT_EQ(elsewhere, 0);
}

TEST(UiPainterSprites, ASpriteShowsItsImageTurnedWithItsElement) {
    PictureRun run(FixtureContent());
    ASSERT_TRUE(run.Started()) << run.Error();
    run.RunUntil(0.1);
    SceneObject* badge = run.Find("Canvas/Badge");
    ASSERT_NE(badge, nullptr);
    auto centre = UiSystem::ScreenCenterOf(*badge);
    ASSERT_TRUE(centre);
    const RgbaImage shot = run.Capture();
    const int cx = static_cast<int>(centre->x), cy = static_cast<int>(960.f - centre->y);
    // The badge: a dark middle inside a gold ring 18 to 28 pixels out (64 pixels across).
    const Rgba8 middle = shot.At(cx, cy);
    EXPECT_NEAR(middle.r, 40, 3);
    EXPECT_NEAR(middle.b, 60, 3);
    for (int angle = 0; angle < 360; angle += 45) {
        const float a = static_cast<float>(angle) * 3.14159265f / 180.f;
        const Rgba8 ring = shot.At(cx + static_cast<int>(std::lround(23.f * std::cos(a))), cy + static_cast<int>(std::lround(23.f * std::sin(a))));
        EXPECT_GT(ring.r, 230) << angle;
        EXPECT_NEAR(ring.g, 196, 20) << angle;
        EXPECT_LT(ring.b, 30) << angle;
    }
}

// A quarter-turned image stands as turned wherever it is: the software renderer once read
// its two triangles as a mirrored copy (at some places on the screen and not others).
TEST(UiPainterSprites, AnImageTurnedByAQuarterIsTurnedNotMirroredAnywhereOnTheScreen) {
    PictureRun run(std::string(VZ_TEST_FIXTURES_DIR) + "/puzzles", {540.f, 960.f}, "0 load QuarterTurns\n");
    ASSERT_TRUE(run.Started()) << run.Error();
    run.RunUntil(0.2);
    const RgbaImage shot = run.Capture();
    // The valve's pipe runs to the right edge of its picture: turned by 90° it points up,
    // by 270° down (the pictures are 100 pixels across here).
    for (const char* name : {"Left", "Middle", "Right", "Down"}) {
        SCOPED_TRACE(name);
        SceneObject* valve = run.Find(std::string("Canvas/") + name);
        ASSERT_NE(valve, nullptr);
        auto centre = UiSystem::ScreenCenterOf(*valve);
        ASSERT_TRUE(centre);
        const int cx = static_cast<int>(centre->x), cy = static_cast<int>(960.f - centre->y);
        const int toward = std::string(name) == "Down" ? 1 : -1;   // picture rows run downwards
        const Rgba8 pipe = shot.At(cx, cy + toward * 45), away = shot.At(cx, cy - toward * 45);
        EXPECT_GT(pipe.b, 100);
        EXPECT_GT(pipe.b, pipe.r);
        EXPECT_EQ(away, (Rgba8{0, 0, 0, 255}));
    }
}

} // namespace
} // namespace vz::test
