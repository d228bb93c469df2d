// The village zoom, the camera stack and the effect camera, the drag inside a box, and the
// behaviours that fit the view to the screen.
#include "engine/camera/Camera.h"
#include "engine/physics/BoxVolume.h"
#include "engine/ui/RectTransform.h"
#include "game/ingame_ui/RectEdges.h"
#include "game/player/camera/BoatBehavior.h"
#include "game/player/camera/CameraMoveInBox.h"
#include "game/player/camera/CameraOverlayOrder.h"
#include "game/player/camera/CameraStackControl.h"
#include "game/player/camera/CameraZoom.h"
#include "game/village/BuildingScreenButtonControl.h"
#include "support/InGameUiFixture.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using ::testing::ElementsAre;

// Drives the camera behaviours through small scenes written as JSON and compares positions,
// overlays, fields of view and bounds with values worked out by hand. A test builds its scene,
// which also runs the first frame, then raises a game event, touches the screen, resizes it or
// spawns objects, and steps frames until the outcome can be read. Zoom endings arrive as events,
// which the fixture writes to the Journal so that tests can wait for them and count them.
class Rig : public InGameUiFixture {
public:
    void OnZoomInFinished() { Journal::Add("zoom in finished"); }
    void OnZoomOutFinished() { Journal::Add("zoom out finished"); }

protected:
    // The handlers are bound to this fixture object, so they are added once the base is up and
    // removed before it goes down. One left behind would be called on a destroyed fixture by a
    // later test.
    void SetUp() override {
        InGameUiFixture::SetUp();
        InGameEvents::ZoomInFinished.Add<&Rig::OnZoomInFinished>(this);
        InGameEvents::ZoomOutFinished.Add<&Rig::OnZoomOutFinished>(this);
    }
    void TearDown() override {
        InGameEvents::ZoomInFinished.Remove<&Rig::OnZoomInFinished>(this);
        InGameEvents::ZoomOutFinished.Remove<&Rig::OnZoomOutFinished>(this);
        InGameUiFixture::TearDown();
    }
    // Takes the scene's objects as a comma-separated list without the brackets. The clock can only
    // be replaced once Start has made the runtime, and it is replaced before the load so that the
    // scene's first frame already has the fixed step.
    void Scene(const std::string& objects) {
        content->AddScene("Rig", R"({"objects": [)" + objects + "]}");
        Start();
        runtime->SetFrameClock(std::make_unique<SimulatedFrameClock>(kFrame));
        LoadNow("Rig");
        runtime->Frame();
    }
    // The expected positions in the zoom tests come from these numbers: a start at (2, 20, -5), a
    // zoomed-in height of 6, a z offset of 5, and bounds of ±10 in x and ±8 in z.
    void Village() {
        Scene(R"({"name": "VillageCamera", "position": [2, 20, -5], "components": [{"type": "Camera"},
              {"type": "CameraMoveForBuildingScreen", "_minWidthClamp": -10, "_maxWidthClamp": 10, "_minHeightClamp": -8, "_maxHeightClamp": 8},
              {"type": "CameraZoom", "_cameraMoveSpeed": 4, "_cameraZoomOutSpeed": 4, "_posY": 6, "_posOffsetZ": 5}]},
            {"name": "Screen", "components": [{"type": "BuildingScreenButtonControl"}]})");
    }
    SceneObject& Find(const std::string& path) { return *runtime->FindByPath(path); }
};

TEST_F(Rig, ZoomingInOnABuildingEndsExactlyOnItsTargetAndSaysSo) {
    Village();
    InGameEvents::OnZoomInCamera({4.f, 0.f, 9.f});
    ASSERT_TRUE(RunUntil([] { return !Journal::With("zoom in").empty(); }, 5.0));
    // x is the building's 4, y is _posY 6, and z is 9 − 5 = 4. The comparison is exact, so the
    // move has to land on its target and not merely come close.
    EXPECT_EQ(Find("VillageCamera").Position(), Vec3(4.f, 6.f, 4.f));
    // The whole journal is compared, so a second finish or a stray zoom-out event would fail too.
    EXPECT_THAT(Journal::Entries(), ElementsAre("zoom in finished"));
}

TEST_F(Rig, ZoomingOutGoesBackToTheFirstHeightInsideTheBoundsAndClearsTheBuiltFlag) {
    Village();
    BuildingScreenButtonControl::Instance->SetBuildingBuilded(true);
    // Puts the camera at the zoomed-in height but far outside the x bound of 10, so the way back
    // has to clamp as well as rise.
    Find("VillageCamera").SetPosition({30.f, 6.f, 2.f});
    InGameEvents::OnZoomOutCamera();
    // No frame has run since the event, so the flag must be raised by the event itself.
    EXPECT_TRUE(Find("VillageCamera").GetComponent<CameraZoom>()->ZoomOut());
    ASSERT_TRUE(RunUntil([] { return !Journal::With("zoom out").empty(); }, 5.0));
    // x clamped to 10; z − 5 = −3 inside its bounds; the height before the first frame.
    EXPECT_EQ(Find("VillageCamera").Position(), Vec3(10.f, 20.f, -3.f));
    EXPECT_FALSE(BuildingScreenButtonControl::Instance->BuildingBuilded());
}

TEST_F(Rig, PressingDuringAMoveToASectorStopsItWhereItIs) {
    Village();
    InGameEvents::OnZoomInCameraToSector({8.f, 0.f, 9.f});
    // Five frames are enough to leave the start but not to arrive, so the press below falls in the
    // middle of the move.
    Frames(5);
    const Vec3 moved = Find("VillageCamera").Position();
    EXPECT_NE(moved, Vec3(2.f, 20.f, -5.f));
    EXPECT_EQ(moved.y, 20.f);   // a sector is approached at the camera's own height
    Down();
    EXPECT_FALSE(Find("VillageCamera").GetComponent<CameraZoom>()->ZoomToSector());
    // Read after the press, so whatever the camera moved up to then is allowed; the 20 frames with
    // the finger held must add nothing.
    const Vec3 stopped = Find("VillageCamera").Position();
    Frames(20);
    Up();
    EXPECT_EQ(Find("VillageCamera").Position(), stopped);
    // (8, 20, 4) is where the move would have ended, with z = 9 − 5. Being elsewhere proves that
    // the press stopped it and that it had not simply arrived.
    EXPECT_NE(stopped, Vec3(8.f, 20.f, 4.f));
}

TEST_F(Rig, AnUntouchedMoveToASectorSnapsOntoIt) {
    Village();
    InGameEvents::OnZoomInCameraToSector({8.f, 0.f, 9.f});
    ASSERT_TRUE(RunUntil([&] { return !Find("VillageCamera").GetComponent<CameraZoom>()->ZoomToSector(); }, 5.0));
    // The same target as in the test above, now reached exactly because nothing interrupts the
    // move.
    EXPECT_EQ(Find("VillageCamera").Position(), Vec3(8.f, 20.f, 4.f));
}

TEST_F(Rig, TheStackDrawsOverlaysByOrderAndEqualOrdersAsTheyCame) {
    Scene(R"({"name": "Main", "tag": "MainCamera", "components": [{"type": "Camera"}, {"type": "CameraStackControl"}]},
             {"name": "Late", "components": [{"type": "Camera"}, {"type": "CameraOverlayOrder", "order": 5, "_camera": "/Late:Camera"}]},
             {"name": "Low", "components": [{"type": "Camera"}, {"type": "CameraOverlayOrder", "order": 1, "_camera": "/Low:Camera"}]},
             {"name": "Later", "components": [{"type": "Camera"}, {"type": "CameraOverlayOrder", "order": 5, "_camera": "/Later:Camera"}]})");
    // Orders 5, 1, 5 arrive in this sequence. "Low" must move ahead of "Late", which came before
    // it, while "Later" must stay behind "Late" because equal orders keep their arrival order.
    for (const char* name : {"Late", "Low", "Later"}) CameraStackControl::Instance->AddCameraToStack(*Find(name).GetComponent<CameraOverlayOrder>());
    std::vector<std::string> drawn;
    for (Camera* c : Find("Main").GetComponent<Camera>()->Overlays()) drawn.push_back(c->Object().Name());
    EXPECT_THAT(drawn, ElementsAre("Low", "Late", "Later"));
}

TEST_F(Rig, TheEffectCameraStaysOnWhileOneOfTwoEffectsIsActive) {
    content->AddTemplate("Fx", R"({"name": "Fx", "components": [{"type": "Effect3D"}]})");
    Scene(R"({"template": "TestEffectCamera"}, {"name": "Main", "tag": "MainCamera", "components": [{"type": "Camera"}, {"type": "CameraStackControl"}]})");
    EffectCameraControl& fx = *EffectCameraControl::Instance;
    SceneObject& camera = Find("EffectCamera/UICamera");
    EXPECT_FALSE(camera.ActiveSelf());
    SceneObject* a = Objects::Spawn(TemplateRef{"Fx", runtime->GetContent().TemplateRoot("Fx")});
    SceneObject* b = Objects::Spawn(TemplateRef{"Fx", runtime->GetContent().TemplateRoot("Fx")});
    // Spawning alone raises the count: the effects report themselves, and the test never calls the
    // control to add them.
    EXPECT_EQ(fx.ActiveObjects(), 2);
    EXPECT_TRUE(camera.ActiveSelf());
    a->SetActive(false);
    EXPECT_EQ(fx.ActiveObjects(), 1);
    EXPECT_TRUE(camera.ActiveSelf());
    b->SetActive(false);
    EXPECT_EQ(fx.ActiveObjects(), 0);
    EXPECT_FALSE(camera.ActiveSelf());
    // A negative count is held at 0. If −4 were kept, the next effects would not bring the count
    // above zero.
    fx.SetActiveObjects(-4);
    EXPECT_EQ(fx.ActiveObjects(), 0);
}

TEST_F(Rig, AfterEveryLoadTheEffectCameraJoinsTheScenesStackWithNothingCounted) {
    content->AddScene("Next", R"({"objects": [{"name": "Main", "tag": "MainCamera", "components": [{"type": "Camera"}, {"type": "CameraStackControl"}]}]})");
    // This first scene has no main camera, so the effect camera finds a stack to join only after
    // the next load.
    Scene(R"({"template": "TestEffectCamera"})");
    EffectCameraControl& fx = *EffectCameraControl::Instance;
    // Leaves a count of 3 with no effect alive and the character switched on, so the checks below
    // can only pass if the load resets both.
    fx.SetActiveObjects(3);
    fx.UICharacter()->Object().SetActive(true);
    LoadNow("Next");
    EXPECT_EQ(fx.ActiveObjects(), 0);
    EXPECT_FALSE(Find("EffectCamera/UICamera").ActiveSelf());
    EXPECT_FALSE(fx.UICharacter()->Object().ActiveSelf());
    // "Next" does not contain the effect camera, so the control has to outlive the scene change,
    // and fx stays in use across it. Exactly one overlay also means that it joined only once.
    EXPECT_THAT(Find("Main").GetComponent<Camera>()->Overlays(), ElementsAre(fx.UICamera()));
}

struct FitCase {
    const char* name;
    Vec2 screen;
    float fieldOfView;
    float panelTopInset;
};

class Fitting : public Rig, public ::testing::WithParamInterface<FitCase> {};

TEST_P(Fitting, WidensTheViewAndLowersThePanelOnTallScreens) {
    const FitCase c = GetParam();
    // The panel is stretched over the whole canvas with no size difference, so its top inset is 0
    // until PanelMove lowers it, and a value of 80 can only come from TopOffset.
    content->AddScene("Fit", R"({"objects": [{"name": "Cam", "components": [{"type": "Camera", "fieldOfView": 60}, {"type": "SetCameraSize"}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}], "children": [
          {"name": "Panel", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "PanelMove", "TopOffset": 80}]}]}]})");
    Start();
    // The size is set before the load, so the behaviours meet the final screen shape from their
    // first frame.
    runtime->GetInput().SetScreenSize(c.screen);
    LoadNow("Fit");
    runtime->Frame();
    EXPECT_NEAR(Find("Cam").GetComponent<Camera>()->FieldOfView(), c.fieldOfView, 0.01f);
    EXPECT_FLOAT_EQ(RectEdges::TopInset(*Find("Canvas/Panel").GetComponent<RectTransform>()), c.panelTopInset);
}

// The field of view is 60 × (height / width) / (16 / 9): 1080 x 2000 gives 62.5, 1080 x 2340 gives
// 73.125 and 1000 x 2000 gives 67.5. The panel has a limit of its own: at a ratio of 1.85 it stays
// put, at 2.0 it is lowered by the full 80.
INSTANTIATE_TEST_SUITE_P(Screens, Fitting,
                         ::testing::Values(FitCase{"Portrait16x9", {1080.f, 1920.f}, 60.f, 0.f},
                                           FitCase{"Taller", {1080.f, 2000.f}, 60.f * (2000.f / 1080.f) / 1.7777778f, 0.f},
                                           FitCase{"Tall19x9", {1080.f, 2340.f}, 60.f * (2340.f / 1080.f) / 1.7777778f, 80.f},
                                           FitCase{"TwiceAsTall", {1000.f, 2000.f}, 60.f * 2.f / 1.7777778f, 80.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Rig, TheViewIsFittedAgainAfterEveryResizeFromTheViewAsDesigned) {
    Scene(R"({"name": "Cam", "components": [{"type": "Camera", "fieldOfView": 60}, {"type": "SetCameraSize"}]})");
    const auto fieldOfView = [&] { return Find("Cam").GetComponent<Camera>()->FieldOfView(); };
    struct Step {
        Vec2 screen;
        float fieldOfView;
    };
    // A room started in a tall portrait window, turned to landscape, then back: the view
    // follows each shape and ends as it started (no zoom left behind, nothing compounded).
    for (const Step& step : {Step{{1080.f, 2340.f}, 60.f * (2340.f / 1080.f) / 1.7777778f},
                             Step{{1920.f, 1080.f}, 60.f * (1080.f / 1920.f) / 1.7777778f},
                             Step{{1920.f, 1080.f}, 60.f * (1080.f / 1920.f) / 1.7777778f},
                             Step{{1080.f, 2340.f}, 60.f * (2340.f / 1080.f) / 1.7777778f},
                             Step{{540.f, 960.f}, 60.f}}) {
        // The landscape size comes twice in a row to catch compounding. Scaled from the designed
        // 60 it gives about 18.98 both times; scaled from the current view the second would drop
        // to about 6.
        runtime->GetInput().SetScreenSize(step.screen);
        runtime->Frame();
        EXPECT_NEAR(fieldOfView(), step.fieldOfView, 0.01f) << step.screen.x << " x " << step.screen.y;
    }
}

TEST_F(Rig, TheDragBoxIsASquareAroundTheGroundAsHighAsTheCamera) {
    Scene(R"({"name": "Ground", "components": [{"type": "MeshRenderer", "primitive": "Plane", "size": [20, 0, 10]},
                {"type": "BoxCollider", "size": [20, 0.1, 10]}]},
             {"name": "Cam", "tag": "MainCamera", "position": [0, 8, -3], "rotation": [50, 45, 0],
              "components": [{"type": "Camera"}, {"type": "CameraMoveInBox", "_ground": "/Ground:MeshRenderer", "_cameraMoveSpeed": 6, "_slowDownFactor": 3}]})");
    CameraMoveInBox& mover = *Find("Cam").GetComponent<CameraMoveInBox>();
    // The ground is 20 by 10 and the camera is turned by 45°; the expected side is about 14.14.
    EXPECT_NEAR(mover.BoxSize(), 10.f * std::sqrt(2.f), 1e-4f);
    const Bounds box = mover.CameraBoundBox()->WorldBounds();
    // A centre at 4 and a height of 8 mean that the box runs from the ground at 0 up to the camera
    // at 8. The camera therefore sits on the top face, and Contains must count the edge as inside.
    EXPECT_NEAR(box.center.y, 4.f, 1e-4f);
    EXPECT_NEAR(box.Size().y, 8.f, 1e-4f);
    // Drags keep the camera inside the box and at its height.
    Down({540.f, 960.f});
    // The finger moves 15 pixels further left each frame and ends at 540 − 885 = −345, well past
    // the screen edge. The check runs after every frame, so even a brief step outside the box
    // fails.
    for (int i = 0; i < 60; ++i) {
        runtime->GetInput().TouchMove(0, {540.f - 15.f * static_cast<float>(i), 960.f});
        runtime->Frame();
        ASSERT_TRUE(box.Contains(Find("Cam").Position())) << i;
    }
    Up({0.f, 960.f});
    // Leaves time for any slide after the release to run out, which must not carry the camera out
    // of the box either.
    Seconds(2.0);
    EXPECT_TRUE(box.Contains(Find("Cam").Position()));
    EXPECT_NEAR(Find("Cam").Position().y, 8.f, 1e-4f);
}

TEST_F(Rig, TheBoatBobsAndRocksWithinItsDrawnBoundsAtItsOwnHeight) {
    Scene(R"({"name": "Boat", "position": [3, 1, 5], "components": [{"type": "BoatBehavior",
        "_distanceForPositionXMin": 0.1, "_distanceForPositionXMax": 0.3, "_distanceForPositionZMin": 0.1, "_distanceForPositionZMax": 0.2,
        "_movementFrequencyForPositionMin": 1, "_movementFrequencyForPositionMax": 2,
        "_distanceForRotationXMin": 2, "_distanceForRotationXMax": 4, "_distanceForRotationZMin": 1, "_distanceForRotationZMax": 3,
        "_movementFrequencyForRotationMin": 1, "_movementFrequencyForRotationMax": 2}]})");
    SceneObject& boat = Find("Boat");
    // A boat that never moved would pass every bound in the loop, so the test also needs one frame
    // that is more than 0.05 away from the start.
    bool moved = false;
    for (int i = 0; i < 200; ++i) {
        runtime->Frame();
        const Vec3 p = boat.Position();
        // The amplitude is drawn between a minimum and a maximum, so only the maximum can be
        // asserted: 0.3 in x and 0.2 in z, with a little room for rounding.
        ASSERT_LE(std::abs(p.x - 3.f), 0.3f + 1e-4f);
        ASSERT_LE(std::abs(p.z - 5.f), 0.2f + 1e-4f);
        ASSERT_EQ(p.y, 1.f);
        // The yaw must stay at 0, but a tiny negative angle may be read as nearly 360. Adding 180
        // before normalizing moves the value away from that seam, so 359.9995 counts as −0.0005.
        ASSERT_NEAR(NormalizeAngle(boat.LocalEulerAngles().y + 180.f) - 180.f, 0.f, 1e-3f);
        moved = moved || glm::distance(p, Vec3(3.f, 1.f, 5.f)) > 0.05f;
    }
    EXPECT_TRUE(moved);
}

} // namespace
} // namespace vz::test
