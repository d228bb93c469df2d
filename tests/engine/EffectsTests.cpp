// Particle effects (plays, stops, end actions, time), trails and lines.
#include "Probes.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/effects/TrailRenderer.h"
#include "support/RuntimeFixture.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using ::testing::ElementsAre;

// Runs particle effects, trails and lines through a real runtime with simulated time. Tests that
// need effect templates add them first, then call Begin, which starts the runtime and loads the
// empty scene A, and then spawn what they observe. Time moves on either through runtime frames,
// which also apply end actions such as destruction, or through Advance, which steps a single
// effect by hand.
class Effects : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        content->AddScene("A", R"({"objects": []})");
    }
    // The fields are pasted as raw JSON behind the type and a comma, so they must hold at least
    // one member and no enclosing braces. An empty string would leave a trailing comma, which the
    // content reader refuses.
    void AddEffect(const std::string& name, const std::string& fields) {
        content->AddTemplate(name, R"({"name": ")" + name + R"(", "components": [{"type": "ParticleEffect", )" + fields + "}]}");
    }
    void Begin() {
        Start();
        // Each frame lasts 0.1 s, so the frame counts in these tests read as tenths of a second:
        // RunFrames(20) is 2 s.
        runtime->SetFrameClock(std::make_unique<SimulatedFrameClock>(0.1));
        LoadNow("A");
    }
    SceneObject* Spawn(const std::string& name, Vec3 at = Vec3(0.f)) {
        return Objects::Spawn(runtime->GetContent().FindTemplate(name), at, kIdentity);
    }
};

TEST_F(Effects, AFinishedPlayRunsTheEndActionOfItsTemplate) {
    struct Case { const char* action; bool exists; bool active; };
    const Case cases[] = {{"None", true, true}, {"Deactivate", true, false}, {"Destroy", false, false}};
    for (const Case& c : cases)
        AddEffect(std::string("Fx") + c.action,
                  std::string(R"("duration": 0.5, "count": 5, "lifetime": 0.3, "endAction": ")") + c.action + "\"");
    Begin();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // Handles rather than raw pointers, because the Destroy case deletes the object during the
        // frames below and the handle must then read empty.
        ObjectRef fx(Spawn(std::string("Fx") + c.action));
        Ref<ParticleEffect> effect(fx->GetComponent<ParticleEffect>());
        runtime->RunFrames(3);
        EXPECT_TRUE(effect->IsEmitting());
        // Five particles over 0.5 s is one per 0.1 s frame, and after three frames none has
        // outlived its 0.3 s.
        EXPECT_EQ(effect->Particles().size(), 3u);
        runtime->RunFrames(20);
        ASSERT_EQ(static_cast<bool>(fx), c.exists);
        // In the Destroy case nothing is left to look at, so the checks that go through the
        // handles are skipped.
        if (!c.exists) continue;
        EXPECT_FALSE(effect->IsAlive());
        EXPECT_EQ(fx->ActiveSelf(), c.active);
    }
}

TEST_F(Effects, StopEndsTheEmissionAndLiveParticlesFinishFirst) {
    AddEffect("Flame", R"("loop": true, "duration": 1, "count": 20, "lifetime": 0.5, "endAction": "Destroy")");
    Begin();
    ObjectRef fx(Spawn("Flame"));
    auto* flame = fx->GetComponent<ParticleEffect>();
    runtime->RunFrames(30);   // a looping flame burns on
    ASSERT_TRUE(fx);
    EXPECT_TRUE(flame->IsEmitting());
    // Twenty a second living 0.5 s settle at about ten. The later checks compare against this
    // measured number, so they don't depend on which frame a particle expires in.
    const std::size_t burning = flame->Particles().size();
    EXPECT_GT(burning, 0u);

    flame->Stop();
    EXPECT_FALSE(flame->IsEmitting());
    runtime->RunFrames(2);
    // The raw flame pointer is valid only while the object exists, so this has to hold before the
    // lines below use it.
    ASSERT_TRUE(fx);
    EXPECT_TRUE(flame->IsAlive());
    EXPECT_GT(flame->Particles().size(), 0u);
    EXPECT_LT(flame->Particles().size(), burning);
    runtime->RunFrames(5);   // the last ones out have lived their 0.5 s
    EXPECT_FALSE(fx);
}

TEST_F(Effects, EffectsRunInGameTimeUnlessToldToUseRealTime) {
    AddEffect("Game", R"("duration": 0.3, "count": 3, "lifetime": 0.2, "endAction": "Deactivate")");
    AddEffect("Real", R"("duration": 0.3, "count": 3, "lifetime": 0.2, "endAction": "Deactivate", "realTime": true)");
    Begin();
    SceneObject* game = Spawn("Game");
    SceneObject* real = Spawn("Real");
    Time::SetScale(0.f);
    // These 2 s are far more than the 0.3 s of emission and 0.2 s of life, so only the stopped
    // game clock can keep the first effect going.
    runtime->RunFrames(20);
    EXPECT_TRUE(game->ActiveSelf());
    EXPECT_TRUE(game->GetComponent<ParticleEffect>()->IsEmitting());
    EXPECT_FALSE(real->ActiveSelf());
}

TEST_F(Effects, APooledEffectPlaysAgainEachTimeItIsActivated) {
    AddEffect("Footstep", R"("duration": 0.2, "count": 2, "lifetime": 0.2, "endAction": "Deactivate")");
    Begin();
    SceneObject* step = Spawn("Footstep");
    auto* effect = step->GetComponent<ParticleEffect>();
    // The first round finds the object already active and playing from its spawn; the second
    // reactivates it after its own end action has switched it off.
    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use);
        step->SetActive(true);   // taken from the pool
        EXPECT_TRUE(effect->IsEmitting());
        runtime->RunFrames(10);
        EXPECT_FALSE(step->ActiveSelf());   // back to the pool by itself
        EXPECT_TRUE(effect->Particles().empty());
    }
    // Played by hand while not looping, it ends the same way.
    step->SetActive(true);
    effect->Stop();
    effect->Play();
    EXPECT_TRUE(effect->IsEmitting());
}

TEST_F(Effects, EachCycleEmitsItsCountPlusItsBurstUpToTheCap) {
    struct Case { int cap; int frames; std::size_t alive; };
    // The expected numbers are sums of bursts and steady emission. After 10 steps the first cycle
    // has given 3 + 10 and the second has opened with its burst of 3, making 16; after 20 steps it
    // would be 29, which the cap of 20 cuts off. The lifetime of 100 s keeps deaths out of the
    // count.
    const Case cases[] = {{1000, 5, 3 + 5}, {1000, 10, 3 + 10 + 3}, {1000, 20, 3 + 10 + 3 + 10 + 3}, {20, 20, 20}};
    for (const Case& c : cases)
        AddEffect("Rain" + std::to_string(c.cap) + "_" + std::to_string(c.frames),
                  R"("loop": true, "duration": 1, "count": 10, "burst": 3, "lifetime": 100, "maxParticles": )" + std::to_string(c.cap));
    Begin();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cap) + " after " + std::to_string(c.frames));
        auto* rain = Spawn("Rain" + std::to_string(c.cap) + "_" + std::to_string(c.frames))->GetComponent<ParticleEffect>();
        for (int i = 0; i < c.frames; ++i) rain->Advance(0.1f);
        EXPECT_EQ(rain->Particles().size(), c.alive);
    }
}

TEST_F(Effects, ParticlesLeaveTheEffectAtItsSpeedAndTheMirrorIsReadable) {
    AddEffect("Puff", R"("duration": 1, "count": 0, "burst": 4, "speed": 2, "flip": [-1, 0, 0], "endAction": "Destroy")");
    Begin();
    auto* puff = Spawn("Puff", Vec3(5, 0, 0))->GetComponent<ParticleEffect>();
    ASSERT_TRUE(runtime->GetContent().LoadErrors().empty());
    EXPECT_EQ(puff->Flip(), Vec3(-1, 0, 0));
    EXPECT_EQ(puff->EndAction(), ParticleEndAction::Destroy);
    runtime->Frame();
    ASSERT_EQ(puff->Particles().size(), 4u);
    // Speed 2 for one 0.1 s frame is 0.2 from the spawn point. Only the distance is checked, so
    // the direction of each particle doesn't matter.
    for (const Particle& p : puff->Particles()) EXPECT_NEAR(glm::length(p.position - Vec3(5, 0, 0)), 0.2f, 1e-5f);
    puff->SetFlip(Vec3(1, 0, 0));   // the next footstep, on the other foot
    EXPECT_EQ(puff->Flip(), Vec3(1, 0, 0));
}

TEST_F(Effects, ADelayedPlayWaitsBeforeItsBurstAndStillEndsOnce) {
    AddEffect("Late", R"("duration": 0.2, "count": 0, "burst": 6, "lifetime": 0.3, "delay": 0.45, "endAction": "Destroy")");
    Begin();
    ObjectRef fx(Spawn("Late"));
    auto* late = fx->GetComponent<ParticleEffect>();
    std::vector<std::size_t> alive;
    for (int i = 0; i < 10 && fx; ++i) {
        // The count is taken before the step, so entry i shows the state after i steps. The fifth
        // step reaches 0.5 s and passes the delay, which is why the burst first shows in entry 5.
        alive.push_back(late->Particles().size());
        late->Advance(0.1f);
    }
    // Waiting for 0.45 s (it is alive all along), the burst in the frame that passes it, then
    // its 0.3 s of life; the object goes with the end of the play.
    EXPECT_THAT(alive, ElementsAre(0u, 0u, 0u, 0u, 0u, 6u, 6u, 6u, 0u, 0u));
    // Advance alone doesn't remove the object, since destruction is applied at the end of a
    // runtime frame.
    runtime->RunFrames(2);
    EXPECT_FALSE(static_cast<bool>(fx));
}

TEST_F(Effects, GravityDragAndTheObjectsScaleShapeTheFlight) {
    AddEffect("Spark", R"("duration": 1, "count": 0, "burst": 1, "lifetime": 5, "speed": 0, "gravity": [0, -10, 0], "size": 4)");
    AddEffect("Slow", R"("duration": 1, "count": 0, "burst": 8, "lifetime": 5, "speed": 10, "drag": 0.5, "size": 4)");
    Begin();
    SceneObject* holder = Objects::Spawn(runtime->GetContent().FindTemplate("Spark"), Vec3(0.f), kIdentity);
    auto* spark = holder->GetComponent<ParticleEffect>();
    spark->Advance(0.5f);
    ASSERT_EQ(spark->Particles().size(), 1u);
    EXPECT_NEAR(spark->Particles()[0].velocity.y, -5.f, 1e-4f);   // falling at g × t
    auto* slow = Spawn("Slow")->GetComponent<ParticleEffect>();
    slow->Advance(1.f);
    // One step of 1 s with drag 0.5 leaves 10 × (1 - 0.5) = 5; an exponential decay would leave
    // about 6.07 and fail.
    for (const Particle& p : slow->Particles()) EXPECT_NEAR(glm::length(p.velocity), 5.f, 1e-3f);   // half its speed lost in a second
    // On an interface scaled to half, everything of the effect is half as large.
    SceneObject* small = Spawn("Slow");
    small->SetLocalScale(Vec3(0.5f));
    auto* half = small->GetComponent<ParticleEffect>();
    // The spawn already began a play at full scale, so it is emptied and restarted to begin again
    // at half scale. Size 4 then reads 2 and speed 10 becomes 5.
    half->Clear();
    half->Stop();
    half->Play();
    EXPECT_FLOAT_EQ(half->WorldSize(), 2.f);
    for (const Particle& p : half->Particles()) EXPECT_NEAR(glm::length(p.velocity), 5.f, 1e-4f);
}

TEST_F(Effects, ATrailKeepsRecentPositionsAndLetsThemFade) {
    Begin();
    SceneObject* bird = runtime->CreateObject("Bird");
    auto* trail = bird->AddComponent<TrailRenderer>();
    trail->SetTime(0.3f);
    // Rounds to tenths so that the positions can be compared exactly in spite of float error.
    auto xs = [&] {
        std::vector<float> out;
        for (const auto& p : trail->Points()) out.push_back(std::round(p.position.x * 10.f) / 10.f);
        return out;
    };
    for (int frame = 1; frame <= 5; ++frame) {
        bird->SetPosition({0.1f * frame, 0, 0});
        runtime->Frame();
    }
    // A point goes once its age reaches 0.3 s: the one at 0.2 was laid three frames ago and is
    // gone, while 0.3 is two frames old and stays.
    EXPECT_THAT(xs(), ElementsAre(0.3f, 0.4f, 0.5f));   // the last 0.3 s

    runtime->Frame();   // standing still lays nothing new
    EXPECT_THAT(xs(), ElementsAre(0.4f, 0.5f));

    trail->SetEmitting(false);   // moved to the heroine: no streak across the room
    bird->SetPosition({9, 0, 0});
    runtime->Frame();
    // Points already laid keep ageing while emission is off, and the jump to 9 adds none.
    EXPECT_THAT(xs(), ElementsAre(0.5f));
    runtime->Frame();
    EXPECT_TRUE(trail->Points().empty());

    trail->SetEmitting(true);
    runtime->Frame();
    EXPECT_THAT(xs(), ElementsAre(9.f));
}

TEST_F(Effects, ALineIsDrawnInItsObjectsSpaceOrInWorldSpace) {
    Begin();
    SceneObject* muzzle = runtime->CreateObject("Muzzle");
    muzzle->SetPosition({1, 0, 0});
    muzzle->SetEulerAngles({0, 90, 0});
    auto* laser = muzzle->AddComponent<LineRenderer>();
    EXPECT_EQ(laser->PositionCount(), 2);
    laser->SetPosition(1, {0, 0, 2});   // the laser grows along the muzzle's forward
    struct Case { bool world; Vec3 end; };
    // The same stored point is read both ways. Turned 90 degrees about y, forward points along +x,
    // so (0, 0, 2) becomes (2, 0, 0) and, with the muzzle at x = 1, ends at (3, 0, 0). In world
    // space it is taken as it stands.
    for (const Case& c : {Case{false, {3, 0, 0}}, Case{true, {0, 0, 2}}}) {
        SCOPED_TRACE(c.world);
        laser->SetWorldSpace(c.world);
        const auto points = laser->WorldPositions();
        ASSERT_EQ(points.size(), 2u);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(points[1][i], c.end[i], 1e-5f);
    }
    // With two points the valid indices are 0 and 1. Setting index 2 is logged and changes
    // nothing; the line grows only through SetPositionCount, whose new points start at zero.
    laser->SetPosition(2, {5, 5, 5});
    EXPECT_TRUE(log.Contains("The line on Muzzle has no point 2 (it has 2)"));
    EXPECT_EQ(laser->Position(1), Vec3(0, 0, 2));
    laser->SetPositionCount(4);
    EXPECT_EQ(laser->Position(3), Vec3(0.f));
}

} // namespace
} // namespace vz::test
