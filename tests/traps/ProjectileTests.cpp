// What a projectile does on contact — the heroine is hit (not while invincible), a wall
// stops it with a sound, anything else is passed through — and how long each kind lives;
// the sting's collider that is live only over a heroine on its mark, and the poison
// puddle's window.
#include "game/traps/InstantiateHelper.h"
#include "game/traps/StingTrapGroundPoisonProjectile.h"
#include "game/traps/StingTrapProjectile.h"
#include "game/traps/StraightProjectiles.h"
#include "tests/traps/TrapKindsFixture.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Projectiles : public TrapKinds {
protected:
    // Fires the shipped template `name` from `at` towards +z, owned by the room's probe trap.
    Projectile* Fire(const std::string& name, Vec3 at) {
        return InstantiateHelper::InstantiateProjectile<Projectile>(runtime->GetContent().FindTemplate(name), at, kIdentity, Trap());
    }
    static std::string Box(const std::string& name, const std::string& tag, Vec3 at, int layer = 0) {
        return fmt::format(R"({{"name": "{}", "tag": "{}", "layer": {}, "position": [{}, {}, {}],
            "components": [{{"type": "BoxCollider", "size": [1.2, 2, 0.3], "center": [0, 1, 0]}}]}})", name, tag, layer, at.x, at.y, at.z);
    }
};

// Each straight kind, flown at the heroine, at her while she is invincible, at a wall and
// at something else (a pet's collider): what it does and whether it is still there.
TEST_F(Projectiles, EachKindHitsTheHeroineStopsAtAWallAndPassesThroughAnythingElse) {
    struct Target {
        const char* what;
        bool invincible;
        bool hit;
        bool stopped;
        std::vector<std::string> sounds;
    };
    const Target targets[] = {
        {"heroine", false, true, true, {"PlayerHit"}},
        {"invincible heroine", true, false, false, {}},
        {"wall", false, false, true, {"ArrowDestroy"}},
        {"pet", false, false, false, {}},
    };
    // The puddle does not fly: it is laid where the others would arrive.
    for (const char* kind : {"ArrowProjectile", "BallProjectile", "HunterShot", "PoisonPuddle"}) {
        for (const Target& t : targets) {
            SCOPED_TRACE(std::string(kind) + " at the " + t.what);
            TearDown();
            SetUp();
            const std::string what = t.what;
            std::vector<std::string> extra;
            if (what == "wall") extra.push_back(Box("Board", "Wall", Vec3(3, 0, 3), 8));
            if (what == "pet") extra.push_back(Box("PetBody", "Pet", Vec3(3, 0, 3), 11));
            EnterWith(extra);
            Stand(what.find("heroine") != std::string::npos ? Vec3(3, 0, 3.2) : Vec3(0, 0, -3));
            GameConfiguration::SetInvincibility(t.invincible);
            const bool lies = std::string(kind) == "PoisonPuddle";
            Projectile* shot = Fire(kind, lies ? Vec3(3, 0, 3) : Vec3(3, 0.4, 0.5));
            ASSERT_NE(shot, nullptr);
            EXPECT_EQ(shot->Owner(), &Trap());
            Ref<Projectile> ref = shot;
            Played();
            RunUntil([&] { return !ref; }, 1.2);
            EXPECT_EQ(!ref, t.stopped);
            EXPECT_EQ(Showing("EnvironmentEffect") > 0, t.stopped);   // the impact, where it stopped
            EXPECT_EQ(Journal::With("hit").size(), t.hit ? 1u : 0u);
            EXPECT_EQ(Played(), t.sounds);
        }
    }
}

// An arrow flies on for as long as nothing stops it; a ball and a hunter's bolt are gone
// three seconds after they were fired.
TEST_F(Projectiles, AnArrowFliesOnWhileBallsAndBoltsLastThreeSeconds) {
    EnterWith({});
    Stand(Vec3(0, 0, -3));
    Ref<Projectile> arrow = Fire("ArrowProjectile", Vec3(-4, 1, 0));
    Ref<Projectile> ball = Fire("BallProjectile", Vec3(-5, 0.3, 0));
    Ref<Projectile> bolt = Fire("HunterShot", Vec3(-6, 1, 0));
    Seconds(2.96);
    EXPECT_TRUE(ball);
    EXPECT_TRUE(bolt);
    Seconds(0.06);
    EXPECT_FALSE(ball);
    EXPECT_FALSE(bolt);
    Seconds(5);
    ASSERT_TRUE(arrow);
    EXPECT_NEAR(arrow->Object().Position().z, 7 * 8.02, 0.2);   // 7 units a second, straight on
}

class Sting : public Projectiles {
protected:
    StingTrapProjectile& Lob(Vec3 from, Vec3 to) {
        auto* sting = dynamic_cast<StingTrapProjectile*>(Fire("Sting", from));
        EXPECT_NE(sting, nullptr);
        sting->SetDestination(to);
        return *sting;
    }
};

// Lobbed at a mark where she does not stand, the sting's collider stays off all the way (it
// flies past her body) and it leaves a puddle where it lands; at her mark it hits her.
TEST_F(Sting, ItHitsOnlyAHeroineOnItsMarkAndElseLeavesAPuddle) {
    EnterWith({});
    Stand(Vec3(0, 0, 1.5));   // under the arc, off the mark
    Played();
    StingTrapProjectile& sting = Lob(Vec3(0, 1.4, -0.5), Vec3(0, 0, 3));
    Ref<Projectile> ref = &sting;
    auto* collider = sting.Object().GetComponent<Collider>();
    while (ref) {
        EXPECT_FALSE(collider->Enabled()) << Now();
        runtime->Frame();
    }
    EXPECT_THAT(Journal::With("hit"), IsEmpty());
    auto puddles = Live<StingTrapGroundPoisonProjectile>();
    ASSERT_EQ(puddles.size(), 1u);
    EXPECT_NEAR(puddles[0]->Object().Position().x, 0.f, 0.2f);
    EXPECT_NEAR(puddles[0]->Object().Position().z, 3.f, 0.2f);
    EXPECT_EQ(puddles[0]->Object().Position().y, 0.f);
    EXPECT_EQ(puddles[0]->Owner(), &Trap());
    EXPECT_EQ(puddles[0]->Damage(), Trap().Damage());
    EXPECT_THAT(Played(), ElementsAre("StingHit"));

    // She steps onto the puddle: a hit, and it is gone.
    Ref<Projectile> puddle = puddles[0];
    Stand(Vec3(0, 0, 3));
    ASSERT_TRUE(RunUntil([&] { return !Journal::With("hit").empty(); }, 0.5));
    Frames(1);
    EXPECT_FALSE(puddle);
    // A sting lobbed at the mark she stands on hits her before it lands, and leaves nothing.
    Ref<Projectile> second = &Lob(Vec3(0, 1.4, -0.5), Vec3(0, 0, 3.2));
    ASSERT_TRUE(RunUntil([&] { return !second; }, 3.0));
    EXPECT_THAT(Journal::With("hit"), ElementsAre("hit 3", "hit 2"));
    Frames(1);
    EXPECT_THAT(Live<StingTrapGroundPoisonProjectile>(), IsEmpty());
}

// The puddle's animation: its collider on from 0.045 s to 1.08 s, gone at 1.5 s; stepping
// in while it is on is a hit, after which it is gone.
TEST_F(Sting, ThePuddlesColliderIsOnForItsWindowAndItGoesAfterAHit) {
    EnterWith({});
    Stand(Vec3(0, 0, -3));
    auto* puddle = dynamic_cast<StingTrapGroundPoisonProjectile*>(Fire("PoisonPuddle", Vec3(0, 0, 3)));
    ASSERT_NE(puddle, nullptr);
    Ref<Projectile> ref = puddle;
    auto* collider = puddle->Object().GetComponent<Collider>();
    const double spawned = Now();
    double on = -1, off = -1, gone = -1;
    while (gone < 0 && Now() < 3) {
        runtime->Frame();
        if (!ref) {
            gone = Now() - spawned;
            break;
        }
        if (on < 0 && collider->Enabled()) on = Now() - spawned;
        if (on >= 0 && off < 0 && !collider->Enabled()) off = Now() - spawned;
    }
    EXPECT_NEAR(on, 0.045, 0.021);
    EXPECT_NEAR(off, 1.08, 0.021);
    EXPECT_NEAR(gone, 1.5, 0.021);

    Ref<Projectile> again = Fire("PoisonPuddle", Vec3(0, 0, 3));
    Frames(10);
    Stand(Vec3(0, 0, 3));
    Frames(3);
    EXPECT_THAT(Journal::With("hit"), ElementsAre("hit 3"));
    EXPECT_FALSE(again);
}

} // namespace
} // namespace vz::test
