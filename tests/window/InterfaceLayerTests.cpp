// What lies over the interface: overlay cameras that see the "UI" layer alone (the
// interface's effects, the result screens' models) are drawn after the canvases, their
// empty parts letting the interface show; every other camera stays under it.
#include "app/window/FramePainter.h"
#include "app/window/MemoryPaintTarget.h"
#include "engine/camera/Camera.h"
#include "engine/graphics/GraphicsSystem.h"
#include "window/DrawFixture.h"
#include "window/PictureRun.h"

namespace vz::test {
namespace {

std::string Box(const std::string& name, int layer, float x, float y, const char* color) {
    return fmt::format(R"({{"name": "{}", "layer": {}, "position": [{}, {}, 5], "components": [{{"type": "MeshRenderer", "primitive": "Box",
                          "size": [1, 1, 0.1], "color": "{}"}}]}})",
                       name, layer, x, y, color);
}

std::string Overlay(const std::string& name, unsigned mask) {
    return fmt::format(R"({{"name": "{}", "components": [{{"type": "Camera", "cullingMask": {}, "clearColor": "#000000"}}]}})", name, mask);
}

class InterfaceLayer : public DrawFixture {
protected:
    void SetUp() override {
        DrawFixture::SetUp();
        // The world: a red box; over the interface: a green box and a half-clear white
        // spark on layer 5; an ordinary overlay's yellow box on layer 6. Over all of the
        // world the interface lays a blue panel.
        Build({CameraJson(R"(, "cullingMask": 31)"), Overlay("Fx", 32), Overlay("Other", 64), Box("World", 0, 0.f, 0.f, "#ff0000"),
               Box("Model", 5, 0.f, 0.f, "#00ff00"), Box("Plain", 6, 0.8f, 0.8f, "#ffff00"),
               R"({"name": "Spark", "layer": 5, "position": [-0.8, -0.8, 5], "components": [{"type": "ParticleEffect", "burst": 1, "count": 0,
                   "speed": 0, "lifetime": 100, "duration": 1, "size": 0.4, "color": "#ffffff80"}]})",
               R"({"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}], "children": [
                   {"name": "Panel", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                   {"type": "Image", "color": "#0000ff"}]}]})"});
        Camera* main = runtime->FindByPath("Cam")->GetComponent<Camera>();
        main->AddOverlay(*runtime->FindByPath("Fx")->GetComponent<Camera>(), 10);
        main->AddOverlay(*runtime->FindByPath("Other")->GetComponent<Camera>(), 5);
        runtime->Frame();
    }
    Vec3 Where(const char* name) { return runtime->FindByPath(name)->Position(); }
};

TEST_F(InterfaceLayer, TheInterfacesOwnLayerLiesOverItAndEverythingElseUnder) {
    const RgbaImage shot = Shot();
    EXPECT_TRUE(LooksLike(At(shot, Where("Model")), Hex("#00ff00"))) << "the model over the panel";
    const Rgba8 plain = At(shot, Where("Plain"));
    EXPECT_EQ(plain, (Rgba8{0, 0, 255, 255})) << "an ordinary overlay stays under the interface";
    EXPECT_EQ(shot.At(2, 2), (Rgba8{0, 0, 255, 255})) << "where the layer is empty the interface shows";
    // A see-through spark blends over the panel by its own alpha.
    const Rgba8 spark = At(shot, Where("Spark"));
    EXPECT_NEAR(spark.r, 128, 3);
    EXPECT_NEAR(spark.g, 128, 3);
    EXPECT_NEAR(spark.b, 255, 3);
}

// No pictures and no texts: the scene has none.
class NoPictures final : public IPictureSource {
public:
    std::optional<RgbaImage> LoadImage(const std::string&, std::string& error) override {
        error = "none here";
        return std::nullopt;
    }
    std::optional<RgbaImage> SetText(const std::string&, int, int, TextAlign) override { return std::nullopt; }
};

// The page's picture in memory lays the layer over the interface as the window does, also
// when the graphics quality draws the world (and the layer) at a share of the target and
// both are stretched over it.
TEST_F(InterfaceLayer, InMemoryTooAndAtAScaledWorld) {
    for (const float scale : {1.f, 0.6f}) {
        SCOPED_TRACE(scale);
        runtime->GetSystem<GraphicsSystem>()->SetWorldScale(scale);
        NoPictures pictures;
        MemoryPaintTarget target(pictures);
        FramePainter painter(target, 1);
        const Vec2 size{static_cast<float>(kSize), static_cast<float>(kSize)};
        painter.Draw(*runtime, size);
        EXPECT_EQ(painter.LastWorldSize(), FramePainter::WorldSize(*runtime, size));
        const RgbaImage& shot = target.Picture();
        ASSERT_EQ(shot.Width(), kSize);
        EXPECT_TRUE(LooksLike(At(shot, Where("Model")), Hex("#00ff00"))) << "the model over the panel";
        EXPECT_EQ(At(shot, Where("Plain")), (Rgba8{0, 0, 255, 255})) << "an ordinary overlay stays under the interface";
        EXPECT_EQ(shot.At(2, 2), (Rgba8{0, 0, 255, 255})) << "where the layer is empty the interface shows";
        const Rgba8 spark = At(shot, Where("Spark"));
        EXPECT_NEAR(spark.r, 128, 3);
        EXPECT_NEAR(spark.b, 255, 3);
        // The window's frame at the same scale agrees where the layer lies.
        const RgbaImage window = Shot();
        const Rgba8 a = At(window, Where("Model")), b = At(shot, Where("Model"));
        EXPECT_NEAR(a.r, b.r, 8);
        EXPECT_NEAR(a.g, b.g, 8);
        EXPECT_NEAR(a.b, b.b, 8);
    }
}

} // namespace
} // namespace vz::test
