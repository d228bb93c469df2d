// The village camera's pan: inside its bounds at its own height, the glide after the finger
// lifts, a tap told from a drag by how far the camera moved, the zoom onto a tapped building,
// the buildings' colliders off while a finger is down, the pan off while a zoom runs.
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "game/core/InGameEvents.h"
#include "village/VillageFixture.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using ::testing::ElementsAre;

// Listens to the zoom-in event and writes each target to the journal as text, so a test can check
// both that a zoom was asked for and where. Touches are fed to the runtime's input frame by frame.
class VillageCamera : public VillageFixture {
public:
    // Two decimals hide small rounding in the position, so the expected text can be exact.
    void OnZoomIn(Vec3 at) { Journal::Add(fmt::format("zoom in {:.2f} {:.2f} {:.2f}", at.x, at.y, at.z)); }

protected:
    void SetUp() override {
        VillageFixture::SetUp();
        InGameEvents::ZoomInCamera.Add<&VillageCamera::OnZoomIn>(this);
    }
    // The event outlives the fixture object, and a handler left bound would be called on a
    // destroyed test. It's removed before the base class takes the village down.
    void TearDown() override {
        InGameEvents::ZoomInCamera.Remove<&VillageCamera::OnZoomIn>(this);
        VillageFixture::TearDown();
    }
    // A building 3 standing at (2, 0, 4), in the middle of the view.
    void WithABuilding() {
        // The record has to be on disk before the scene opens, because the buildings are restored
        // while it loads.
        Platform::Files().WriteText(kHouse, R"({"BuildingIndexes":[3],"Positions":[{"x":2.0,"y":0.0,"z":4.0}],"Rotations":[{"x":0.0,"y":0.0,"z":0.0}]})");
        Open(SceneJson());
    }
    Vec2 ScreenOf(Vec3 world) {
        const Vec3 p = Camera().GetComponent<vz::Camera>()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // A finger down at `from`, moved to `to` over `steps` frames, held `hold` frames, lifted.
    void Drag(Vec2 from, Vec2 to, int steps = 10, int hold = 0, bool lift = true) {
        // The finger rests for one frame before it moves. The loop then starts at 1 so that the
        // last step lands exactly on `to`: 540 to 840 in 10 steps is 30 pixels a frame. Holding
        // lets the camera settle before the lift, while a hold of 0 lifts it in motion. With
        // `lift` false the finger stays down and the caller has to end the touch.
        runtime->GetInput().TouchDown(0, from);
        runtime->Frame();
        for (int i = 1; i <= steps; ++i) {
            runtime->GetInput().TouchMove(0, glm::mix(from, to, float(i) / float(steps)));
            runtime->Frame();
        }
        for (int i = 0; i < hold; ++i) runtime->Frame();
        if (!lift) return;
        runtime->GetInput().TouchUp(0, to);
        runtime->Frame();
    }
    Vec3 At() { return Camera().Position(); }
};

TEST_F(VillageCamera, ADragMovesTheGroundWithTheFingerInsideTheBoundsAtTheCamerasOwnHeight) {
    Open(SceneJson());
    const Vec3 start = At();
    Drag({540.f, 900.f}, {840.f, 900.f}, 10, 30);
    EXPECT_LT(At().x, start.x - 1.f) << "the ground follows the finger to the right";
    EXPECT_NEAR(At().z, start.z, 0.05f);
    // Height is compared exactly, since a pan must not touch y at all. x and z are only compared
    // within a margin.
    EXPECT_EQ(At().y, start.y);
    Drag({540.f, 1200.f}, {540.f, 600.f}, 10, 30);
    EXPECT_GT(At().z, start.z + 1.f) << "a finger moved down brings the far ground nearer";
    // Far past every bound: the camera comes up to them and never leaves the rectangle.
    float minX = At().x, maxX = At().x, minZ = At().z, maxZ = At().z;
    // Eight long drags in a row add up to more than the whole area. The extremes are sampled in
    // the ten frames after each lift, so they also catch a glide that would carry the camera over
    // a bound.
    auto far = [&](Vec2 from, Vec2 to) {
        for (int i = 0; i < 8; ++i) {
            Drag(from, to, 6, 0);
            for (int f = 0; f < 10; ++f) {
                runtime->Frame();
                minX = std::min(minX, At().x), maxX = std::max(maxX, At().x);
                minZ = std::min(minZ, At().z), maxZ = std::max(maxZ, At().z);
                EXPECT_EQ(At().y, start.y);
            }
        }
    };
    // The camera moves against the finger: right and down leads to the smallest x and largest z.
    // The scene's width clamps, -10 and 10, bound x, and its height clamps, -20 and 8, bound z.
    far({100.f, 1700.f}, {1000.f, 200.f});
    EXPECT_NEAR(At().x, -10.f, 0.05f);
    EXPECT_NEAR(At().z, 8.f, 0.05f);
    far({1000.f, 200.f}, {100.f, 1700.f});
    EXPECT_NEAR(At().x, 10.f, 0.05f);
    EXPECT_NEAR(At().z, -20.f, 0.05f);
    EXPECT_GE(minX, -10.f);
    EXPECT_LE(maxX, 10.f);
    EXPECT_GE(minZ, -20.f);
    EXPECT_LE(maxZ, 8.f);
}

TEST_F(VillageCamera, AfterTheFingerLiftsTheCameraGlidesOnInTheSameDirectionAndSlowsDown) {
    Open(SceneJson());
    // No hold, so the finger lifts while the camera is still moving and there is speed left to
    // glide on.
    Drag({540.f, 900.f}, {700.f, 900.f}, 3);
    std::vector<float> steps;
    float last = At().x;
    for (int i = 0; i < 30; ++i) {
        runtime->Frame();
        // A drag to the right lowers x, so a positive step means the camera is still going the
        // same way.
        steps.push_back(last - At().x);
        last = At().x;
    }
    EXPECT_GT(steps.front(), 0.f) << "it goes on the way the drag went";
    // The first few frames may vary. From the sixth step on, none may be longer than the one
    // before, apart from float noise.
    for (std::size_t i = 5; i < steps.size(); ++i) EXPECT_LE(steps[i], steps[i - 1] + 1e-4f) << i;
    EXPECT_LT(steps.back(), steps.front() * 0.3f);
}

TEST_F(VillageCamera, ATouchOnABuildingThatHardlyMovesTheCameraZoomsOntoItALongerDragOnlyPans) {
    const struct {
        float moved;   // pixels the finger moves
        bool zooms;
    } cases[] = {{0.f, true}, {3.f, true}, {60.f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moved);
        // Each case needs its own village and an empty journal. Tearing down first keeps the calls
        // paired with the SetUp before the test body and the TearDown after it.
        TearDown();
        SetUp();
        WithABuilding();
        // Aims at the middle of the building's 2-unit box, whose centre is 1 above its base. The
        // zoom is still expected at height 0.
        const Vec2 on = ScreenOf({2.f, 1.f, 4.f});
        Drag(on, on + Vec2(c.moved, 0.f), 3);
        runtime->Frame();
        if (c.zooms) {
            EXPECT_THAT(Journal::Entries(), ElementsAre("zoom in 2.00 0.00 4.00")) << "the building's x and z, the ground's height";
            EXPECT_TRUE(BuildingScreenButtonControl::Instance->BuildingAlreadyBuildedZoomed());
        } else {
            EXPECT_THAT(Journal::Entries(), ElementsAre());
            // Measures from the camera's starting place in the scene, to show that 60 pixels
            // really did pass the drag threshold.
            EXPECT_GE(glm::distance(At(), Vec3(0.f, 20.f, -12.f)), CameraMoveForBuildingScreen::kDragDistance);
        }
    }
}

TEST_F(VillageCamera, TheBuildingsCollidersAreOffWhileAFingerIsDownSoTheGroundBehindIsDragged) {
    WithABuilding();
    Collider& building = *Built()[0]->GetComponent<Collider>();
    // The finger is left down so that the colliders can be checked in the middle of the touch.
    Drag(ScreenOf({2.f, 1.f, 4.f}), ScreenOf({2.f, 1.f, 4.f}) + Vec2(200.f, 0.f), 4, 2, false);
    EXPECT_FALSE(building.Enabled());
    runtime->GetInput().TouchUp(0, {700.f, 900.f});
    runtime->Frame();
    EXPECT_TRUE(building.Enabled()) << "on again once the touch has ended";
    Drag({540.f, 500.f}, {600.f, 500.f}, 2, 0, false);
    EXPECT_FALSE(building.Enabled()) << "a touch on the ground switches them off too";
}

TEST_F(VillageCamera, WhileAZoomRunsThePanIsOffAndAfterTheZoomOutTheNextDragStartsFromWhereTheCameraIs) {
    WithABuilding();
    InGameEvents::OnZoomInCamera({2.f, 0.f, 4.f});
    // Dragged while the zoom is still running. If the pan took part, x would end away from the 2
    // checked below.
    Drag({540.f, 900.f}, {900.f, 900.f}, 4, 0);
    ASSERT_TRUE(RunUntil([] { return !BuildingScreenButtonControl::Instance->ZoomInOn(); }, 5.0));
    const Vec3 zoomed = At();
    EXPECT_NEAR(zoomed.x, 2.f, 0.01f) << "the drag did not move the zoom";
    EXPECT_EQ(zoomed.y, 8.f);
    Drag({540.f, 900.f}, {900.f, 900.f}, 4, 10);
    EXPECT_EQ(At(), zoomed) << "no pan while zoomed in";
    InGameEvents::OnZoomOutCamera();
    ASSERT_TRUE(RunUntil([] { return !BuildingScreenButtonControl::Instance->ZoomOutOn(); }, 5.0));
    EXPECT_TRUE(Camera().GetComponent<CameraMoveForBuildingScreen>()->DragOn());
    const Vec3 out = At();
    EXPECT_EQ(out.y, 20.f);
    // A short drag of 60 pixels, checked from both sides: the camera must move, but by less than 2
    // units. A pan that still counted from the earlier 360-pixel drags would jump.
    Drag({540.f, 900.f}, {600.f, 900.f}, 2, 20);
    EXPECT_LT(At().x, out.x) << "a drag moves the camera from where the zoom left it";
    EXPECT_GT(At().x, out.x - 2.f) << "and not by where an earlier drag stood";
}

} // namespace
} // namespace vz::test
