// Canvas scaling, rect layout, layout groups, camera canvases and sprites.
#include "UiTestScene.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "game/GameTypes.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using ::testing::ElementsAre;

class UiLayout : public UiFixture {
protected:
    UiRect ScreenRect(const std::string& path) {
        auto r = UiSystem::ScreenRectOf(Find(path));
        EXPECT_TRUE(r) << path;
        return r.value_or(UiRect{});
    }
    void ExpectRect(const UiRect& r, float x, float y, float w, float h) {
        EXPECT_NEAR(r.x, x, 0.01f);
        EXPECT_NEAR(r.y, y, 0.01f);
        EXPECT_NEAR(r.width, w, 0.01f);
        EXPECT_NEAR(r.height, h, 0.01f);
    }
};

// A bar pinned to the top edge (200 × 100, 50 units below the top) and a panel stretched
// over the canvas with a 20 unit margin.
const std::vector<std::string> kPinnedAndStretched = {
    R"({"name": "Top", "components": [{"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
        "pivot": [0.5, 1], "sizeDelta": [200, 100], "anchoredPosition": [0, -50]}, {"type": "Image"}]})",
    R"({"name": "Panel", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
        "sizeDelta": [-40, -40]}]})"};

TEST_F(UiLayout, ScreenCanvasesScaleByTheSmallerFactor) {
    const struct {
        Vec2 screen;
        float scale;
        Vec2 canvas;   // canvas size in reference units
    } cases[] = {
        {{1080, 1920}, 1.f, {1080, 1920}},
        {{1080, 2340}, 1.f, {1080, 2340}},      // a tall phone: more room at top and bottom
        {{2160, 3840}, 2.f, {1080, 1920}},
        {{1536, 2048}, 2048.f / 1920.f, {1440, 1920}},   // a tablet: more room at the sides
        {{720, 1280}, 2.f / 3.f, {1080, 1920}},
    };
    Build(CanvasScene(kPinnedAndStretched));
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << " x " << c.screen.y);
        runtime->GetInput().SetScreenSize(c.screen);
        runtime->Frame();
        auto& canvas = Get<Canvas>("Canvas");
        EXPECT_FLOAT_EQ(canvas.ScaleFactor(), c.scale);
        EXPECT_NEAR(canvas.RootRect().width, c.canvas.x, 0.01f);
        EXPECT_NEAR(canvas.RootRect().height, c.canvas.y, 0.01f);
        const float s = c.scale;
        ExpectRect(ScreenRect("Canvas/Top"), c.screen.x / 2 - 100 * s, c.screen.y - 150 * s, 200 * s, 100 * s);
        ExpectRect(ScreenRect("Canvas/Panel"), 20 * s, 20 * s, c.screen.x - 40 * s, c.screen.y - 40 * s);
        auto centre = UiSystem::ScreenCenterOf(Find("Canvas/Top"));
        ASSERT_TRUE(centre);
        EXPECT_TRUE(UiSystem::IsOverUi(*centre));
    }
}

TEST_F(UiLayout, TheTransformStaysTheTruthForPlacement) {
    Build(CanvasScene(kPinnedAndStretched));
    auto& top = Get<RectTransform>("Canvas/Top");
    SceneObject& o = top.Object();
    EXPECT_EQ(top.AnchoredPosition(), Vec2(0, -50));
    EXPECT_EQ(o.LocalPosition(), Vec3(0, 960 - 50, 0));

    o.SetLocalPosition({30, 900, 0});   // moved by code
    EXPECT_EQ(top.AnchoredPosition(), Vec2(30, -60));
    runtime->GetInput().SetScreenSize({1080, 2340});   // the top edge moves up by 210 units
    runtime->Frame();
    EXPECT_EQ(top.AnchoredPosition(), Vec2(30, -60));
    EXPECT_EQ(o.LocalPosition(), Vec3(30, 1170 - 60, 0));

    top.SetAnchoredPosition({0, -10});
    EXPECT_EQ(o.LocalPosition(), Vec3(0, 1160, 0));
    top.SetAnchors({0, 1}, {0, 1});   // the anchored position is kept: the bar moves to the corner
    EXPECT_EQ(top.AnchoredPosition(), Vec2(0, -10));
    EXPECT_EQ(o.LocalPosition(), Vec3(-540, 1160, 0));

    // Re-parenting keeps the world position; the anchored position reads from the new parent.
    SceneObject& panel = Find("Canvas/Panel");
    o.SetParent(&panel);
    EXPECT_EQ(o.Position(), Vec3(0, 1170 + 1160, 0));
    runtime->Frame();
    EXPECT_EQ(o.Position(), Vec3(0, 1170 + 1160, 0));
}

TEST_F(UiLayout, DataPlacesACopyBeforeCodeMovesIt) {
    // A spawned copy is laid out from its data at once, so placing it by code right after
    // spawning sticks (the lock puzzle places its targets this way).
    content->AddTemplate("Target", ImageJson("Target", 100, 100, 50, 50));
    Build(CanvasScene({ImageJson("Lock", 0, 0, 600, 600)}));
    SceneObject& lock = Find("Canvas/Lock");
    SceneObject* t = Objects::Spawn(runtime->GetContent().FindTemplate("Target"), &lock);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->LocalPosition(), Vec3(100, 100, 0));
    t->SetPosition({540 + 250, 960, 0});
    runtime->Frame();
    EXPECT_EQ(t->Position(), Vec3(790, 960, 0));

    // Spawned with a pose, the pose stands.
    SceneObject* posed = Objects::Spawn(runtime->GetContent().FindTemplate("Target"), {540 - 200, 960, 0}, kIdentity, &lock);
    runtime->Frame();
    EXPECT_EQ(posed->Position(), Vec3(340, 960, 0));
    EXPECT_EQ(posed->GetComponent<RectTransform>()->AnchoredPosition(), Vec2(-200, 0));

    SceneObject* loose = Objects::Spawn(runtime->GetContent().FindTemplate("Target"));
    loose->SetParent(&lock);
    loose->SetPosition({540, 960 - 250, 0});
    runtime->Frame();
    EXPECT_EQ(loose->Position(), Vec3(540, 710, 0));
}

TEST_F(UiLayout, LayoutGroupsFollowSiblingOrder) {
    const std::string column = fmt::format(R"({{"name": "Column", "components": [{{"type": "RectTransform", "sizeDelta": [400, 600]}},
        {{"type": "VerticalLayoutGroup", "spacing": 10, "padding": {{"top": 20, "left": 5}}, "childAlignment": "UpperCenter"}}],
        "children": {}}})",
                                           Array({ImageJson("A", 0, 0, 100, 50), ImageJson("B", 0, 0, 200, 80), ImageJson("C", 0, 0, 150, 30)}));
    const std::string row = fmt::format(R"({{"name": "Row", "components": [{{"type": "RectTransform", "sizeDelta": [600, 100],
        "anchoredPosition": [0, 500]}}, {{"type": "HorizontalLayoutGroup", "spacing": 20, "padding": {{"right": 10}},
        "childAlignment": "MiddleRight"}}], "children": {}}})",
                                        Array({ImageJson("X", 0, 0, 100, 40), ImageJson("Y", 0, 0, 50, 100)}));
    Build(CanvasScene({column, row}));

    // Column: 400 × 600 centred at (540, 960): top edge at 1260, inner x 345…740 (centre 542.5).
    auto tops = [&] {
        std::vector<std::pair<std::string, float>> out;
        for (SceneObject* c : Find("Canvas/Column").Children()) {
            if (!c->ActiveSelf()) continue;
            UiRect r = ScreenRect(c->PathName());
            EXPECT_NEAR(r.Center().x, 542.5f, 0.01f) << c->Name();
            out.emplace_back(c->Name(), r.Max().y);
        }
        return out;
    };
    using P = std::pair<std::string, float>;
    EXPECT_THAT(tops(), ElementsAre(P{"A", 1240.f}, P{"B", 1180.f}, P{"C", 1090.f}));

    Find("Canvas/Column/C").SetAsFirstSibling();
    runtime->Frame();
    EXPECT_THAT(tops(), ElementsAre(P{"C", 1240.f}, P{"A", 1200.f}, P{"B", 1140.f}));

    Find("Canvas/Column/A").SetActive(false);   // inactive children take no room
    runtime->Frame();
    EXPECT_THAT(tops(), ElementsAre(P{"C", 1240.f}, P{"B", 1200.f}));

    // Row: 600 × 100 at (540, 1460), right-aligned with 10 padding: Y ends at 830, X before it.
    ExpectRect(ScreenRect("Canvas/Row/Y"), 780, 1410, 50, 100);
    ExpectRect(ScreenRect("Canvas/Row/X"), 660, 1440, 100, 40);
}

// The same button on a canvas drawn by a camera: the canvas follows its camera, so the
// button is where the overlay would put it, and taps reach it.
TEST_F(UiLayout, CameraCanvasesMapLikeOverlays) {
    const std::string cameras = R"(,
        {"name": "Perspective", "position": [3, 2, -10], "rotation": [10, 20, 0], "components": [{"type": "Camera", "fieldOfView": 50}]},
        {"name": "Flat", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 7}]})";
    Build(CanvasScene({ButtonJson("Play", 200, -300)}, R"(, "renderMode": "ScreenSpaceCamera", "planeDistance": 5)",
                      "Canvas", cameras));
    auto& canvas = Get<Canvas>("Canvas");
    const Vec2 expected = At(200, -300);
    const struct {
        const char* camera;
    } cases[] = {{nullptr}, {"Perspective"}, {"Flat"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.camera ? c.camera : "no camera");
        canvas.SetWorldCamera(c.camera ? &Get<Camera>(c.camera) : nullptr);
        EXPECT_EQ(canvas.UsesScreenPixels(), c.camera == nullptr);
        auto centre = UiSystem::ScreenCenterOf(Find("Canvas/Play"));
        ASSERT_TRUE(centre);
        EXPECT_NEAR(centre->x, expected.x, 0.05f);
        EXPECT_NEAR(centre->y, expected.y, 0.05f);
        auto local = UiSystem::ScreenToLocal(Find("Canvas/Play"), expected + Vec2(30, -20));
        ASSERT_TRUE(local);
        EXPECT_NEAR(local->x, 30.f, 0.05f);
        EXPECT_NEAR(local->y, -20.f, 0.05f);
        Journal::Clear();
        Tap(expected);
        EXPECT_THAT(Journal::With("ui.click"), ElementsAre("ui.click Play"));
    }
}

TEST_F(UiLayout, WorldCanvasesAreHitThroughTheirCamera) {
    // A 4 × 2 unit sign, 10 units in front of the main camera, facing it.
    Build(fmt::format(R"({{"objects": [
        {{"name": "Probe", "components": [{{"type": "UiProbe"}}]}},
        {{"name": "Main", "tag": "MainCamera", "components": [{{"type": "Camera", "fieldOfView": 60}}]}},
        {{"name": "Sign", "position": [0, 0, 10], "components": [{{"type": "Canvas", "renderMode": "WorldSpace"}},
            {{"type": "RectTransform", "sizeDelta": [4, 2]}}],
         "children": [{}]}}]}})",
                      ButtonJson("Play", 1, 0, 2, 2)));
    auto centre = UiSystem::ScreenCenterOf(Find("Sign/Play"));
    ASSERT_TRUE(centre);
    const Vec3 expected = Get<Camera>("Main").WorldToScreenPoint({1, 0, 10});
    EXPECT_NEAR(centre->x, expected.x, 0.01f);
    EXPECT_NEAR(centre->y, 960.f, 0.01f);
    Tap(*centre);
    EXPECT_THAT(Journal::With("ui.click"), ElementsAre("ui.click Play"));
    // Behind the camera it is not on screen.
    Find("Sign").SetPosition({0, 0, -10});
    EXPECT_FALSE(UiSystem::ScreenCenterOf(Find("Sign/Play")));
    EXPECT_FALSE(UiSystem::IsOverUi(*centre));
}

TEST_F(UiLayout, ImagesTakeTheirNativeSizeFromTheSpriteCatalogue) {
    content->AddCatalog("sprites", R"({"entries": {"Star_ON": {"width": 64, "height": 48, "color": "#ffd700"},
                                                   "Logo": {"width": 512, "height": 256, "image": "images/logo.png"}}})");
    Build(CanvasScene({R"({"name": "Star", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0.1, 0]},
                                                       {"type": "Image", "sprite": "Star_ON"}]})"}));
    auto& image = Get<Image>("Canvas/Star");
    ASSERT_TRUE(image.Sprite());
    EXPECT_EQ(image.Sprite()->color, *Color::FromHex("#ffd700"));
    image.SetNativeSize();   // the anchors span 108 units: the size delta makes up the rest
    EXPECT_EQ(Get<RectTransform>("Canvas/Star").Size(), Vec2(64, 48));
    EXPECT_TRUE(image.SetSprite("Logo"));
    image.SetNativeSize();
    EXPECT_EQ(Get<RectTransform>("Canvas/Star").Size(), Vec2(512, 256));
    EXPECT_EQ(image.Sprite()->image, "images/logo.png");

    EXPECT_FALSE(image.SetSprite("Nope"));
    EXPECT_TRUE(log.Contains("unknown sprite \"Nope\""));
    EXPECT_EQ(image.Sprite().name, "Logo");
}

TEST_F(UiLayout, BrokenSpriteDataIsReportedAndSkipped) {
    content->AddCatalog("sprites", R"({"entries": {"Good": {"width": 8, "height": 8}, "Bad": {"width": "wide"},
                                                   "Odd": {"colour": "#fff"}}})");
    Start();
    const auto* sprites = runtime->GetContent().GetCatalog<SpriteInfo>();
    ASSERT_NE(sprites, nullptr);
    EXPECT_THAT(sprites->Names(), ElementsAre("Good"));
    EXPECT_EQ(runtime->GetContent().LoadErrors().size(), 2u);
}

TEST_F(UiLayout, TheShippedSpritesLoad) {
    // The shipped content also holds the game's configuration assets.
    RegisterGameTypes();
    auto shipped = Content::FromFolder(VZ_TEST_CONTENT_DIR);
    content = std::move(shipped);
    Start();
    // The whole shipped content is checked with the game's types registered (tests/core);
    // here only the sprite catalogue must read cleanly.
    for (const auto& e : runtime->GetContent().LoadErrors()) EXPECT_EQ(e.find("sprites"), std::string::npos) << e;
    const auto* sprites = runtime->GetContent().GetCatalog<SpriteInfo>();
    ASSERT_NE(sprites, nullptr);
    for (const char* name : {"White", "Star_ON", "Star_OFF"}) EXPECT_NE(sprites->Get(name), nullptr) << name;
}

} // namespace
} // namespace vz::test
