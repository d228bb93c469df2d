// The fire trap's cycle — no fire, the small warning flame, the big flame whose colliders
// follow it with lags of 0.5 s and 0.35 s — its burners lit by the muzzles, and the saw's
// turning arm and blades, which hurt as they sweep over the marked ground.
#include "engine/effects/ParticleEffect.h"
#include "game/traps/TrapFire.h"
#include "game/traps/TrapSaw.h"
#include "tests/traps/TrapKindsFixture.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

class FireTrap : public TrapKinds {
protected:
    void EnterFire(const std::string& fields) {
        EnterWith({Placed("FireTrap", "Fire", Vec3(0, 0, 3), 90.f, R"({":TrapFire": {)" + fields + "}}")});
    }
    Collider& BurnerCollider(const char* burner) { return *Object(std::string("Fire/") + burner).GetComponent<Collider>(); }
    ParticleEffect& Flame(const char* burner, const char* size) {
        return *Object(std::string("Fire/") + burner + "/" + size).GetComponent<ParticleEffect>();
    }
};

// With a big flame of 0.3 s its colliders go on 0.5 s after it starts and off 0.65 s after
// it starts (0.35 s after it has gone), each as its own timed step; the small flame before
// it never hurts, and the marking warns from the small flame on.
TEST_F(FireTrap, TheBigFlamesCollidersGoOnHalfASecondInAndOffAfterTheFlameHasGone) {
    EnterFire(R"("_timeWithoutFire": 1, "_timeForSmallFire": 0.5, "_timeForBigFire": 0.3)");
    auto& trap = TrapOf<TrapFire>("Fire");
    Played();
    double small = -1, big = -1, bigOut = -1, on = -1, off = -1, warned = -1;
    bool flameSounded = false;
    while (off < 0 && Now() < 5.0) {
        runtime->Frame();
        if (small < 0 && Flame("Up", "Small").IsEmitting()) small = Now();
        if (big < 0 && Flame("Up", "Big").IsEmitting()) {
            big = Now();
            EXPECT_FALSE(Flame("Up", "Small").IsEmitting());
            EXPECT_TRUE(Flame("Up", "Big").Loop());
            flameSounded = !Played().empty();
        }
        if (big >= 0 && bigOut < 0 && !Flame("Up", "Big").IsEmitting()) bigOut = Now();
        if (warned < 0 && trap.Phase() == TrapPhase::WARNING) warned = Now();
        if (on < 0 && BurnerCollider("Up").Enabled()) {
            on = Now();
            EXPECT_EQ(trap.Phase(), TrapPhase::DANGEROUS);
        }
        if (on >= 0 && off < 0 && !BurnerCollider("Up").Enabled()) off = Now();
        if (big < 0) {
            EXPECT_FALSE(BurnerCollider("Up").Enabled());   // the small flame never hurts
        }
    }
    EXPECT_NEAR(small, 1.0, 0.021);
    EXPECT_NEAR(warned, small, 1e-4);
    EXPECT_NEAR(big - small, 0.5, 0.021);
    EXPECT_TRUE(flameSounded);
    EXPECT_NEAR(bigOut - big, 0.3, 0.021);
    EXPECT_NEAR(on - big, 0.5, 1e-4);
    // To the frame: each of the two waits ends in the first frame that reaches it.
    EXPECT_NEAR(off - bigOut, 0.35, 0.021);
    EXPECT_NEAR(off - big, 0.65, 0.041);
    EXPECT_EQ(trap.Phase(), TrapPhase::SAFE);
    // Each flame's children are switched with it.
    EXPECT_FALSE(Object("Fire/Up/Big/Core").GetComponent<ParticleEffect>()->Loop());
    EXPECT_FALSE(Object("Fire/Up/Big/Core").GetComponent<ParticleEffect>()->IsEmitting());
}

// She stands in the flame: the collider going on around her is one hit, then no more while
// the flame burns.
TEST_F(FireTrap, AHeroineStandingInTheFlameIsHitOnceAsItsCollidersGoOn) {
    EnterFire(R"("_timeWithoutFire": 0.6, "_timeForSmallFire": 0.5, "_timeForBigFire": 1.5)");
    Stand(Vec3(0, 0, 3));
    double big = -1, on = -1, hit = -1;
    bool off = false;
    while (!off && Now() < 4.0) {
        runtime->Frame();
        if (big < 0 && Flame("Up", "Big").IsEmitting()) big = Now();
        if (on < 0 && BurnerCollider("Up").Enabled()) on = Now();
        if (hit < 0 && !Journal::With("hit").empty()) hit = Now();
        off = on >= 0 && !BurnerCollider("Up").Enabled();
    }
    EXPECT_TRUE(off);
    EXPECT_NEAR(on - big, 0.5, 1e-4);
    EXPECT_GE(hit, on);
    EXPECT_LE(hit - on, 0.021);   // at the next physics step
    EXPECT_THAT(Journal::With("hit"), ElementsAre("hit 3"));
}

// Only the burners on a side where a muzzle can shoot are lit (the shipped trap lights the one
// on the path and the one behind its altar): the others never flame and their colliders
// never switch.
TEST_F(FireTrap, ABurnerWithNoMuzzleThatCanShootNeverLightsNorSwitches) {
    EnterFire(R"("_timeWithoutFire": 0.4, "_timeForSmallFire": 0.3, "_timeForBigFire": 0.4,
                 "FiringPositions": [{"WhichPosition": "UP", "CanShoot": true}, {"WhichPosition": "DOWN", "CanShoot": false},
                                     {"WhichPosition": "LEFT", "CanShoot": false}])");
    auto& trap = TrapOf<TrapFire>("Fire");
    int upOn = 0;
    bool wasOn = false;
    for (int f = 0; f < 200; ++f) {
        runtime->Frame();
        const bool on = BurnerCollider("Up").Enabled();
        if (on && !wasOn) ++upOn;
        wasOn = on;
        for (const char* b : {"Down", "Right", "Left"}) {
            ASSERT_FALSE(BurnerCollider(b).Enabled()) << b << " at frame " << f;
            ASSERT_FALSE(Flame(b, "Small").IsAlive()) << b;
            ASSERT_FALSE(Flame(b, "Big").IsAlive()) << b;
        }
    }
    EXPECT_GE(upOn, 2);
    auto burnerOn = [](Enumerations::TrapFiringPositions side) {
        Fire f;
        f.WhichPosition = side;
        return f;
    };
    EXPECT_TRUE(trap.IsLit(burnerOn(Enumerations::TrapFiringPositions::UP)));
    EXPECT_FALSE(trap.IsLit(burnerOn(Enumerations::TrapFiringPositions::DOWN)));
    EXPECT_FALSE(trap.IsLit(burnerOn(Enumerations::TrapFiringPositions::LEFT)));
}

// With every phase 0 the cycle moves one phase a frame and nothing hangs; every big flame
// still sounds.
TEST_F(FireTrap, PhasesOfNoLengthGoOnePhaseAFrame) {
    EnterFire(R"("_timeWithoutFire": 0, "_timeForSmallFire": 0, "_timeForBigFire": 0)");
    Played();
    Frames(60);
    int flames = 0;
    for (const auto& s : Played()) flames += s == "Flame";
    EXPECT_NEAR(flames, 20, 1);
}

class SawTrap : public TrapKinds {};

// The arm and both blades turn about their own vertical axes, by negative angles when the
// saw turns left; its sound comes before its first frame.
TEST_F(SawTrap, TheArmAndBladesTurnTheWayItIsSetAndItSoundsAtTheStart) {
    for (bool left : {false, true}) {
        SCOPED_TRACE(left ? "left" : "right");
        TearDown();
        SetUp();
        EnterWith({Placed("SawTrap", "Saw", Vec3(0, 0, 3), 90.f,
                          fmt::format(R"({{":TrapSaw": {{"_rotateLeft": {}, "_wholeTrapRotateSpeed": 40, "_sawsRotateSpeed": 180}}}})", left))});
        EXPECT_THAT(Played(), Contains("Saw"));
        auto yaw = [&](const char* part) { return Object(part).LocalEulerAngles().y; };
        const float arm = yaw("Saw/Arm"), one = yaw("Saw/Arm/BladeOne/Disc"), two = yaw("Saw/Arm/BladeTwo/Disc");
        Frames(25);   // 0.5 s
        const float sign = left ? -1.f : 1.f;
        EXPECT_NEAR(DeltaAngle(arm, yaw("Saw/Arm")), sign * 20.f, 0.01f);
        EXPECT_NEAR(DeltaAngle(one, yaw("Saw/Arm/BladeOne/Disc")), sign * 90.f, 0.01f);
        EXPECT_NEAR(DeltaAngle(two, yaw("Saw/Arm/BladeTwo/Disc")), sign * 90.f, 0.01f);
    }
}

// A blade sweeping over her point is a hit; each hit comes while the marking shows the saw
// dangerous, after a warning.
TEST_F(SawTrap, ABladeSweepingOverHerIsAHitWhileTheMarkingIsRed) {
    EnterWith({Placed("SawTrap", "Saw", Vec3(0, 0, 3), 90.f)});
    Stand(Vec3(0, 0, 3));
    auto& saw = TrapOf<TrapSaw>("Saw");
    std::vector<std::string> phases;
    std::size_t hits = 0;
    while (Journal::With("hit").size() < 2 && Now() < 12.0) {
        runtime->Frame();
        if (phases.empty() || phases.back() != EnumName(saw.Phase())) phases.emplace_back(EnumName(saw.Phase()));
        if (Journal::With("hit").size() != hits) {
            hits = Journal::With("hit").size();
            EXPECT_EQ(saw.Phase(), TrapPhase::DANGEROUS) << Now();
        }
    }
    EXPECT_THAT(Journal::With("hit"), ElementsAre("hit 3", "hit 2"));
    ASSERT_GE(phases.size(), 4u);
    EXPECT_THAT(std::vector<std::string>(phases.begin(), phases.begin() + 3), ElementsAre("SAFE", "WARNING", "DANGEROUS"));
}

// She may be touched anywhere she walks over the marking, not only on its middle: standing a
// little before or after her point, along the path, every hit still comes while the marking
// is red (it used to be red only while a blade was within reach of the point itself, so a
// blade caught her near the marking's edge while it warned).
TEST_F(SawTrap, OffTheMiddleOfItsMarkingEveryHitComesWhileTheMarkingIsRed) {
    for (float along : {-0.45f, -0.3f, 0.3f, 0.45f}) {
        SCOPED_TRACE(along);
        TearDown();
        SetUp();
        EnterWith({Placed("SawTrap", "Saw", Vec3(0, 0, 3), 90.f)});
        auto& saw = TrapOf<TrapSaw>("Saw");
        std::size_t hits = 0;
        while (Journal::With("hit").size() < 2 && Now() < 12.0) {
            Stand(Vec3(0, 0, 3.f + along));
            runtime->Frame();
            if (Journal::With("hit").size() != hits) {
                hits = Journal::With("hit").size();
                EXPECT_EQ(saw.Phase(), TrapPhase::DANGEROUS) << Now();
            }
        }
        EXPECT_EQ(hits, 2u) << "a blade reaches her there";
    }
}

} // namespace
} // namespace vz::test
