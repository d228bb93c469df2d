// Ray and point queries: what they see, from which moment, and what they report.
#include "PhysicsFixture.h"
#include "engine/physics/Physics.h"

#include <gmock/gmock.h>

#include <cmath>

namespace vz::test {
namespace {

// Plays one-scene games through the fixture and checks what 3D and 2D queries return, often with
// no frame run between a change to the scene and the query. Most scenes line boxes up on the z
// axis with Box and shoot kAlongZ through them; HitName turns the result into a name, so that a
// miss compares like any other answer. Directions and points are compared by VecNear, which bounds
// the length of the difference and so serves Vec2 and Vec3 alike. Tables whose cases each need
// their own scene call Restart between them, while a table that only queries shares one scene.
MATCHER_P2(VecNear, expected, tolerance, "") { return glm::length(arg - expected) <= tolerance; }

// No size is given, so the collider keeps its default unit cube and its near face lies half a unit
// before z: a box at 3 is hit at 2.5. The layer is an index, whereas queries take bits, so layer 8
// is selected by mask 256. The name is pasted into the JSON unescaped and must hold no quotes or
// backslashes.
std::string Box(const std::string& name, float z, int layer = 0, bool trigger = false) {
    return R"({"name": ")" + name + R"(", "layer": )" + std::to_string(layer) + R"(, "position": [0, 0, )" + std::to_string(z) +
           R"(], "components": [{"type": "BoxCollider", "isTrigger": )" + (trigger ? "true" : "false") + "}]}";
}

const Ray kAlongZ{Vec3(0.f), kForward};

// Goes through the hit's object, so call it only while that object still exists.
std::string HitName(const std::optional<RaycastHit>& hit) { return hit ? hit->object->Name() : "nothing"; }

class PhysicsRays : public PhysicsFixture {};

TEST_F(PhysicsRays, AColliderIsNotHitFromTheMomentItIsSwitchedOff) {
    // As a building's collider is switched off so that the ground behind it is found, in
    // the same frame, before any physics step.
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*off)(SceneObject& door);
    };
    const Case cases[] = {
        {"collider disabled", [](SceneObject& d) { d.GetComponent<BoxCollider>()->SetEnabled(false); }},
        {"object deactivated", [](SceneObject& d) { d.SetActive(false); }},
        {"object destroyed", [](SceneObject& d) { Objects::Destroy(&d); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Runtime& rt = Play({Box("Ground", 6), Box("Door", 3)});
        // Runs a physics step with the door still on, so the query below must notice a change made
        // after that step.
        rt.RunFrames(1);
        ASSERT_EQ(HitName(Physics::Raycast(kAlongZ)), "Door");
        c.off(Find("Door"));
        auto hit = Physics::Raycast(kAlongZ);
        EXPECT_EQ(HitName(hit), "Ground");
        // Counting all hits shows that the door is gone from the results, not merely ranked behind
        // the ground.
        EXPECT_EQ(Physics::RaycastAll(kAlongZ).size(), 1u);
        // Restart ends in SetUp, so the next case gets fresh content and the fixture's final
        // TearDown still has something to take down.
        Restart();
    }
}

TEST_F(PhysicsRays, MaskLengthAndTriggersChooseWhatIsHit) {
    // Along +z: a trap's trigger, a door, and the stone the hunter's laser stops at (layer 8).
    Play({Box("Spikes", 2, 0, true), Box("Door", 4, 6), Box("Stone", 6, 8)});
    struct Case {
        std::uint32_t mask;
        float length;
        TriggerQuery triggers;
        const char* expected;
    };
    // The near faces lie at 1.5, 3.5 and 5.5. Mask 64 | 256 admits both the door and the stone,
    // and the nearer door wins; mask 1 admits only the spikes, which the Ignore case then drops.
    // 5.5 is exact in binary, so the case that just reaches the face does not hang on rounding.
    const Case cases[] = {
        {Physics::kAllLayers, Physics::kNoLimit, TriggerQuery::Hit, "Spikes"},   // triggers are hit by default
        {Physics::kAllLayers, Physics::kNoLimit, TriggerQuery::Ignore, "Door"},
        {256u, Physics::kNoLimit, TriggerQuery::Hit, "Stone"},
        {256u, 5.4f, TriggerQuery::Hit, "nothing"},   // the laser is not long enough yet
        {256u, 5.5f, TriggerQuery::Hit, "Stone"},     // reaching the face exactly counts
        {(1u << 6) | 256u, Physics::kNoLimit, TriggerQuery::Hit, "Door"},
        {1u, Physics::kNoLimit, TriggerQuery::Ignore, "nothing"},
        {0u, Physics::kNoLimit, TriggerQuery::Hit, "nothing"},
        {Physics::kAllLayers, -1.f, TriggerQuery::Hit, "nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mask " << c.mask << " length " << c.length);
        EXPECT_EQ(HitName(Physics::Raycast(kAlongZ, c.length, c.mask, c.triggers)), c.expected);
    }
}

TEST_F(PhysicsRays, TheNearestHitWinsWhateverTheCreationOrder) {
    Play({Box("Far", 9), Box("Near", 3), Box("Middle", 6)});
    auto hit = Physics::Raycast(kAlongZ);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->Name(), "Near");
    EXPECT_FLOAT_EQ(hit->distance, 2.5f);
    EXPECT_THAT(hit->point, VecNear(Vec3(0, 0, 2.5f), 1e-5f));
    EXPECT_THAT(hit->normal, VecNear(Vec3(0, 0, -1), 1e-5f));
    EXPECT_EQ(hit->collider.Get(), Find("Near").GetComponent<Collider>());
    // RaycastAll must return its hits sorted from near to far, not in creation order.
    std::vector<std::string> order;
    for (const auto& h : Physics::RaycastAll(kAlongZ)) order.push_back(h.object->Name());
    EXPECT_THAT(order, ::testing::ElementsAre("Near", "Middle", "Far"));
}

TEST_F(PhysicsRays, EqualDistancesGoToTheColliderCreatedFirstWhateverItsPlaceInTheWorld) {
    // The newest collider takes the slot a destroyed one left, so the world holds it first.
    Runtime& rt = Play({Box("Old", 9), Box("First", 3), Box("Second", 3)});
    Objects::Destroy(&Find("Old"));
    rt.RunFrames(1);
    // No frame runs after this, so the query must also find a collider added since the last step.
    SceneObject* newest = rt.CreateObject("Newest");
    newest->SetPosition({0, 0, 3});
    newest->AddComponent<BoxCollider>();
    const auto all = Physics::RaycastAll(kAlongZ);
    ASSERT_EQ(all.size(), 3u);
    // All three front faces are at 2.5, so distance cannot decide and only the order of creation
    // is left.
    EXPECT_EQ(all.front().object->Name(), "First");
    EXPECT_EQ(HitName(Physics::Raycast(kAlongZ)), "First");
    Objects::Destroy(&Find("First"));
    rt.RunFrames(1);
    EXPECT_EQ(HitName(Physics::Raycast(kAlongZ)), "Second");
}

TEST_F(PhysicsRays, RaysMeetEachShapeWhereItStandsNow) {
    struct Case {
        const char* what;
        const char* object;   // at (0, 0, 5)
        Ray ray;
        bool hits;
        // Distance and normal are read only when a hit is expected; the misses leave them at zero.
        float distance;
        Vec3 normal;
    };
    const Vec3 down{0, -1, 0};
    // Scale and height work out as follows. A capsule's height includes its caps: height 3 puts
    // the top at 1.5, so a ray from y = 5 travels 3.5. Stretched by 2 along x, the capsule reaches
    // x = 3 while its radius stays 0.5, so the cap's centre is at 2.5. A ray at x = 2.8 passes 0.3
    // from it and meets the cap sqrt(0.25 - 0.09) = 0.4 before z = 5, at 4.6, with normal (0.3, 0,
    // -0.4) / 0.5.
    const Case cases[] = {
        {"sphere", R"("components": [{"type": "SphereCollider", "radius": 1}])", kAlongZ, true, 4.f, {0, 0, -1}},
        {"sphere scaled by 2", R"("scale": [2, 2, 2], "components": [{"type": "SphereCollider", "radius": 1}])", kAlongZ, true,
         3.f, {0, 0, -1}},
        {"sphere off to the side", R"("components": [{"type": "SphereCollider", "radius": 1}])", {{1.01f, 0, 0}, kForward},
         false, 0, {}},
        {"box turned 30 degrees about y", R"("rotation": [0, 30, 0], "components": [{"type": "BoxCollider", "size": [2, 2, 2]}])",
         kAlongZ, true, 5.f - 1.f / std::cos(glm::radians(30.f)), {-0.5f, 0, -0.8660254f}},
        {"box from above", R"("components": [{"type": "BoxCollider", "center": [0, 1, 0], "size": [2, 2, 2]}])",
         {{0, 10, 5}, down}, true, 8.f, {0, 1, 0}},
        {"upright capsule, side", R"("components": [{"type": "CapsuleCollider", "radius": 0.5, "height": 3}])", kAlongZ, true,
         4.5f, {0, 0, -1}},
        {"upright capsule, top cap", R"("components": [{"type": "CapsuleCollider", "radius": 0.5, "height": 3}])",
         {{0, 5, 5}, down}, true, 3.5f, {0, 1, 0}},
        {"capsule along x, stretched, end cap",
         R"("scale": [2, 1, 1], "components": [{"type": "CapsuleCollider", "radius": 0.5, "height": 3, "direction": 0}])",
         {{2.8f, 0, 0}, kForward}, true, 4.6f, {0.6f, 0, -0.8f}},
        {"capsule along x, past its end",
         R"("scale": [2, 1, 1], "components": [{"type": "CapsuleCollider", "radius": 0.5, "height": 3, "direction": 0}])",
         {{3.1f, 0, 0}, kForward}, false, 0, {}},
        {"ray starting inside", R"("components": [{"type": "SphereCollider", "radius": 1}])", {{0, 0, 5}, kForward}, false, 0, {}},
        {"ray pointing away", R"("components": [{"type": "SphereCollider", "radius": 1}])", {{0, 0, 0}, -kForward}, false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case's text is spliced in after the position, so it must be a list of JSON members
        // without a trailing comma.
        Play({std::string(R"({"name": "Thing", "position": [0, 0, 5], )") + c.object + "}"});
        auto hit = Physics::Raycast(c.ray);
        ASSERT_EQ(hit.has_value(), c.hits);
        if (hit) {
            EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
            EXPECT_THAT(hit->normal, VecNear(c.normal, 1e-4f));
            EXPECT_THAT(hit->point, VecNear(c.ray.At(c.distance), 1e-4f));
        }
        Restart();
    }
}

TEST_F(PhysicsRays, RaysSeeObjectsMovedSinceTheLastStep) {
    Runtime& rt = Play({Box("Door", 3)});
    rt.RunFrames(1);
    // A query still using the pose of the last step would answer 2.5 instead of 6.5.
    Find("Door").SetPosition({0, 0, 7});
    auto hit = Physics::Raycast(kAlongZ);
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit->distance, 6.5f);
}

TEST_F(PhysicsRays, AKeptHitReadsEmptyOnceItsObjectIsGone) {
    Runtime& rt = Play({Box("Door", 3)});
    auto hit = Physics::Raycast(kAlongZ);
    ASSERT_TRUE(hit);
    Objects::Destroy(hit->object);
    rt.RunFrames(1);
    // The optional itself stays engaged, so code that keeps a hit across frames must test these
    // handles and not just the hit.
    EXPECT_FALSE(hit->object);
    EXPECT_FALSE(hit->collider);
}

TEST_F(PhysicsRays, PointsAndRaysInTheUIPlane) {
    // A target lying tangential to the lock's ring: a long thin box turned by 45 degrees.
    Play({R"({"name": "Target", "rotation": [0, 0, 45], "components": [{"type": "BoxCollider2D", "size": [100, 20]}]})",
          R"({"name": "Button", "position": [300, 0, 0], "layer": 5, "components": [{"type": "CircleCollider2D", "radius": 40}]})",
          R"({"name": "Glow", "position": [300, 0, 0], "components": [{"type": "CircleCollider2D", "radius": 10, "isTrigger": true}]})"});
    auto name = [](Collider2D* c) { return c ? c->Name() : std::string("nothing"); };
    // Along the turned box's long axis (30, 30) is 42.4 from the centre, within the half length of
    // 50. The point (35, 0) lies 24.7 across it, beyond the half width of 10, though the bounds
    // reach 42.4 on each axis.
    EXPECT_EQ(name(Physics2D::OverlapPoint({30, 30})), "Target");
    EXPECT_EQ(name(Physics2D::OverlapPoint({35, 0})), "nothing");   // inside its bounds, outside the box
    EXPECT_EQ(name(Physics2D::OverlapPoint({300, 5})), "Button");   // first created of the two
    EXPECT_EQ(name(Physics2D::OverlapPoint({300, 5}, ~(1u << 5))), "Glow");
    EXPECT_EQ(name(Physics2D::OverlapPoint({300, 5}, ~(1u << 5), TriggerQuery::Ignore)), "nothing");
    EXPECT_EQ(Physics2D::OverlapPointAll({300, 5}).size(), 2u);

    // The button's edge is at 300 - 40 = 260, which is 160 from the origin of the ray and nearer
    // than the glow's edge at 290. A limit of 150 therefore falls short, and a zero direction hits
    // nothing.
    auto hit = Physics2D::Raycast({100, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->Name(), "Button");
    EXPECT_FLOAT_EQ(hit->distance, 160.f);
    EXPECT_THAT(hit->normal, VecNear(Vec2(-1, 0), 1e-5f));
    EXPECT_FALSE(Physics2D::Raycast({100, 0}, {1, 0}, 150.f));
    EXPECT_FALSE(Physics2D::Raycast({100, 0}, {0, 0}));
}

TEST_F(PhysicsRays, AnObjectPosedAtNaNIsNeitherHitNorTouched) {
    // A pose gone bad (a division by zero upstream) must not make a collider that is
    // everywhere at once.
    Runtime& rt = Play({R"({"name": "Heroine", "components": [{"type": "SphereCollider", "radius": 100}, {"type": "ContactProbe"}]})",
                        Box("Lost", 3, 0, true), Box("Far", 300)});
    // Only x is NaN; one bad coordinate must be enough to take the collider out of contacts and
    // queries.
    for (const char* name : {"Lost", "Far"}) Find(name).SetPosition({std::nanf(""), 0, 3});
    rt.RunFrames(2);
    // At a finite x the trigger at z = 3 would be well inside the sphere of radius 100, and the
    // probe would have journalled an Enter.
    EXPECT_TRUE(Journal::Entries().empty());
    EXPECT_EQ(HitName(Physics::Raycast({{0, 0, -500}, kForward})), "Heroine");
    // The ray starts outside the sphere and runs on through z = 3, so a box that answered
    // everywhere would show up as a second hit.
    EXPECT_EQ(Physics::RaycastAll({{0, 0, -500}, kForward}).size(), 1u);
}

} // namespace
} // namespace vz::test
