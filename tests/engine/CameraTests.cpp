// Cameras: projections and screen points, the main camera, enumeration order, overlays.
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "support/RuntimeFixture.h"

#include <gmock/gmock.h>

#include <cmath>

namespace vz::test {
namespace {

using ::testing::ElementsAre;

class Cameras : public RuntimeFixture {
protected:
    // Starts the runtime on first use, so content a test needs must be added before its first
    // camera. The reference points to a component owned by its object and is good only while that
    // object lives.
    Camera& Make(const std::string& name, Vec3 position = Vec3(0.f), Vec3 euler = Vec3(0.f)) {
        if (!runtime) Start();
        SceneObject* o = runtime->CreateObject(name);
        o->SetPosition(position);
        o->SetEulerAngles(euler);
        return *o->AddComponent<Camera>();
    }
    static std::vector<std::string> Names(const std::vector<Camera*>& cameras) {
        std::vector<std::string> out;
        for (Camera* c : cameras) out.push_back(c->Name());
        return out;
    }
};

// Distance from a point to a ray's line.
float DistanceToRay(const Ray& r, Vec3 p) {
    // Takes away the part of `d` that runs along the ray and measures the rest, which needs a
    // direction of length 1. With origin 0, direction (0, 0, 1) and point (3, 0, 5) this leaves
    // (3, 0, 0), so 3. Points behind the origin measure just the same.
    const Vec3 d = p - r.origin;
    return glm::length(d - r.direction * glm::dot(d, r.direction));
}

struct ProjectionCase {
    const char* name;
    bool orthographic;
    // Field of view in degrees for a perspective row, half the view's height in world units for an
    // orthographic one.
    float fovOrSize;
    Vec3 position;
    Vec3 euler;
    float aspect;   // 0: the screen's
    Vec2 screen;
};

TEST_F(Cameras, ScreenPointsAndWorldPointsRoundTrip) {
    const ProjectionCase cases[] = {
        {"perspective, at the origin", false, 60.f, {0, 0, 0}, {0, 0, 0}, 0.f, {1080, 1920}},
        {"perspective, turned and moved", false, 40.f, {3, 8, -12}, {25, 140, 10}, 0.f, {1080, 2340}},
        {"perspective, own aspect", false, 75.f, {-2, 1, 5}, {-10, -30, 0}, 1.5f, {1920, 1080}},
        {"orthographic", true, 5.f, {0, 10, 0}, {90, 0, 0}, 0.f, {1080, 1920}},
        {"orthographic, turned", true, 12.f, {4, 2, -3}, {30, 45, 15}, 0.75f, {720, 1280}},
    };
    // Given in the camera's own space, so z is the expected depth. Some lie outside the view: at
    // 40 degrees the half height at depth 1 is about 0.36, so (1, 1, 1) is off the screen and must
    // still map back.
    const Vec3 points[] = {{0, 0, 20}, {3, -2, 7}, {-6, 4, 30}, {1, 1, 1}};
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each row, since rows with aspect 0 take their shape from the screen.
        runtime->GetInput().SetScreenSize(c.screen);
        Camera& cam = Make(c.name, c.position, c.euler);
        cam.SetOrthographic(c.orthographic);
        if (c.orthographic) cam.SetOrthographicSize(c.fovOrSize);
        else cam.SetFieldOfView(c.fovOrSize);
        if (c.aspect > 0.f) cam.SetAspect(c.aspect);
        for (Vec3 local : points) {
            const Vec3 p = cam.Object().TransformPoint(local);   // in front of the camera
            const Vec3 s = cam.WorldToScreenPoint(p);
            // The z of a screen point is the distance along the camera's forward in world units,
            // not a 0 to 1 depth value. ScreenToWorldPoint needs it to find the way back.
            EXPECT_NEAR(s.z, local.z, 1e-3f);
            const Vec3 back = cam.ScreenToWorldPoint(s);
            EXPECT_NEAR(glm::length(back - p), 0.f, 1e-3f);
            const Ray ray = cam.ScreenPointToRay({s.x, s.y});
            EXPECT_NEAR(glm::length(ray.direction), 1.f, 1e-5f);
            EXPECT_NEAR(DistanceToRay(ray, p), 0.f, 1e-3f);
            // The distance to the line alone would accept a ray pointing the wrong way; this
            // checks that the point lies ahead of the origin.
            EXPECT_GT(glm::dot(p - ray.origin, ray.direction), 0.f);
            // The matrices a renderer uses agree with the screen mapping.
            const Vec4 clip = cam.ProjectionMatrix() * cam.ViewMatrix() * Vec4(p, 1.f);
            // Dividing by w turns clip space into -1 to 1. Mapping that to pixels puts 0 in the
            // middle, x = 540 on a screen 1080 wide, and y is not flipped.
            const Vec2 ndc = Vec2(clip.x, clip.y) / clip.w;
            EXPECT_NEAR((ndc.x + 1.f) * 0.5f * c.screen.x, s.x, 0.05f);
            EXPECT_NEAR((ndc.y + 1.f) * 0.5f * c.screen.y, s.y, 0.05f);
        }
    }
}

TEST_F(Cameras, TheScreenFrameMatchesTheView) {
    Camera& cam = Make("Main", {0, 0, 0});
    cam.SetFieldOfView(90.f);   // half height at depth d is d
    // With a vertical field of view of 90 degrees the view at depth 10 reaches up to y = 10, so
    // this point lands on the top edge. Screen y grows upwards: the top is 1920.
    const Vec3 topCentre = cam.WorldToScreenPoint({0, 10, 10});
    EXPECT_NEAR(topCentre.x, 540.f, 1e-3f);
    EXPECT_NEAR(topCentre.y, 1920.f, 1e-2f);
    const Ray centre = cam.ScreenPointToRay({540, 960});
    EXPECT_NEAR(glm::length(centre.direction - kForward), 0.f, 1e-6f);
    // Rays start on the near plane, not at the camera's position.
    EXPECT_NEAR(centre.origin.z, cam.NearClip(), 1e-6f);

    cam.SetOrthographic(true);
    cam.SetOrthographicSize(4.f);   // 8 units tall, 4.5 wide on a 1080 × 1920 screen
    // Pixel (0, 0) is the bottom left corner: half the width is 4 × 1080 / 1920 = 2.25 and half
    // the height 4. Orthographic rays are all parallel to the camera's forward, so the direction
    // is compared exactly.
    const Ray corner = cam.ScreenPointToRay({0, 0});
    EXPECT_NEAR(corner.origin.x, -2.25f, 1e-5f);
    EXPECT_NEAR(corner.origin.y, -4.f, 1e-5f);
    EXPECT_EQ(corner.direction, kForward);
}

TEST_F(Cameras, AMovedCameraSeesFromItsNewPose) {
    Camera& cam = Make("Follow", {0, 0, 0});
    const Vec3 target{0, 0, 10};
    EXPECT_NEAR(cam.WorldToScreenPoint(target).z, 10.f, 1e-4f);
    cam.Object().SetPosition({0, 0, 4});   // after its pose has been read once
    EXPECT_NEAR(cam.WorldToScreenPoint(target).z, 6.f, 1e-4f);
    // A yaw of 90 degrees turns forward from +Z to +X. Seen from (0, 0, 4), the point (5, 0, 4) is
    // then 5 units straight ahead.
    cam.Object().SetLocalEulerAngles({0, 90, 0});   // now looking along +X
    EXPECT_NEAR(cam.WorldToScreenPoint({5, 0, 4}).z, 5.f, 1e-4f);
    EXPECT_NEAR(glm::length(cam.ScreenPointToRay({540, 960}).direction - kRight), 0.f, 1e-5f);
}

TEST_F(Cameras, TheMainCameraIsTheTaggedOneElseTheFirst) {
    Start();
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& ui = Make("UI");
    Camera& room = Make("Room");
    EXPECT_EQ(Camera::Main(), &ui);   // first in creation order
    // The tag outweighs creation order: Room was made second and still takes over.
    room.Object().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), &room);
    room.SetEnabled(false);           // an inactive camera is never the main one
    EXPECT_EQ(Camera::Main(), &ui);
    // Enabled again first, so that the next check rests on the inactive object alone. Either one
    // is enough to rule a camera out.
    room.SetEnabled(true);
    room.Object().SetActive(false);
    EXPECT_EQ(Camera::Main(), &ui);
}

TEST_F(Cameras, AllCamerasComeByDepthThenCreation) {
    Camera& a = Make("A");
    Camera& b = Make("B");
    Camera& c = Make("C");
    Make("D").SetEnabled(false);
    // A and C tie at depth 2 and fall back to creation order, B comes first with -1, and the
    // disabled D is not listed at all.
    a.SetDepth(2);
    b.SetDepth(-1);
    c.SetDepth(2);
    EXPECT_THAT(Names(Camera::All()), ElementsAre("B", "A", "C"));
}

TEST_F(Cameras, OverlaysKeepInsertionOrderAmongEqualOrders) {
    Camera& main = Make("Main");
    const struct {
        const char* name;
        int order;
    } adds[] = {{"Ui", 1}, {"Effects", 0}, {"Popup", 1}, {"Top", 5}, {"Fade", 1}, {"Back", -3}};
    for (const auto& add : adds) main.AddOverlay(Make(add.name), add.order);
    EXPECT_THAT(Names(main.Overlays()), ElementsAre("Back", "Effects", "Ui", "Popup", "Fade", "Top"));

    // Adding one again moves it: to the end of its (new) order.
    Camera& ui = *runtime->FindByPath("Ui")->GetComponent<Camera>();
    // The order stays 1, yet Ui moves behind Popup and Fade: adding an overlay again counts as a
    // new insertion and never lists it twice.
    main.AddOverlay(ui, 1);
    EXPECT_THAT(Names(main.Overlays()), ElementsAre("Back", "Effects", "Popup", "Fade", "Ui", "Top"));
    main.AddOverlay(ui, 9);
    EXPECT_THAT(Names(main.Overlays()), ElementsAre("Back", "Effects", "Popup", "Fade", "Top", "Ui"));
    // The order comes back as a pointer, null for a camera that is not an overlay, so it is
    // checked before it is read.
    ASSERT_NE(main.OverlayOrder(ui), nullptr);
    EXPECT_EQ(*main.OverlayOrder(ui), 9);

    main.RemoveOverlay(*runtime->FindByPath("Effects")->GetComponent<Camera>());
    runtime->Destroy(runtime->FindByPath("Popup"));   // a destroyed overlay drops out
    // The frame lets the destruction go through before the list is read again.
    runtime->Frame();
    EXPECT_THAT(Names(main.Overlays()), ElementsAre("Back", "Fade", "Top", "Ui"));

    main.AddOverlay(main, 0);   // never over itself
    EXPECT_EQ(main.OverlayOrder(main), nullptr);
    main.ClearOverlays();
    EXPECT_TRUE(main.Overlays().empty());
}

TEST_F(Cameras, CullingMasksPickLayers) {
    Camera& cam = Make("Effects");
    EXPECT_TRUE(cam.SeesLayer(0));
    EXPECT_TRUE(cam.SeesLayer(31));
    // Bit n stands for layer n. The constants are unsigned because shifting a signed 1 into bit 31
    // is not portable.
    cam.SetCullingMask((1u << 5) | (1u << 31));
    // Layers 32 and -1 have no bit in the mask. They must answer false without being used as a
    // shift count, which would be undefined behaviour.
    EXPECT_THAT((std::vector<bool>{cam.SeesLayer(0), cam.SeesLayer(5), cam.SeesLayer(31), cam.SeesLayer(32), cam.SeesLayer(-1)}),
                ElementsAre(false, true, true, false, false));
}

TEST_F(Cameras, BrokenCameraDataFallsBackToDefaults) {
    // Four faults, four errors: the field of view, the orthographic size, the aspect, and the clip
    // planes, which count as one pair because near 5 lies beyond far 1. The mask 32 is valid,
    // layer 5 only, and is kept.
    content->AddScene("S", R"({"objects": [{"name": "Cam", "components": [{"type": "Camera", "fieldOfView": 0,
        "orthographicSize": -1, "nearClip": 5, "farClip": 1, "aspect": -2, "cullingMask": 32}]}]})");
    Start();
    LoadNow("S");
    Camera& cam = *runtime->FindByPath("Cam")->GetComponent<Camera>();
    EXPECT_EQ(cam.FieldOfView(), 60.f);
    EXPECT_EQ(cam.OrthographicSize(), 5.f);
    EXPECT_EQ(cam.NearClip(), 0.3f);
    EXPECT_EQ(cam.FarClip(), 1000.f);
    // Without a usable aspect of its own the camera takes the screen's, 1080 / 1920.
    EXPECT_NEAR(cam.Aspect(), 1080.f / 1920.f, 1e-6f);
    EXPECT_EQ(cam.CullingMask(), 32u);
    EXPECT_EQ(log.CountAtLeast(LogLevel::Error), 4);
    // … and so do bad values set by code.
    cam.SetFieldOfView(200.f);
    cam.SetClipPlanes(-1.f, 10.f);
    EXPECT_EQ(cam.FieldOfView(), 60.f);
    EXPECT_EQ(cam.NearClip(), 0.3f);
}

} // namespace
} // namespace vz::test
