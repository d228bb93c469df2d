// Rigid bodies moving at fixed steps, and bounds and volumes asked about points.
#include "PhysicsFixture.h"
#include "engine/physics/BoundsMath.h"
#include "engine/physics/BoxVolume.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using ::testing::ElementsAre;

// Plays small scenes written as JSON, runs a known number of frames and compares positions,
// velocities and journaled contacts with values worked out by hand. Play must come first, because
// it starts the runtime and loads the scene that Find and Get look into. Its default frame lasts
// 0.02 s, one physics step at normal time scale, so ten frames are 0.2 s of movement. The volume
// and bounds tests at the end run no frames and question the shapes directly.
MATCHER_P2(VecNear, expected, tolerance, "") { return glm::length(arg - expected) <= tolerance; }

class PhysicsBodies : public PhysicsFixture {};

TEST_F(PhysicsBodies, AVelocityMovesItsObjectAtFixedStepsInGameTime) {
    struct Case {
        float timeScale;
        int frames;
        float expectedX;
    };
    const Case cases[] = {
        {1.f, 50, 1.f},      // 50 steps of 0.02 s at 1 unit/s
        {0.5f, 100, 1.f},    // half speed: a step every other frame
        {0.f, 100, 0.f},     // paused: no steps at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeScale);
        Runtime& rt = Play({R"({"name": "Arrow", "components": [{"type": "Rigidbody", "velocity": [1, 0, 0]}]})"});
        Time::SetScale(c.timeScale);
        rt.RunFrames(c.frames);
        EXPECT_NEAR(Find("Arrow").Position().x, c.expectedX, 1e-4f);
        // Each case plays a scene named "Room", so the content has to start afresh before the next
        // Play.
        Restart();
    }
}

TEST_F(PhysicsBodies, GravityOnlyWhenAskedForAndFromTheSettings) {
    // Added before Play, so that the settings are already in the content when the runtime starts.
    content->AddAssets("assets/physics.json",
                       R"({"assets": [{"type": "PhysicsSettings", "name": "PhysicsSettings", "gravity": [0, -10, 0]}]})");
    Runtime& rt = Play({R"({"name": "Sting", "components": [{"type": "Rigidbody", "useGravity": true}]})",
                        R"({"name": "Ball", "components": [{"type": "Rigidbody", "velocity": [0, 0, 2]}]})"});
    rt.RunFrames(10);
    // The velocity gains g·dt before each move: y = -g·dt²·(1 + 2 + … + 10).
    EXPECT_NEAR(Find("Sting").Position().y, -10.f * 0.02f * 0.02f * 55.f, 1e-5f);
    // Ten steps of 0.02 s at -10 units/s² give -2. Ball does not ask for gravity, so it only
    // covers 2 · 0.2 = 0.4 along z.
    EXPECT_THAT(Get<Rigidbody>("Sting").Velocity(), VecNear(Vec3(0, -2, 0), 1e-5f));
    EXPECT_THAT(Find("Ball").Position(), VecNear(Vec3(0, 0, 0.4f), 1e-5f));
    // With a tolerance of 0 the matcher accepts only an exact match.
    EXPECT_THAT(Physics::Gravity(), VecNear(Vec3(0, -10, 0), 0.f));
}

TEST_F(PhysicsBodies, DisabledOrInactiveBodiesStayPut) {
    Runtime& rt = Play({R"({"name": "Off", "components": [{"type": "Rigidbody", "velocity": [1, 0, 0], "enabled": false}]})",
                        R"({"name": "Asleep", "active": false, "components": [{"type": "Rigidbody", "velocity": [1, 0, 0]}]})",
                        R"({"name": "Flat", "components": [{"type": "Rigidbody2D", "velocity": [3, 4]}]})"});
    rt.RunFrames(10);
    // Compared exactly, since a body that is left out must not move at all. Flat moves by (3, 4) ·
    // 0.2 s in the same run, which shows that steps did happen.
    EXPECT_EQ(Find("Off").Position(), Vec3(0.f));
    EXPECT_EQ(Find("Asleep").Position(), Vec3(0.f));
    EXPECT_THAT(Find("Flat").Position(), VecNear(Vec3(0.6f, 0.8f, 0), 1e-5f));
}

TEST_F(PhysicsBodies, ABodyMovingThroughATriggerEntersAndLeavesOnce) {
    // A ball at 10 units/s passes a 1-unit gate standing 2 units ahead.
    Runtime& rt = Play({R"({"name": "Ball", "position": [0, 0, 0], "components": [
                             {"type": "Rigidbody", "velocity": [10, 0, 0]}, {"type": "SphereCollider", "radius": 0.25},
                             {"type": "ContactProbe"}]})",
                        R"({"name": "Gate", "position": [2, 0, 0], "components": [
                             {"type": "BoxCollider", "isTrigger": true}, {"type": "ContactProbe"}]})"});
    // Holds one number for each frame that added to the journal, however many entries it added.
    // The ball moves 0.2 a step and the gate spans x from 1.5 to 2.5; with the radius of 0.25,
    // step 6 (1.2) is still short and step 7 (1.4) touches, step 13 (2.6) still touches and step
    // 14 (2.8) is clear.
    std::vector<long long> frames;
    for (int i = 0; i < 40; ++i) {
        std::size_t before = Journal::Entries().size();
        rt.Frame();
        if (Journal::Entries().size() != before) frames.push_back(Time::FrameCount());
    }
    EXPECT_THAT(Journal::Entries(), ElementsAre("Ball.Enter Gate", "Gate.Enter Ball", "Ball.Exit Gate", "Gate.Exit Ball"));
    // In at x ≥ 1.25 (step 7), out once past 2.75 (step 14).
    EXPECT_THAT(frames, ElementsAre(7, 14));
}

TEST_F(PhysicsBodies, AVolumeMadeAtRunTimeTellsWhatItContains) {
    // An empty scene is enough: the test only needs a running game to create its object in.
    Runtime& rt = Play({});
    SceneObject* zone = rt.CreateObject("Zone");
    zone->SetPosition({10, 0, 0});
    zone->SetEulerAngles({0, 90, 0});
    auto* volume = zone->AddComponent<BoxVolume>();
    volume->SetSize({4, 1, 1});   // turned a quarter: long along world z
    struct Case {
        Vec3 point;
        bool inside;
    };
    // In world space the half sizes are 0.5, 0.5 and 2 around (10, 0, 0). The point at z = -2 lies
    // on the face and counts as inside; the one at x = 11.9 would be inside only if the turn were
    // ignored.
    const Case cases[] = {
        {{10, 0, 1.9f}, true}, {{10, 0, -2.f}, true}, {{11.9f, 0, 0}, false}, {{10.4f, 0.4f, 0}, true}, {{10, 0.6f, 0}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(volume->Contains(c.point), c.inside) << c.point.x << " " << c.point.y << " " << c.point.z;
    EXPECT_THAT(volume->WorldBounds().extents, VecNear(Vec3(0.5f, 0.5f, 2.f), 1e-5f));

    // The half width along world x grows from 0.5 to 1.5, so the zone now ends at x = 11.5. The
    // new scale must count at once, with no frame in between.
    zone->SetLocalScale({1, 1, 3});   // its own z (world x) three times as wide
    EXPECT_TRUE(volume->Contains({11.4f, 0, 0}));
    EXPECT_FALSE(volume->Contains({11.6f, 0, 0}));
}

TEST_F(PhysicsBodies, BoundsOfTurnedAndScaledThings) {
    Runtime& rt = Play({R"({"name": "Pillar", "position": [0, 1, 0], "rotation": [0, 45, 0], "scale": [2, 2, 2],
                            "components": [{"type": "BoxCollider", "size": [1, 1, 1]}, {"type": "SphereCollider", "center": [0, 1, 0]}]})"});
    SceneObject& pillar = Find("Pillar");
    const float r2 = std::sqrt(2.f);
    Bounds box = pillar.GetComponent<BoxCollider>()->WorldBounds();
    EXPECT_THAT(box.center, VecNear(Vec3(0, 1, 0), 1e-5f));
    // Scaled by 2, the box has half sizes of 1; turned by 45 degrees it reaches cos 45° + sin 45°
    // = √2 along x and z, while y stays 1.
    EXPECT_THAT(box.extents, VecNear(Vec3(r2, 1, r2), 1e-5f));
    Bounds sphere = pillar.GetComponent<SphereCollider>()->WorldBounds();
    // The local centre is scaled too: 1 + 2 · 1 = 3. The turn does not widen a sphere, so its
    // extents are equal on each axis.
    EXPECT_THAT(sphere.center, VecNear(Vec3(0, 3, 0), 1e-5f));
    EXPECT_THAT(sphere.extents, VecNear(Vec3(1.f), 1e-5f));
    // A renderer's local bounds under the same pose give the same box.
    Bounds mesh = WorldBoundsOf(pillar, Bounds{Vec3(0.f), Vec3(0.5f)});
    EXPECT_THAT(mesh.extents, VecNear(box.extents, 1e-5f));

    const Bounds unit{Vec3(0.f), Vec3(1.f)};
    // Each coordinate is clamped to -1..1 on its own. For the distance, 3 is 2 past the face, so
    // the square is 4.
    EXPECT_EQ(ClosestPoint(unit, {3, 0, -5}), Vec3(1, 0, -1));
    EXPECT_FLOAT_EQ(SqrDistance(unit, {3, 0, 0}), 4.f);
    EXPECT_FLOAT_EQ(SqrDistance(unit, {0.5f, 0, 0}), 0.f);
    EXPECT_EQ(IntersectRay(unit, Ray{{0, 0, -5}, kForward}), std::optional<float>(4.f));
    // A ray that starts inside the bounds meets them at distance 0, unlike Physics::Raycast, which
    // reports no hit for a sphere it starts in.
    EXPECT_EQ(IntersectRay(unit, Ray{{0, 0, 0}, kForward}), std::optional<float>(0.f));
    EXPECT_EQ(IntersectRay(unit, Ray{{0, 2, -5}, kForward}), std::nullopt);
    // The second box spans x from 2 to 4, so the union also covers the gap between 1 and 2.
    Bounds both = Union(unit, Bounds{Vec3(3, 0, 0), Vec3(1.f)});
    EXPECT_EQ(both.Min(), Vec3(-1, -1, -1));
    EXPECT_EQ(both.Max(), Vec3(4, 1, 1));
    (void)rt;
}

} // namespace
} // namespace vz::test
