// The trap framework: the interval attack timer, projectile spawning, and the particle
// service's two forms.
#include "engine/core/Register.h"
#include "engine/effects/ParticleEffect.h"
#include "game/GameTypes.h"
#include "game/core/InGameEvents.h"
#include "game/shared/ParticleManager.h"
#include "game/traps/InstantiateHelper.h"
#include "game/traps/TrapInstantAttack.h"
#include "platform/Clock.h"
#include "support/RuntimeFixture.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using ::testing::ElementsAre;

// Notes the frame of every attack.
class CountingShooter final : public TrapInstantAttack {
    // The scene text in these tests names components by type name, so a type declared here must
    // also be added to the registry in SetUp before Build loads a room.
    VZ_TYPE(CountingShooter, TrapInstantAttack)
public:
    void Attack() override { Journal::Add("attack " + std::to_string(Time::FrameCount() - _firstFrame)); }

protected:
    void OnBeforeFirstFrame() override {
        // One less than the current count, so the frame this hook runs in is numbered 1. It is set
        // before the base's own hook, so the number is ready for whatever that hook sets going.
        _firstFrame = Time::FrameCount() - 1;
        TrapInstantAttack::OnBeforeFirstFrame();
    }

private:
    long long _firstFrame = 0;
};

// A projectile as the shooting traps' kinds will be: an owner and a damage.
class TestProjectile final : public Behaviour {
    VZ_TYPE(TestProjectile, Behaviour)
public:
    void SetOwner(EntityController* owner) { Owner = owner; }
    void SetDamage(int damage) { Damage = damage; }
    Ref<EntityController> Owner;
    // A damage no trap in these tests has, so a projectile that was never given one can be told
    // from one that was.
    int Damage = -1;
};

// Adds nothing to TrapController; its damage comes from the "_damage" field of the scene text.
class DamagingTrap final : public TrapController {
    VZ_TYPE(DamagingTrap, TrapController)
};
// An EntityController that is no TrapController: it can own a projectile but has no damage to hand
// on.
class Bystander final : public EntityController {
    VZ_TYPE(Bystander, EntityController)
};

class TrapFramework : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        RegisterGameTypes();
        auto& r = TypeRegistry::Instance();
        r.Add<CountingShooter>();
        r.Add<TestProjectile>();
        r.Add<DamagingTrap>();
        r.Add<Bystander>();
        // The instance is static and the first service to set it keeps it, so one left from an
        // earlier case would keep the next room's service out. It is cleared again in TearDown,
        // ahead of the runtime.
        ParticleManager::Instance = nullptr;
    }
    void TearDown() override {
        ParticleManager::Instance = nullptr;
        RuntimeFixture::TearDown();
    }
    // `objects` is the inside of the JSON list, several objects parted by commas, without the
    // brackets. The default frame of 0.25 s is exact in binary, so four frames add up to exactly
    // one second and an attack cannot slip a frame by rounding.
    void Build(const std::string& objects, double frame = 0.25) {
        content->AddScene("Room", R"({"objects": [)" + objects + "]}");
        Start();
        // Set after Start and before the load, so that the room's first frame already has the
        // fixed length.
        runtime->SetFrameClock(std::make_unique<SimulatedFrameClock>(frame));
        LoadNow("Room");
    }
};

// The first attack comes after the start delay and one interval, to the frame (the
// frame the delay runs out already counts the interval down), then every interval.
TEST_F(TrapFramework, TheAttackTimerWaitsTheStartDelayThenAttacksEveryInterval) {
    struct Case {
        float delay;
        std::vector<std::string> attacks;
    };
    // With no delay the 1 s interval is four frames: 4, 8, 12. With 0.5 s, frames 1 and 2 use up
    // the delay, and frame 2 also counts as the interval's first, so frames 2 to 5 make up the
    // second and the attacks fall on 5, 9 and 13.
    const Case cases[] = {
        {0.f, {"attack 4", "attack 8", "attack 12"}},
        {0.5f, {"attack 5", "attack 9", "attack 13"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        // The framework has already run SetUp once, so each case first takes that down and starts
        // afresh. The whole journal is compared below, so attacks of the case before must not
        // remain in it.
        TearDown();
        SetUp();
        Build(R"({"name": "Shooter", "components": [{"type": "CountingShooter", "TimeToAttack": 1, "_delayInStartForAttack": )" +
              std::to_string(c.delay) + "}]}");
        // Just far enough for the delayed case's third attack; the undelayed one would next attack
        // on frame 16.
        runtime->RunFrames(13);   // frames of 0.25 s
        EXPECT_EQ(Journal::Entries(), c.attacks);
    }
}

TEST_F(TrapFramework, AShooterStopsAttackingWhenTheHeroineDies) {
    Build(R"({"name": "Shooter", "components": [{"type": "CountingShooter", "TimeToAttack": 1}]})");
    runtime->RunFrames(5);
    InGameEvents::OnPlayerDie();
    // Runs on to frame 15, past frames 8 and 12, where the next two attacks would have come.
    runtime->RunFrames(10);
    EXPECT_THAT(Journal::Entries(), ElementsAre("attack 4"));
}

TEST_F(TrapFramework, AProjectileCarriesItsTrapAndTheTrapsDamage) {
    content->AddTemplate("Bolt", R"({"name": "Bolt", "components": [{"type": "TestProjectile"}]})");
    // Both controllers sit on one object, so only the controller passed in can make the difference
    // in damage. The rack stands off the origin to tell world from local placing: (1, 2, 3) taken
    // as local would end at (6, 2, 3).
    Build(R"({"name": "Trap", "components": [{"type": "DamagingTrap", "_damage": 2}, {"type": "Bystander"}]},
             {"name": "Rack", "position": [5, 0, 0]})");
    SceneObject* trapObject = runtime->FindByPath("Trap");
    TemplateRef bolt = runtime->GetContent().FindTemplate("Bolt");
    auto* fromTrap = InstantiateHelper::InstantiateProjectile<TestProjectile>(bolt, Vec3(1, 2, 3), kIdentity,
                                                                             *trapObject->GetComponent<DamagingTrap>(), runtime->FindByPath("Rack"));
    ASSERT_NE(fromTrap, nullptr);
    EXPECT_EQ(fromTrap->Owner.Get(), trapObject->GetComponent<DamagingTrap>());
    EXPECT_EQ(fromTrap->Damage, 2);
    EXPECT_EQ(fromTrap->Object().Parent()->Name(), "Rack");
    EXPECT_EQ(fromTrap->Object().Position(), Vec3(1, 2, 3));
    // Without the last argument the projectile has no parent and stands at the root of the scene.
    auto* fromOther = InstantiateHelper::InstantiateProjectile<TestProjectile>(bolt, Vec3(0.f), kIdentity, *trapObject->GetComponent<Bystander>());
    EXPECT_EQ(fromOther->Damage, -1);   // only a trap gives its damage
    EXPECT_EQ(fromOther->Object().Parent(), nullptr);
}

class Particles : public TrapFramework {
protected:
    // Two templates with different keys share the object name "Spark", which shows that effects
    // are looked up by the object's name and not by the template's key.
    void BuildEffects() {
        content->AddTemplate("Spark", R"({"name": "Spark", "rotation": [0, 90, 0], "scale": [2, 2, 2], "components": [{"type": "ParticleEffect"}]})");
        content->AddTemplate("SparkToo", R"({"name": "Spark", "components": [{"type": "ParticleEffect"}]})");
        content->AddTemplate("Smoke", R"({"name": "Smoke", "components": [{"type": "ParticleEffect"}]})");
        Build(R"({"name": "Effects", "components": [{"type": "ParticleManager", "_effects": ["Spark", "Smoke", "SparkToo"]}]},
                 {"name": "Panel", "position": [10, 0, 5], "scale": [4, 4, 4]})");
    }
    std::vector<SceneObject*> Named(const std::string& name) {
        std::vector<SceneObject*> out;
        // The list can hold empty slots, hence the null check. Objects come out in the runtime's
        // order, on which the use of sparks[0] below relies.
        for (SceneObject* o : runtime->AllObjects())
            if (o && !o->IsDormant() && o->Name() == name) out.push_back(o);
        return out;
    }
};

TEST_F(Particles, EveryTemplateOfTheNameSpawnsAtThePlaceWithItsOwnRotationAndUnknownNamesNothing) {
    BuildEffects();
    ParticleManager& effects = *ParticleManager::Instance;
    EXPECT_TRUE(effects.Object().IsPersistent());
    effects.InstantiateParticleEffect("Spark", Vec3(1, 2, 3));
    auto sparks = Named("Spark");
    ASSERT_EQ(sparks.size(), 2u);
    for (SceneObject* s : sparks) {
        EXPECT_EQ(s->Position(), Vec3(1, 2, 3));
        EXPECT_EQ(s->Parent(), nullptr);
    }
    // The first spark is the one from the template turned by 90 degrees; the other has no rotation
    // of its own.
    EXPECT_NEAR(sparks[0]->EulerAngles().y, 90.f, 1e-3f);
    const std::size_t before = runtime->LiveObjectCount();
    effects.InstantiateParticleEffect("Confetti", Vec3(0.f));
    EXPECT_EQ(runtime->LiveObjectCount(), before);
    EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), 0);
}

TEST_F(Particles, OnAParentTheEffectKeepsItsPlaceSitsAtLocalZeroDepthAndMayKeepItsScale) {
    BuildEffects();
    SceneObject* panel = runtime->FindByPath("Panel");
    struct Case {
        // When true the effect keeps local scale 1, and so is drawn at the panel's 4. When false
        // its local scale becomes 1 / 4 = 0.25, which cancels the panel's scale and leaves it at
        // its own size.
        bool ignoreParentScale;
        Vec3 localScale;
    };
    for (const Case& c : {Case{true, Vec3(1.f)}, Case{false, Vec3(0.25f)}}) {
        SCOPED_TRACE(c.ignoreParentScale);
        ParticleManager::Instance->InstantiateParticleEffect("Smoke", Vec3(14, 8, 9), panel, c.ignoreParentScale);
        // The smoke of the first case may still hang on the panel, so the newest child is taken,
        // not the first.
        SceneObject* smoke = panel->Children().back();
        EXPECT_EQ(smoke->Name(), "Smoke");
        // The depth is really flattened: carried over like the other two it would be (9 − 5) / 4 =
        // 1.
        EXPECT_EQ(smoke->LocalPosition(), Vec3(1, 2, 0));   // (14 − 10, 8 − 0) / 4, depth 0
        EXPECT_EQ(smoke->LocalScale(), c.localScale);
    }
}

TEST_F(Particles, ALaterServiceDoesNotReplaceTheFirst) {
    content->AddScene("Second", R"({"objects": [{"name": "Effects2", "components": [{"type": "ParticleManager"}]}]})");
    BuildEffects();
    // The first service's object is persistent, so this pointer still holds after the second scene
    // has loaded.
    ParticleManager* first = ParticleManager::Instance.Get();
    LoadNow("Second");
    EXPECT_EQ(ParticleManager::Instance.Get(), first);
    // The later service is not made persistent either, so it stays an ordinary object of its
    // scene.
    EXPECT_FALSE(runtime->FindByPath("Effects2")->IsPersistent());
}

} // namespace
} // namespace vz::test
