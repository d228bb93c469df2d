// The shooting traps: the arrow and ball traps' volleys from the muzzles that can shoot, the
// hunter's turns, laser and shots, the sting trap's marks and lobs; the orders in which they
// visit their targets; and the faults that switch a trap off or land a sting at once.
#include "engine/effects/LineRenderer.h"
#include "game/traps/InstantiateHelper.h"
#include "game/traps/StingTrapGroundPoisonProjectile.h"
#include "game/traps/StingTrapProjectile.h"
#include "game/traps/StraightProjectiles.h"
#include "game/traps/TrapArrow.h"
#include "game/traps/TrapBall.h"
#include "game/traps/TrapHunter.h"
#include "game/traps/TrapSting.h"
#include "tests/traps/TrapKindsFixture.h"

#include <gmock/gmock.h>
#include <glm/geometric.hpp>

#include <cmath>

namespace vz::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The three muzzles of a volley: the low one, the high one that cannot shoot, the high one.
constexpr const char* kThreeMuzzles = R"([
    {"WhichPosition": "DOWN", "SpawnPos": "%/Totem/MuzzleLow", "CanShoot": true},
    {"WhichPosition": "UP", "SpawnPos": "%/Totem/MuzzleHigh", "CanShoot": false},
    {"WhichPosition": "UP", "SpawnPos": "%/Totem/MuzzleHigh", "CanShoot": true}])";

std::string Muzzles(const std::string& trap, const std::string& totem) {
    std::string m = kThreeMuzzles;
    for (std::size_t at; (at = m.find("%/Totem")) != std::string::npos;) m.replace(at, 7, "/" + trap + "/" + totem);
    return m;
}

class ShootingTraps : public TrapKinds {};

// One attack: a shot from each muzzle that can shoot, in list order; the arrow trap flashes
// half a unit above each muzzle and sounds "ArrowRise" for each, the ball trap neither. The
// marking warns before the volley, is red while it flies and safe once it is stopped.
TEST_F(ShootingTraps, AVolleyComesFromTheMuzzlesThatCanShootInListOrder) {
    for (const bool arrows : {true, false}) {
        SCOPED_TRACE(arrows ? "arrow trap" : "ball trap");
        TearDown();
        SetUp();
        const std::string name = arrows ? "Arrow" : "Ball";
        std::string muzzles = Muzzles(name, arrows ? "Totem" : "Cannon");
        if (!arrows) {
            for (std::size_t at; (at = muzzles.find("Cannon/MuzzleLow")) != std::string::npos;) muzzles.replace(at, 16, "Cannon/Barrel/Muzzle");
            for (std::size_t at; (at = muzzles.find("Cannon/MuzzleHigh")) != std::string::npos;) muzzles.replace(at, 17, "Cannon/Barrel");
        }
        EnterWith({Placed(arrows ? "ArrowTrap" : "BallTrap", name, Vec3(0, 0, 3), 90.f,
                          R"({":)" + std::string(arrows ? "TrapArrow" : "TrapBall") +
                              R"(": {"TimeToAttack": 2, "_delayInStartForAttack": 0, "_warningTime": 0.5, "FiringPositions": )" + muzzles + "}}")});
        Stand(Vec3(0, 0, -3));
        auto& trap = TrapOf<TrapInstantAttack>(name);
        Played();
        std::vector<std::string> phases{std::string(EnumName(trap.Phase()))};
        std::vector<Projectile*> shots;
        for (int f = 0; f < 100 && shots.empty(); ++f) {
            runtime->Frame();
            if (EnumName(trap.Phase()) != phases.back()) phases.emplace_back(EnumName(trap.Phase()));
            for (Projectile* p : runtime->FindAll<Projectile>()) shots.push_back(p);
        }
        EXPECT_NEAR(Now(), 2.02, 0.021);   // the trap's first frame, then one interval
        ASSERT_EQ(shots.size(), 2u);        // in the order they were made
        const SceneObject& low = Object(name + (arrows ? "/Totem/MuzzleLow" : "/Cannon/Barrel/Muzzle"));
        const SceneObject& high = Object(name + (arrows ? "/Totem/MuzzleHigh" : "/Cannon/Barrel"));
        EXPECT_LT(glm::distance(shots[0]->Object().Position(), low.Position()), 0.2f);
        EXPECT_LT(glm::distance(shots[1]->Object().Position(), high.Position()), 0.2f);
        EXPECT_EQ(shots[0]->Owner(), &trap);
        EXPECT_EQ(Showing("TrapShoot"), arrows ? 2 : 0);
        if (arrows) {
            EXPECT_THAT(Played(), ElementsAre("ArrowRise", "ArrowRise"));
            for (SceneObject* o : runtime->AllObjects()) {
                if (!o || o->IsDormant() || o->Name() != "TrapShoot" || !o->ActiveInHierarchy() || !o->Parent() || o->Parent()->Name() != "TrapShoot") continue;
                const float toLow = glm::distance(o->Position(), low.Position() + kUp * 0.5f);
                const float toHigh = glm::distance(o->Position(), high.Position() + kUp * 0.5f);
                EXPECT_LT(std::min(toLow, toHigh), 1e-4f);
                EXPECT_LT(AngleBetween(o->Rotation(), low.Rotation()), 0.01f);
            }
        } else {
            EXPECT_THAT(Played(), IsEmpty());
        }
        ASSERT_TRUE(RunUntil([&] { return Live<Projectile>().empty(); }, 1.5));   // the backstop
        runtime->Frame();
        if (EnumName(trap.Phase()) != phases.back()) phases.emplace_back(EnumName(trap.Phase()));
        EXPECT_THAT(phases, ElementsAre("SAFE", "WARNING", "DANGEROUS", "SAFE"));
    }
}

// The post each of the hunter's shots goes at, by the way it flies.
class Hunter : public TrapKinds {
protected:
    void EnterHunter(const std::string& fields) {
        EnterWith({Placed("HunterTrap", "Hunter", Vec3(0, 0, 3), 90.f, R"({":TrapHunter": {)" + fields + "}}")});
        Stand(Vec3(0, 0, -4));
    }
    std::string PostOf(const Projectile& shot) {
        std::string best;
        float angle = 180.f;
        for (const char* post : {"PostLeft", "PostMiddle", "PostRight"}) {
            const Vec3 to = Object(std::string("Hunter/") + post).Position() - shot.Object().Position();
            const float a = AngleBetween(Vec3(to.x, 0.f, to.z), shot.Object().Forward());
            if (a < angle) {
                angle = a;
                best = post;
            }
        }
        return best.substr(4);
    }
    std::vector<std::string> Shots(int count, double seconds = 20.0) {
        std::vector<std::string> posts;
        std::vector<Ref<Projectile>> seen;
        RunUntil([&] {
            for (HunterTrapProjectile* p : Live<HunterTrapProjectile>())
                if (std::find(seen.begin(), seen.end(), Ref<Projectile>(p)) == seen.end()) {
                    seen.emplace_back(p);
                    posts.push_back(PostOf(*p));
                }
            return static_cast<int>(posts.size()) >= count;
        }, seconds);
        return posts;
    }
};

// Back and forth (each end once a pass), the loop, and one target aimed at for ever.
TEST_F(Hunter, ItVisitsItsTargetsBackAndForthOrInALoopAndKeepsToASingleOne) {
    struct Case {
        const char* order;
        std::string fields;
        std::vector<std::string> posts;
    };
    const std::string quick = R"("TimeForRotate": 0.1, "RotateSpeed": 720, "_speedUpFactorForLaser": 25, )";
    const Case cases[] = {
        {"back and forth", quick + R"("StartFromBeginning": false)", {"Left", "Middle", "Right", "Middle", "Left", "Middle", "Right"}},
        {"loop", quick + R"("StartFromBeginning": true)", {"Left", "Middle", "Right", "Left", "Middle", "Right", "Left"}},
        {"one target", quick + R"("_directionForShoot": ["UP"])", {"Middle", "Middle", "Middle", "Middle"}},
        {"one target twice", quick + R"("_directionForShoot": ["UP_RIGHT", "UP_RIGHT"], "StartFromBeginning": true)", {"Right", "Right", "Right"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        TearDown();
        SetUp();
        EnterHunter(c.fields);
        EXPECT_EQ(Shots(static_cast<int>(c.posts.size())), c.posts);
    }
}

// The laser grows from the muzzle, drawn as a line, and stops only at the laser-stop layer:
// a box on another layer in its way does not stop it; the shot flies from the muzzle the way
// the laser went, with a flash; the marking warned while it grew.
TEST_F(Hunter, TheLaserGrowsUntilItMeetsTheLaserStopLayerAlone) {
    Room("Case", {.points = StraightPath(8),
                  .extra = {Placed("HunterTrap", "Hunter", Vec3(0, 0, 3), 90.f, R"({":TrapHunter": {"_directionForShoot": ["UP"]}})"),
                            R"({"name": "Crate", "layer": 0, "position": [0, 0, 3], "components": [{"type": "BoxCollider", "size": [0.6, 2, 0.6], "center": [0, 1, 0]}]})",
                            R"({"name": "Spikes", "layer": 10, "position": [1, 0, 3], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [0.6, 2, 0.6], "center": [0, 1, 0]}]})"}});
    Enter("Case");
    Stand(Vec3(0, 0, -4));
    auto& hunter = TrapOf<TrapHunter>("Hunter");
    auto& line = *Object("Hunter/Tower/Head/Muzzle").GetComponent<LineRenderer>();
    const SceneObject& muzzle = Object("Hunter/Tower/Head/Muzzle");
    float longest = 0.f;
    bool warned = true;
    ASSERT_TRUE(RunUntil([&] {
        if (hunter.Aiming()) {
            EXPECT_NEAR(line.Position(1).z, hunter.LaserLength(), 1e-5f);
            warned = warned && hunter.Phase() == TrapPhase::WARNING;
        }
        longest = std::max(longest, hunter.LaserLength());
        return !Live<HunterTrapProjectile>().empty();
    }, 5.0));
    // From the muzzle (world x −2.08) to the post's face (x 2.45), less one frame's growth.
    EXPECT_NEAR(longest, 4.53f, 0.1f);
    EXPECT_TRUE(warned);
    EXPECT_EQ(line.Position(1), Vec3(0.f));
    EXPECT_EQ(hunter.LaserLength(), 0.f);
    HunterTrapProjectile* shot = Live<HunterTrapProjectile>().front();
    EXPECT_LT(glm::distance(shot->Object().Position(), muzzle.Position()), 0.2f);
    EXPECT_LT(AngleBetween(shot->Object().Forward(), muzzle.Forward()), 0.01f);
    EXPECT_EQ(Showing("TrapShoot"), 1);
    EXPECT_EQ(hunter.Phase(), TrapPhase::DANGEROUS);
    Played();
    ASSERT_TRUE(RunUntil([&] { return Live<HunterTrapProjectile>().empty(); }, 1.0));
    EXPECT_THAT(Played(), ElementsAre("ArrowDestroy"));   // stopped at the post
}

// A laser that meets nothing grows for ever, and the hunter never turns again (kept so: every
// way a hunter aims must end on the laser-stop layer).
TEST_F(Hunter, ALaserThatMeetsNothingGrowsForEver) {
    Room("Case", {.points = StraightPath(8),
                  .extra = {Placed("HunterTrap", "Hunter", Vec3(0, 0, 3), 90.f,
                                   R"({":TrapHunter": {"_speedUpFactorForLaser": 4, "_directionForShoot": ["DOWN", "UP"],
                                       "_positionsForRotate": [{"DirectionToRotate": "DOWN", "PositionToRotate": "/Nowhere"},
                                                              {"DirectionToRotate": "UP", "PositionToRotate": "/Hunter/PostMiddle"}]}})"),
                            R"({"name": "Nowhere", "position": [-2.6, 0, 20]})"}});
    Enter("Case");
    auto& hunter = TrapOf<TrapHunter>("Hunter");
    Seconds(5);
    EXPECT_NEAR(hunter.LaserLength(), 4 * 5.0, 0.1);
    EXPECT_EQ(hunter.IndexForRotate, 1);
    EXPECT_THAT(Live<HunterTrapProjectile>(), IsEmpty());
    EXPECT_EQ(hunter.Phase(), TrapPhase::WARNING);
}

// A target straight above the turning part gives no way to turn: the aim counts as reached
// at once and the shot goes the way the head already looks.
TEST_F(Hunter, ATargetStraightAboveIsReachedAtOnceAndTheShotGoesStraightOn) {
    Room("Case", {.points = StraightPath(8),
                  .extra = {Placed("HunterTrap", "Hunter", Vec3(0, 0, 3), 90.f,
                                   R"({":TrapHunter": {"_directionForShoot": ["UP"], "_speedUpFactorForLaser": 20,
                                       "_positionsForRotate": [{"DirectionToRotate": "UP", "PositionToRotate": "/Above"}]}})"),
                            R"({"name": "Above", "position": [-2.6, 4, 3]})"}});
    Enter("Case");
    const Quat head = Object("Hunter/Tower/Head").Rotation();
    ASSERT_TRUE(RunUntil([&] { return !Live<HunterTrapProjectile>().empty(); }, 1.0));
    EXPECT_LT(AngleBetween(Object("Hunter/Tower/Head").Rotation(), head), 1e-3f);
    EXPECT_LT(AngleBetween(Live<HunterTrapProjectile>().front()->Object().Forward(), Vec3(1, 0, 0)), 0.01f);
}

// A hunter none of whose targets lies in the directions it shoots, and a sting trap with no
// enabled mark, are told by name and switched off where they stand; the others run on.
TEST_F(ShootingTraps, AHunterWithNoTargetAndAStingTrapWithNoMarkAreSwitchedOff) {
    EnterWith({Placed("HunterTrap", "Hunter", Vec3(0, 0, 3), 90.f, R"({":TrapHunter": {"_directionForShoot": ["DOWN", "LEFT"]}})"),
               Placed("StingTrap", "Sting", Vec3(0, 0, 6), 90.f,
                      R"({":TrapSting": {"_positionsToRotateTowards": [{"PositionToRotate": "/Sting/Marks/A", "EnabledPosition": false}]}})"),
               Placed("ArrowTrap", "Arrow", Vec3(0, 0, 1), 90.f, R"({":TrapArrow": {"TimeToAttack": 1}})")});
    Stand(Vec3(0, 0, -4));
    Seconds(3);
    EXPECT_EQ(log.Count("TrapHunter Hunter: none of its targets lies in the directions it shoots; the trap is switched off"), 1);
    EXPECT_EQ(log.Count("TrapSting Sting: none of its marks is enabled; the trap is switched off"), 1);
    EXPECT_FALSE(TrapOf<TrapHunter>("Hunter").Enabled());
    EXPECT_FALSE(TrapOf<TrapSting>("Sting").Enabled());
    EXPECT_EQ(TrapOf<TrapHunter>("Hunter").LaserLength(), 0.f);
    EXPECT_EQ(TrapOf<TrapHunter>("Hunter").Phase(), TrapPhase::SAFE);
    EXPECT_THAT(TrapOf<TrapSting>("Sting").Spots(), IsEmpty());
    EXPECT_THAT(Live<HunterTrapProjectile>(), IsEmpty());
    EXPECT_THAT(Live<StingTrapProjectile>(), IsEmpty());
    EXPECT_TRUE(TrapOf<TrapArrow>("Arrow").Enabled());
    EXPECT_GE(runtime->FindAll<ArrowTrapProjectile>().size() + Showing("EnvironmentEffect"), 1u);
}

class StingTrap : public TrapKinds {
protected:
    void EnterSting(const std::string& fields, Vec3 heroine = Vec3(0, 0, -4)) {
        EnterWith({Placed("StingTrap", "Sting", Vec3(0, 0, 3), 90.f, R"({":TrapSting": {)" + fields + "}}")});
        Stand(heroine);
    }
};

// A mark is shown at each enabled target; the first turn starts at once; on reaching an aim
// the trap lights that mark, sets "Shoot", and the animation's event lobs a sting at it
// ("StingFire", a flash) that lands there, leaving a puddle ("StingHit"). The marks are
// visited back and forth.
TEST_F(StingTrap, ItMarksItsTargetsAndLobsAStingAtEachInTurn) {
    EnterSting(R"("TimeForRotate": 0.2, "_positionsToRotateTowards": [
        {"PositionToRotate": "/Sting/Marks/A", "EnabledPosition": true}, {"PositionToRotate": "/Sting/Marks/B", "EnabledPosition": false},
        {"PositionToRotate": "/Sting/Marks/C", "EnabledPosition": true}, {"PositionToRotate": "/Sting/Marks/B", "EnabledPosition": true}])");
    auto& sting = TrapOf<TrapSting>("Sting");
    const Vec3 a = Object("Sting/Marks/A").Position(), b = Object("Sting/Marks/B").Position(), c = Object("Sting/Marks/C").Position();
    ASSERT_EQ(sting.Spots().size(), 3u);
    EXPECT_EQ(sting.Spots()[0].Get()->Position(), a);
    EXPECT_EQ(sting.Spots()[1].Get()->Position(), c);
    EXPECT_EQ(sting.Spots()[2].Get()->Position(), b);
    EXPECT_EQ(sting.Spots()[0].Get()->Rotation(), kIdentity);
    EXPECT_EQ(sting.AimedSpot(), 0);   // its aim at the first is reached in its first frame
    EXPECT_TRUE(sting.GetAnimator()->IsInState("Shoot"));
    std::vector<Vec3> landed;
    std::vector<Vec3> aimed;
    std::vector<Ref<Projectile>> seen;
    Played();
    std::vector<std::string> sounds;
    RunUntil([&] {
        for (StingTrapProjectile* s : Live<StingTrapProjectile>())
            if (std::find(seen.begin(), seen.end(), Ref<Projectile>(s)) == seen.end()) {
                seen.emplace_back(s);
                aimed.push_back(s->Destination());
                EXPECT_EQ(s->Destination(), sting.DestinationForProjectile());
            }
        for (StingTrapGroundPoisonProjectile* p : Live<StingTrapGroundPoisonProjectile>())
            if (std::find(seen.begin(), seen.end(), Ref<Projectile>(p)) == seen.end()) {
                seen.emplace_back(p);
                landed.push_back(p->Object().Position());
            }
        for (const auto& s : Played()) sounds.push_back(s);
        return landed.size() >= 4;
    }, 20.0);
    EXPECT_THAT(aimed, ElementsAre(a, c, b, c));   // A, C, B, C, A, …: back and forth
    ASSERT_EQ(landed.size(), 4u);
    for (std::size_t i = 0; i < landed.size(); ++i) EXPECT_LT(glm::distance(landed[i], aimed[i]), 0.2f) << i;
    EXPECT_THAT(std::vector<std::string>(sounds.begin(), sounds.begin() + 2), ElementsAre("StingFire", "StingHit"));
}

// The launches the arc cannot make — a flat or upright angle, gravity of 0 or less, a mark
// where the sting starts, an arc of numbers too large — are told once and land at once: the
// puddle lies on the mark and nothing flies.
TEST_F(StingTrap, ALaunchTheArcCannotMakeLandsAtOnceOnTheMark) {
    struct Case {
        const char* what;
        float height;
        float gravity;
        bool atStart;
        const char* told;
    };
    const Case cases[] = {
        {"flat", 0.f, 6.f, false, "cannot fly"},        {"upright", 90.f, 6.f, false, "cannot fly"},
        {"backwards", 120.f, 6.f, false, "cannot fly"}, {"no gravity", 55.f, 0.f, false, "cannot fly"},
        {"gravity up", 55.f, -3.f, false, "cannot fly"}, {"mark at the start", 55.f, 6.f, true, "cannot fly"},
        {"too large", 55.f, 3e38f, false, "is not finite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        content->AddTemplate("OddSting", fmt::format(R"({{"template": "Sting", "name": "Sting", "set": {{":StingTrapProjectile": {{"_height": {}, "_gravity": {}}}}}}})",
                                                     c.height, c.gravity));
        EnterWith({});
        Stand(Vec3(0, 0, -4));
        const Vec3 from(1, 1.2, 1), mark = c.atStart ? from : Vec3(2, 0, 4);
        for (int i = 0; i < 2; ++i) {
            auto* sting = InstantiateHelper::InstantiateProjectile<StingTrapProjectile>(runtime->GetContent().FindTemplate("OddSting"), from,
                                                                                        kIdentity, Trap());
            ASSERT_NE(sting, nullptr);
            sting->SetDestination(mark);
            Ref<Projectile> ref = sting;
            runtime->Frame();
            runtime->Frame();
            EXPECT_FALSE(ref);
        }
        auto puddles = Live<StingTrapGroundPoisonProjectile>();
        ASSERT_EQ(puddles.size(), 2u);
        EXPECT_EQ(puddles[0]->Object().Position(), mark);
        int told = 0;
        for (const auto& line : log.Lines()) told += line.text.find(c.told) != std::string::npos;
        EXPECT_EQ(told, 1);
    }
}

// No trap loop hangs or spins without end with settings of nothing: volleys every frame, a
// hunter that turns, aims and shoots at once, a sting trap that never rests.
TEST_F(ShootingTraps, SettingsOfNothingStillGoOneFrameAtATime) {
    EnterWith({Placed("ArrowTrap", "Arrow", Vec3(0, 0, 1), 90.f, R"({":TrapArrow": {"TimeToAttack": 0, "_delayInStartForAttack": 0, "_warningTime": 0}})"),
               Placed("HunterTrap", "Hunter", Vec3(0, 0, 3), 90.f,
                      R"({":TrapHunter": {"TimeForRotate": 0, "RotateSpeed": 1000000, "_speedUpFactorForLaser": 1000000}})"),
               Placed("StingTrap", "Sting", Vec3(0, 0, 6), 90.f, R"({":TrapSting": {"TimeForRotate": 0, "RotateSpeed": 1000000}})")});
    Stand(Vec3(0, 0, -4));
    std::size_t arrows = 0, bolts = 0;
    for (int f = 0; f < 50; ++f) {
        runtime->Frame();
        arrows += Live<ArrowTrapProjectile>().size() > 0;
        bolts += Live<HunterTrapProjectile>().size();
    }
    EXPECT_EQ(arrows, 50u);
    EXPECT_GT(bolts, 20u);
    EXPECT_GE(Live<StingTrapProjectile>().size() + Live<StingTrapGroundPoisonProjectile>().size(), 1u);
}

} // namespace
} // namespace vz::test
