// What the world view draws: depth, layers, projections, overlay cameras, see-through
// things, outlines and fog, on small scenes of their own.
#include "app/window/WorldView.h"
#include "engine/camera/Camera.h"
#include "engine/graphics/Graphics.h"
#include "window/DrawFixture.h"
#include "window/PictureRun.h"

namespace vz::test {
namespace {

// Each test writes a small scene as JSON, draws it to an image and compares single pixels with the
// colours expected there. Shape makes one scene object with a mesh; its last two arguments are
// spliced in as they are, one into the component and one into the object, so they must begin with
// a comma. World points are projected to pixels through the scene's camera. LooksLike is used
// where shading may change a colour, and exact equality where the colour must come through
// untouched. The last test calls the shading function directly, with no scene.
std::string Shape(const std::string& name, const std::string& primitive, Vec3 at, Vec3 size, const std::string& color,
                  const std::string& more = "", const std::string& object = "") {
    return fmt::format(R"({{"name": "{}", "position": [{}, {}, {}]{}, "components": [{{"type": "MeshRenderer", "primitive": "{}",
                          "size": [{}, {}, {}], "color": "{}"{}}}]}})",
                       name, at.x, at.y, at.z, object, primitive, size.x, size.y, size.z, color, more);
}

using WorldViewTest = DrawFixture;

TEST_F(WorldViewTest, TheNearerShapeHidesTheFartherWhicheverIsListedFirst) {
    for (bool nearFirst : {true, false}) {
        SCOPED_TRACE(nearFirst ? "near first" : "far first");
        // The fixture is already set up when the body starts, so it is torn down first. Each order
        // then gets a fresh runtime with nothing left of the other scene.
        TearDown();
        SetUp();
        const std::string nearBox = Shape("Near", "Box", {0, 0, 4}, {1, 1, 1}, "#e02020");
        const std::string farBox = Shape("Far", "Box", {0, 0, 8}, {4, 4, 4}, "#2040e0");
        Build({CameraJson(), nearFirst ? nearBox : farBox, nearFirst ? farBox : nearBox});
        const RgbaImage shot = Shot();
        EXPECT_TRUE(LooksLike(shot.At(100, 100), Hex("#e02020")));
        // This point is on the far box's front face, at z = 8 - 4 / 2 = 6. Its x of 1.5 is beyond
        // the near box, which ends at 0.5, so the far box must show there.
        EXPECT_TRUE(LooksLike(At(shot, {1.5f, 0.f, 6.f}), Hex("#2040e0")));
    }
}

TEST_F(WorldViewTest, WhatSinksBelowTheFloorStaysHidden) {
    // A box half in the floor: its front face shows above the floor and not below it.
    Build({CameraJson("", R"(, "position": [0, 3, -6], "rotation": [25, 0, 0])"), Shape("Floor", "Plane", {0, 0, 0}, {20, 0, 20}, "#30a030"),
           Shape("Box", "Box", {0, 0, 0}, {1, 1, 1}, "#e02020")});
    const RgbaImage shot = Shot();
    EXPECT_TRUE(LooksLike(At(shot, {0.f, 0.3f, -0.5f}), Hex("#e02020")));
    // The same front face, 0.3 under the floor. The camera looks down from above, so the floor
    // lies in between and its colour wins. Sorting whole shapes could not get both this pixel and
    // the one above right; depth has to be compared at each pixel.
    EXPECT_TRUE(LooksLike(At(shot, {0.f, -0.3f, -0.5f}), Hex("#30a030")));
}

TEST_F(WorldViewTest, OnlyLayersInTheCullingMaskAreDrawn) {
    // The mask is 4294967295 - 256, every bit but bit 8, which is the hidden box's layer.
    Build({CameraJson(R"(, "cullingMask": 4294967039)"), Shape("Hidden", "Box", {-1, 0, 5}, {1, 1, 1}, "#e02020", "", R"(, "layer": 8)"),
           Shape("Shown", "Box", {1, 0, 5}, {1, 1, 1}, "#e02020")});
    const RgbaImage shot = Shot();
    // Exactly the background, so nothing of the box was drawn, not even faintly.
    EXPECT_EQ(At(shot, {-1.f, 0.f, 4.5f}), (Rgba8{0, 0, 0, 255}));
    EXPECT_TRUE(LooksLike(At(shot, {1.f, 0.f, 4.5f}), Hex("#e02020")));
}

TEST_F(WorldViewTest, AnOrthographicCameraKeepsSizesWhateverTheDistance) {
    // Size 5 is half the view's height, so 10 units span the 200 pixels, 20 pixels to a unit. The
    // box's centre lands at x = 100 + 3 × 20 = 160 and, as image rows count downwards, y = 100 + 2
    // × 20 = 140. Its distance of 40 plays no part.
    Build({CameraJson(R"(, "orthographic": true, "orthographicSize": 5)"), Shape("Box", "Box", {3, -2, 40}, {2, 2, 2}, "#e02020")});
    const RgbaImage shot = Shot();
    auto centre = ProjectToPixel(*runtime, {3.f, -2.f, 40.f}, kSize, kSize);
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, 160.f, 0.01f);   // 3 of 5 half-widths right of the middle
    EXPECT_NEAR(centre->y, 140.f, 0.01f);
    int red = 0;
    // Counts along the row through the box's middle. The expected 40 may be off by one, for a
    // pixel on the edge.
    for (int x = 0; x < kSize; ++x) red += LooksLike(shot.At(x, 140), Hex("#e02020"));
    EXPECT_NEAR(red, 40, 1);   // 2 units of the 10 the view spans
}

TEST_F(WorldViewTest, AnOverlayCameraDrawsOverEverythingTheBaseCameraDrew) {
    // The main camera's mask leaves out bit 9 (4294967295 - 512) and the overlay's has only that
    // bit, so the marker can come from the overlay alone. It stands at z = 20, behind the wall at
    // 10.
    Build({CameraJson(R"(, "cullingMask": 4294966783)"),
           R"({"name": "Overlay", "components": [{"type": "Camera", "cullingMask": 512, "depth": 1}]})",
           Shape("Wall", "Box", {0, 0, 10}, {20, 20, 1}, "#2040e0"), Shape("Marker", "Box", {0, 0, 20}, {2, 2, 2}, "#e02020", "", R"(, "layer": 9)")});
    // Having a camera in the scene is not enough: until it is added to the main camera, its marker
    // must not appear.
    EXPECT_TRUE(LooksLike(Shot().At(100, 100), Hex("#2040e0")));
    Camera* main = Camera::Main();
    Camera* overlay = runtime->FindByPath("Overlay")->GetComponent<Camera>();
    ASSERT_EQ(main->Name(), "Cam");
    main->AddOverlay(*overlay, 0);
    // The marker now shows although it is farther away than the wall, so the wall's depth must not
    // count against the overlay.
    EXPECT_TRUE(LooksLike(Shot().At(100, 100), Hex("#e02020")));
}

TEST_F(WorldViewTest, PlanesAndQuadsShowBothSidesClosedShapesTheirOutside) {
    // Turned half round, this quad shows the camera the side that the one called Front hides. Both
    // must be visible.
    Build({CameraJson(), Shape("Back", "Quad", {-1.5f, 0, 6}, {1, 1, 0}, "#e02020", "", R"(, "rotation": [0, 180, 0])"),
           Shape("Front", "Quad", {1.5f, 0, 6}, {1, 1, 0}, "#e02020"), Shape("Ball", "Sphere", {0, 1.5f, 6}, {1, 1, 1}, "#20e020")});
    const RgbaImage shot = Shot();
    EXPECT_TRUE(LooksLike(At(shot, {-1.5f, 0.f, 6.f}), Hex("#e02020")));
    EXPECT_TRUE(LooksLike(At(shot, {1.5f, 0.f, 6.f}), Hex("#e02020")));
    EXPECT_TRUE(LooksLike(At(shot, {0.f, 1.5f, 6.f}), Hex("#20e020")));
}

TEST_F(WorldViewTest, ParticlesAndLinesBlendOverWhatIsBehindAndHideNothing) {
    Build({CameraJson(), Shape("Wall", "Box", {0, 0, 10}, {20, 20, 1}, "#2040e0"),
           R"({"name": "Puff", "position": [0, 0, 5], "components": [{"type": "ParticleEffect", "burst": 1, "count": 0,
               "speed": 0, "lifetime": 10, "size": 1, "color": "#ff000080"}]})",
           R"({"name": "Laser", "components": [{"type": "LineRenderer", "worldSpace": true, "points": [[-5, -1, 5], [5, -1, 5]],
               "width": 0.2, "color": "#00ff00"}]})",
           R"({"name": "Hidden", "components": [{"type": "LineRenderer", "worldSpace": true, "points": [[-5, 1, 12], [5, 1, 12]],
               "width": 0.5, "color": "#ffffff"}]})"});
    runtime->Frame();
    const RgbaImage shot = Shot();
    // Sampled clear of the particle and the lines. The wall is shaded, so the blend below is
    // worked out from this colour and not from the one in the scene.
    const Rgba8 wall = At(shot, {2.f, 2.f, 9.5f});
    ASSERT_TRUE(LooksLike(wall, Hex("#2040e0")));
    // Half red over the wall, the same all over the particle's square (no seam where its
    // two triangles meet).
    const Rgba8 puff = shot.At(100, 100);
    // Alpha 80 in hex is 128 of 255. With a wall red of 32, for example, this gives (255 × 128 +
    // 32 × 127) / 255 = 143.
    EXPECT_NEAR(puff.r, (255 * 128 + wall.r * 127) / 255, 2);
    EXPECT_NEAR(puff.b, (wall.b * 127) / 255, 2);
    // Both diagonals are walked, since the square may be split along either. Pixels drawn by both
    // triangles would be blended twice and come out redder.
    for (int d = -8; d <= 8; d += 2) {
        EXPECT_EQ(shot.At(100 + d, 100 + d), puff) << d;
        EXPECT_EQ(shot.At(100 + d, 100 - d), puff) << d;
    }
    // The exact colour: lines take no shading, and an opaque one lets nothing of the wall through.
    EXPECT_EQ(At(shot, {2.f, -1.f, 5.f}), (Rgba8{0, 255, 0, 255}));
    EXPECT_TRUE(LooksLike(At(shot, {2.f, 1.f, 9.5f}), Hex("#2040e0")));   // the line behind the wall stays hidden
}

TEST_F(WorldViewTest, AnOutlineRimsTheShape) {
    Build({CameraJson(), Shape("Box", "Box", {0, 0, 10}, {4, 4, 4}, "#e02020", R"(, "outlineColor": "#ffff00")")});
    // A larger picture than in the other tests, so that the thin rim covers enough pixels to be
    // hit.
    const RgbaImage shot = CaptureFrame(*runtime, 400, 400);
    auto inside = ProjectToPixel(*runtime, {1.9f, 0.f, 8.f}, 400, 400);
    // Between the box's edge and the shell's: thickness 0.025 × 4 + 0.015 = 0.115.
    auto rim = ProjectToPixel(*runtime, {2.06f, 0.f, 7.94f}, 400, 400);
    ASSERT_TRUE(inside && rim);
    EXPECT_TRUE(LooksLike(shot.At(static_cast<int>(inside->x), static_cast<int>(inside->y)), Hex("#e02020")));
    EXPECT_EQ(shot.At(static_cast<int>(rim->x), static_cast<int>(rim->y)), (Rgba8{255, 255, 0, 255}));
}

TEST_F(WorldViewTest, FogTintsFarShapesTowardsTheClearColourWhileItIsOn) {
    Build({CameraJson(), Shape("Far", "Box", {0, 0, 80}, {30, 30, 1}, "#ffffff")});
    ASSERT_TRUE(Graphics::Fog());   // every scene starts with fog
    const Rgba8 fogged = Shot().At(100, 100);
    Graphics::SetFog(false);
    // The same scene and pixel as before, so fog is the only thing that can make the two colours
    // differ.
    const Rgba8 clear = Shot().At(100, 100);
    EXPECT_TRUE(LooksLike(clear, Hex("#ffffff")));
    EXPECT_LT(fogged.r, clear.r - 60);   // well on the way to the black sky
}

TEST(WorldShading, FacesTowardsTheLightAreBrightestAndNoneDarkerThanAmbient) {
    // With red at 1, the red that comes back is the light factor itself. The other channels
    // differ, so green can show that they are scaled by the same factor.
    const Color base{1.f, 0.5f, 0.25f, 1.f};
    const Color lit = Shade(base, kToLight);
    const Color away = Shade(base, -kToLight);
    EXPECT_FLOAT_EQ(lit.r, 1.f);
    EXPECT_FLOAT_EQ(away.r, kAmbient);
    EXPECT_FLOAT_EQ(away.g, 0.5f * kAmbient);
    // A face between the two extremes must get a brightness between them, not jump to either one.
    const Color side = Shade(base, {-1.f, 0.f, 0.f});
    EXPECT_GT(side.r, away.r);
    EXPECT_LT(side.r, lit.r);
    EXPECT_FLOAT_EQ(Shade(base, Vec3(0.f)).a, 1.f);   // a degenerate face is only dim, not broken
}

} // namespace
} // namespace vz::test
