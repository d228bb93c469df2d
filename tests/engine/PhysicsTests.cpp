// Trigger contacts: when enters and exits are reported, to whom, in which order.
#include "PhysicsFixture.h"
#include "engine/core/MethodBinding.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "platform/Transcript.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

namespace vz::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The heroine: a solid capsule, as the player character carries.
const char* const kHeroine = R"({"name": "Heroine", "tag": "Player", "components": [
    {"type": "CapsuleCollider", "radius": 0.3, "height": 1.8}, {"type": "ContactProbe"}]})";

// A trap around the heroine's place whose trigger starts switched off.
std::string Trap(const std::string& name, bool enabled = false, int layer = 0, float x = 0.f) {
    // The name goes into the JSON unescaped, so it must hold no quotes or backslashes. The box is
    // 2 wide and centred on its object, so a trap at x covers x - 1 to x + 1; the positions used
    // in the tests rely on that.
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + R"(, 0, 0], "layer": )" + std::to_string(layer) +
           R"(, "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2], "enabled": )" +
           (enabled ? "true" : "false") + R"(}, {"type": "ContactProbe"}]})";
}

class PhysicsContacts : public PhysicsFixture {};

TEST_F(PhysicsContacts, ATrapSwitchedOnAroundTheHeroineHitsHerExactlyOnce) {
    Runtime& rt = Play({kHeroine, Trap("Spikes")});
    // The overlap exists from the start, but a disabled collider takes no part, so the journal
    // must still be empty after these frames.
    rt.RunFrames(3);
    EXPECT_THAT(Journal::Entries(), IsEmpty());
    auto seen = During([&] {
        Get<BoxCollider>("Spikes").SetEnabled(true);
        // One frame would do for the enter. The other nine are there so that a contact reported
        // again while it lasts would show up as extra entries.
        rt.RunFrames(10);
    });
    EXPECT_THAT(seen, ElementsAre("Heroine.Enter Spikes", "Spikes.Enter Heroine"));
}

TEST_F(PhysicsContacts, LeavingAndComingBackIsANewContactEachTime) {
    // The heroine walking through a trap, and the lock's paddle sweeping over a target.
    struct Case {
        const char* what;
        std::vector<std::string> objects;
        const char* mover;
        // The 3D trap covers x from -1 to 1: the heroine, 0.3 in radius, is in it at 0.5 and clear
        // of it at 5. The 2D paddle is 100 tall, so at y 40 it spans -10 to 90 and meets the
        // target's 65 to 95; from its starting place it reaches only up to 50.
        Vec3 inside, outside;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"3D", {kHeroine, Trap("Spikes", true)}, "Heroine", Vec3(0.5f, 0, 0), Vec3(5, 0, 0),
         {"Heroine.Enter Spikes", "Spikes.Enter Heroine", "Heroine.Exit Spikes", "Spikes.Exit Heroine",
          "Heroine.Enter Spikes", "Spikes.Enter Heroine"}},
        {"2D",
         {R"({"name": "Paddle", "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [20, 100]}, {"type": "ContactProbe"}]})",
          R"({"name": "Target", "tag": "TapArea", "position": [0, 80, 0], "components": [{"type": "CircleCollider2D", "isTrigger": true, "radius": 15}, {"type": "ContactProbe"}]})"},
         "Paddle", Vec3(0, 40, 0), Vec3(200, 0, 0),
         {"Paddle.Enter2D Target", "Target.Enter2D Paddle", "Paddle.Exit2D Target", "Target.Exit2D Paddle",
          "Paddle.Enter2D Target", "Target.Enter2D Paddle"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Runtime& rt = Play(c.objects);
        auto seen = During([&] {
            SceneObject& mover = Find(c.mover);
            // Both movers are placed before the first step, so where the objects start adds no
            // entry of its own. Three moves then give enter, exit and enter, each told to both
            // sides: six entries.
            mover.SetPosition(c.inside);
            rt.RunFrames(3);
            mover.SetPosition(c.outside);
            rt.RunFrames(3);
            mover.SetPosition(c.inside);
            rt.RunFrames(3);
        });
        EXPECT_EQ(seen, c.expected);
        Restart();
    }
}

TEST_F(PhysicsContacts, TheLayerMatrixFromContentStopsAPair) {
    // A layer's number is its index in the list, so "Traps" is 6, "Player" 7 and "Coins" 9. An
    // ignored pair may give its layers by name or by number, and both forms are used here.
    content->AddAssets("assets/physics.json", R"({"assets": [{"type": "PhysicsSettings", "name": "PhysicsSettings",
        "layers": ["Default", "", "", "", "", "", "Traps", "Player", "", "Coins"],
        "ignoredPairs": [{"a": "Traps", "b": "Player"}, {"a": 9, "b": 9}]}]})");
    std::string heroine = kHeroine;
    // The text lands just before the "components" key, and its trailing comma keeps the JSON
    // valid.
    heroine.insert(heroine.find("\"components\""), R"("layer": 7, )");
    Runtime& rt = Play({heroine, Trap("Spikes", true, 6), Trap("Coin", true, 9), Trap("OtherCoin", true, 9)});
    // Four overlapping objects make six pairs. Two of them are ignored, and the remaining four
    // with two calls each give eight entries.
    auto seen = During([&] { rt.RunFrames(2); });
    // Heroine–Spikes is ignored, Coin–OtherCoin too (9 with 9); Spikes meets both coins.
    EXPECT_THAT(seen, ElementsAre("Heroine.Enter Coin", "Coin.Enter Heroine", "Heroine.Enter OtherCoin",
                                  "OtherCoin.Enter Heroine", "Spikes.Enter Coin", "Coin.Enter Spikes", "Spikes.Enter OtherCoin",
                                  "OtherCoin.Enter Spikes"));
    EXPECT_FALSE(Physics::LayersCollide(6, 7));
    EXPECT_TRUE(Physics::LayersCollide(7, 9));
    EXPECT_EQ(Physics::NameToLayer("Coins"), 9);
    EXPECT_EQ(Physics::LayerToName(7), "Player");
    // The mask has one bit per named layer: 64 for 6 and 512 for 9, so 576 together.
    EXPECT_EQ(Physics::LayerMask("Traps", "Coins"), (1u << 6) | (1u << 9));

    // Code can open the pair again; the contact starts at the next step.
    seen = During([&] {
        Physics::IgnoreLayerCollision(6, 7, false);
        rt.RunFrames(1);
    });
    // The four contacts already running are not reported again, and the two coins stay apart
    // because their own pair is still ignored.
    EXPECT_THAT(seen, ElementsAre("Heroine.Enter Spikes", "Spikes.Enter Heroine"));
}

TEST_F(PhysicsContacts, BrokenPhysicsSettingsAreLoggedAndTheRestApplies) {
    // Two faults in one asset: a name given twice, and a pair with a name that is not in the list.
    // The valid pair comes after the broken one, which shows that skipping one does not drop those
    // behind it.
    content->AddAssets("assets/physics.json", R"({"assets": [{"type": "PhysicsSettings", "name": "PhysicsSettings",
        "layers": ["Default", "Traps", "Traps", "Player"],
        "ignoredPairs": [{"a": "Nowhere", "b": "Player"}, {"a": "Traps", "b": "Player"}]}]})");
    Start();
    EXPECT_TRUE(log.Contains("PhysicsSettings: layers 1 and 2 are both named \"Traps\"; the name stays with 1"));
    EXPECT_TRUE(log.Contains("PhysicsSettings: no layer is named \"Nowhere\"; an ignored pair with it is skipped"));
    // The later holder of a duplicate name is left nameless, so "Traps" means 1 wherever the name
    // is looked up. The ignored pair therefore covers 1 with 3, while 2 with 3 still collides.
    EXPECT_EQ(Physics::LayerToName(2), "");
    EXPECT_FALSE(Physics::LayersCollide(1, 3));
    EXPECT_TRUE(Physics::LayersCollide(2, 3));
    // An unknown name adds no bit to the mask. The result is just 8, for layer 3, and the name is
    // logged, which the next line checks.
    EXPECT_EQ(Physics::LayerMask("Player", "Ghosts"), 1u << 3);
    EXPECT_TRUE(log.Contains("No physics layer is named \"Ghosts\""));
}

TEST_F(PhysicsContacts, WithoutSettingsEveryPairCollides) {
    Runtime& rt = Play({kHeroine, Trap("Spikes", true, 6)});
    // Layer 31 is the highest bit of a 32-bit mask, so this tries the far end of the matrix
    // against layer 6.
    Find("Heroine").SetLayer(31);
    auto seen = During([&] { rt.RunFrames(1); });
    EXPECT_THAT(seen, ElementsAre("Heroine.Enter Spikes", "Spikes.Enter Heroine"));
    EXPECT_EQ(Physics::LayerToName(0), "Default");
    // An unknown name gives -1, which is not a layer number and must not be used as a shift for a
    // mask.
    EXPECT_EQ(Physics::NameToLayer("Traps"), -1);
}

TEST_F(PhysicsContacts, EndingAContactWhileOverlappingReportsTheExit) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; they get the
        // trap as their argument.
        void (*end)(SceneObject& trap);
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // Switched off: both sides hear the exit at the next step.
        {"collider disabled", [](SceneObject& t) { t.GetComponent<BoxCollider>()->SetEnabled(false); },
         {"Heroine.Exit Spikes", "Spikes.Exit Heroine"}},
        // Deactivated: its behaviours are inactive and hear nothing.
        {"object deactivated", [](SceneObject& t) { t.SetActive(false); }, {"Heroine.Exit Spikes"}},
        // The collider alone destroyed: its object's probe lives on and hears it too.
        {"collider destroyed", [](SceneObject& t) { Objects::Destroy(t.GetComponent<BoxCollider>()); },
         {"Heroine.Exit Spikes", "Spikes.Exit Heroine"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Runtime& rt = Play({kHeroine, Trap("Spikes", true)});
        // The contact starts here, outside During, so the expected lists hold nothing but the
        // exits.
        rt.RunFrames(2);
        auto seen = During([&] {
            c.end(Find("Spikes"));
            rt.RunFrames(5);
        });
        EXPECT_EQ(seen, c.expected);
        // The pair must be gone from the world as well, even in the case where just one side heard
        // the exit.
        EXPECT_EQ(runtime->GetSystem<PhysicsSystem>()->World3D().ContactCount(), 0u);
        Restart();
    }
}

TEST_F(PhysicsContacts, ACoinThatDestroysItselfOnContactIsNeverCalledAgain) {
    // One step a frame: the coin goes at the end of the frame and only the heroine hears
    // the exit. Two steps a frame: at the second step the coin, already on its way out, is
    // out of every contact (so it cannot be picked up twice) and still hears the exit.
    struct Case {
        double frameSeconds;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {0.02, {"Heroine.Enter Coin", "Coin.Enter Heroine", "Heroine.Exit Coin"}},
        {0.04, {"Heroine.Enter Coin", "Coin.Enter Heroine", "Heroine.Exit Coin", "Coin.Exit Heroine"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frameSeconds);
        // No radius or position is given for the coin, so the sphere's default size around the
        // origin has to reach the heroine standing there.
        Runtime& rt = Play({kHeroine, R"({"name": "Coin", "components": [{"type": "SphereCollider", "isTrigger": true},
                                         {"type": "ContactProbe", "destroyOnEnter": true}]})"},
                           c.frameSeconds);
        // The story is over within two frames. The rest would expose a second enter or a late call
        // to the coin.
        auto seen = During([&] { rt.RunFrames(5); });
        EXPECT_EQ(seen, c.expected);
        EXPECT_EQ(rt.FindByPath("Coin"), nullptr);
        // The one collider left is the heroine's capsule, so the coin's was released along with
        // its object.
        EXPECT_EQ(rt.GetSystem<PhysicsSystem>()->World3D().ColliderCount(), 1u);
        Restart();
    }
}

TEST_F(PhysicsContacts, AnUnloadedSceneTellsOnlyThePersistentHeroine) {
    content->AddScene("Next", R"({"objects": []})");
    Runtime& rt = Play({kHeroine, Trap("Exit", true)});
    // This has to come before the scene is loaded, or she would go with the old scene and nobody
    // would be left to hear the exit.
    Objects::MakePersistent(&Find("Heroine"));
    rt.RunFrames(1);
    auto seen = During([&] {
        rt.LoadScene("Next");
        rt.RunFrames(3);
    });
    // The second "Exit" is the trap's name. The trap has a probe too, but it goes with its scene
    // and reports nothing.
    EXPECT_THAT(seen, ElementsAre("Heroine.Exit Exit"));
}

// Spawns a spark (a trigger around its object) each time a contact of its object ends.
class SparkOnExit : public Behaviour {
    VZ_TYPE(SparkOnExit, Behaviour)
protected:
    // This runs while exits are being delivered, so it adds colliders to the physics world in the
    // middle of that delivery.
    void OnTriggerExit(Collider&) override {
        SceneObject* spark = GetRuntime().CreateObject("Spark");
        // The spark stands where its maker stands, so the two are bound to overlap at the next
        // step.
        spark->SetPosition(Object().Position());
        spark->AddComponent<SphereCollider>()->SetIsTrigger(true);
        spark->AddComponent<ContactProbe>();
        // The exit may come from a scene being unloaded; a persistent spark outlives that change.
        Objects::MakePersistent(spark);
    }
};

TEST_F(PhysicsContacts, UnloadingASceneInContactEndsEachPairOnceAndFreesEverySlot) {
    // Four traps around the persistent heroine, each overlapping the others too: the scene
    // goes with its six pairs among the traps and four with her. She hears each trap leave
    // once, in their creation order, and the sparks her exits spawn (into the slots the
    // traps just left) start with no pair of theirs: they meet her at the next step.
    TypeRegistry::Instance().Add<SparkOnExit>();
    content->AddScene("Next", R"({"objects": []})");
    // Boxes 2 wide at 0, 0.1, 0.2 and 0.3 all overlap one another. The last one covers -0.7 to 1.3
    // and so still holds the heroine's -0.3 to 0.3.
    Runtime& rt = Play({R"({"name": "Heroine", "components": [{"type": "CapsuleCollider", "radius": 0.3, "height": 1.8},
                                                           {"type": "ContactProbe"}, {"type": "SparkOnExit"}]})",
                        Trap("A", true, 0, 0.f), Trap("B", true, 0, 0.1f), Trap("C", true, 0, 0.2f), Trap("D", true, 0, 0.3f)});
    Objects::MakePersistent(&Find("Heroine"));
    rt.RunFrames(1);
    PhysicsSystem& physics = *rt.GetSystem<PhysicsSystem>();
    EXPECT_EQ(physics.World3D().ContactCount(), 10u);   // 6 among the traps, 4 with her
    auto seen = During([&] {
        rt.LoadScene("Next");
        rt.RunFrames(1);
    });
    // No spark appears in this list. One that inherited a pair from the slot it took over would
    // add entries here.
    EXPECT_THAT(seen, ElementsAre("Heroine.Exit A", "Heroine.Exit B", "Heroine.Exit C", "Heroine.Exit D"));
    EXPECT_EQ(physics.World3D().ColliderCount(), 5u);   // she and four sparks
    seen = During([&] { rt.RunFrames(2); });
    // Counting is used because the sparks share one name and also meet each other: their six pairs
    // add twelve "Spark.Enter Spark" entries to the eight counted here.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "Heroine.Enter Spark"), 4);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "Spark.Enter Heroine"), 4);
    EXPECT_EQ(physics.World3D().ContactCount(), 4u + 6u);   // the sparks stand in one place and meet each other
}

// The broad phase keeps colliders that stood still between steps; in a room crowded
// enough for that (here 40 far traps that meet only her, the heroine, a trap around her, a
// trap on a layer she does not meet) every change to a kept collider must count at the
// next step.
struct KeptChange {
    const char* what;
    // This is called inside During, so a change that runs a frame of its own, as the rig and slot
    // cases do, has that frame's contacts counted in the heard list too.
    std::function<void(Runtime&)> change;
    std::vector<std::string> heard;
};

// FindByPath gives null for an object that does not exist, and the result is dereferenced
// unchecked, so the name must be present. A child needs its full path, such as "Rig/T5".
SceneObject& At(Runtime& rt, const std::string& name) { return *rt.FindByPath(name); }

class PhysicsKeptColliders : public PhysicsFixture, public ::testing::WithParamInterface<KeptChange> {};

TEST_P(PhysicsKeptColliders, AChangeToAStillColliderCountsAtTheNextStep) {
    const KeptChange& c = GetParam();
    // The pairs leave each layer few partners. Coins, the far traps, meet only Player; Default
    // does not meet Traps, so Near and Ignored stay apart although they share one place; Ignored
    // meets nothing until a case opens 6 with 7.
    content->AddAssets("assets/physics.json", R"({"assets": [{"type": "PhysicsSettings", "name": "PhysicsSettings",
        "layers": ["Default", "", "", "", "", "", "Traps", "Player", "", "Coins"],
        "ignoredPairs": [{"a": "Traps", "b": "Player"}, {"a": "Traps", "b": "Traps"}, {"a": "Default", "b": "Traps"},
                         {"a": "Coins", "b": "Coins"}, {"a": "Coins", "b": "Default"}, {"a": "Coins", "b": "Traps"}]}]})");
    std::string heroine = kHeroine;
    heroine.insert(heroine.find("\"components\""), R"("layer": 7, )");
    std::vector<std::string> objects = {heroine, Trap("Near", true), Trap("Ignored", true, 6)};
    // Trap number i stands at 10 + 3i, so T5 is at 25 and the last one at 127. The gaps between
    // them are 1 wide, and the nearest box begins at 9, well away from the heroine.
    for (int i = 0; i < 40; ++i) objects.push_back(Trap("T" + std::to_string(i), true, 9, 10.f + 3.f * static_cast<float>(i)));
    Runtime& rt = Play(objects);
    rt.RunFrames(4);   // everything has stood still for steps
    auto seen = During([&] {
        c.change(rt);
        // A single frame, because a kept collider whose change is noticed one step late must fail
        // the case.
        rt.RunFrames(1);
    });
    EXPECT_EQ(seen, c.heard) << c.what;
}

const std::vector<std::string> kNearLeaves = {"Heroine.Exit Near", "Near.Exit Heroine"};
const std::vector<std::string> kFarComes = {"Heroine.Enter T5", "T5.Enter Heroine"};

// T5 spans 24 to 26. Grown to 52 wide it spans -1 to 51 and reaches the heroine; the other far
// traps it then covers are on its own layer, which ignores itself. When she walks to 25 she takes
// up 24.7 to 25.3, inside T5 and clear of T4 and T6. Near moved by 5 along z leaves her
// altogether.
INSTANTIATE_TEST_SUITE_P(
    Changes, PhysicsKeptColliders,
    ::testing::Values(
        KeptChange{"a far trap moved onto her", [](Runtime& rt) { At(rt, "T5").SetPosition({0.f, 0.f, 0.f}); }, kFarComes},
        KeptChange{"a far trap grown to reach her", [](Runtime& rt) { At(rt, "T5").GetComponent<BoxCollider>()->SetSize({52.f, 2.f, 2.f}); },
                   kFarComes},
        KeptChange{"she walks onto a far trap", [](Runtime& rt) { At(rt, "Heroine").SetPosition({25.f, 0.f, 0.f}); },
                   {"Heroine.Exit Near", "Near.Exit Heroine", "Heroine.Enter T5", "T5.Enter Heroine"}},
        KeptChange{"the trap around her moved away", [](Runtime& rt) { At(rt, "Near").SetPosition({0.f, 0.f, -5.f}); }, kNearLeaves},
        KeptChange{"the trap around her has its box moved off", [](Runtime& rt) { At(rt, "Near").GetComponent<BoxCollider>()->SetCenter({0.f, 0.f, 5.f}); },
                   kNearLeaves},
        KeptChange{"the trap around her switched off", [](Runtime& rt) { At(rt, "Near").GetComponent<BoxCollider>()->SetEnabled(false); },
                   kNearLeaves},
        KeptChange{"the trap around her on an inactive object", [](Runtime& rt) { At(rt, "Near").SetActive(false); }, {"Heroine.Exit Near"}},
        KeptChange{"the trap around her made solid", [](Runtime& rt) { At(rt, "Near").GetComponent<BoxCollider>()->SetIsTrigger(false); },
                   kNearLeaves},
        KeptChange{"the trap around her moved to a layer she does not meet", [](Runtime& rt) { At(rt, "Near").SetLayer(6); }, kNearLeaves},
        KeptChange{"her layer and the ignored trap's opened to each other", [](Runtime&) { Physics::IgnoreLayerCollision(6, 7, false); },
                   {"Heroine.Enter Ignored", "Ignored.Enter Heroine"}},
        KeptChange{"the parent of a far trap moved, the frame after it was given one",
                   [](Runtime& rt) {
                       SceneObject* rig = rt.CreateObject("Rig");
                       At(rt, "T5").SetParent(rig);
                       // This frame lets the collider settle under its new parent, so that the
                       // parent's move below is the one change left to notice.
                       rt.Frame();
                       // The rig is still at the origin and T5 at 25, so the rig goes to -25 and
                       // carries T5 to 0, onto the heroine, without T5's own position being set.
                       rig->SetPosition(-At(rt, "Rig/T5").Position());
                   },
                   kFarComes},
        KeptChange{"the trap around her switched off and on again within the frame",
                   [](Runtime& rt) {
                       auto* box = At(rt, "Near").GetComponent<BoxCollider>();
                       // At the next step the collider is enabled just as it was at the last one,
                       // so comparing the flag between steps would miss this. The switch itself
                       // has to end the contact.
                       box->SetEnabled(false);
                       box->SetEnabled(true);
                   },
                   {"Heroine.Exit Near", "Near.Exit Heroine", "Heroine.Enter Near", "Near.Enter Heroine"}},
        KeptChange{"the trap around her destroyed (the step before the end of the frame ends the pair)",
                   [](Runtime& rt) { Objects::Destroy(&At(rt, "Near")); }, kNearLeaves},
        KeptChange{"a far trap destroyed and another made in its slot",
                   [](Runtime& rt) {
                       // T7 touches nothing, so its going adds no entry to the heard list.
                       Objects::Destroy(&At(rt, "T7"));
                       // Destruction takes effect at the end of the frame. Without this frame T7
                       // would still hold its slot when the new collider is made.
                       rt.Frame();
                       // The new object stays at the origin, where both the heroine and Near
                       // stand. It meets the two of them but not Ignored, because their layers are
                       // kept apart.
                       SceneObject* late = rt.CreateObject("Late");
                       late->AddComponent<BoxCollider>()->SetIsTrigger(true);
                       late->AddComponent<ContactProbe>();
                   },
                   {"Heroine.Enter Late", "Late.Enter Heroine", "Near.Enter Late", "Late.Enter Near"}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(PhysicsContacts, SwitchingOffAndOnBetweenTwoStepsStartsANewContact) {
    // A trap's animation may switch its collider off and on within one frame; the heroine
    // standing inside is hit again.
    Runtime& rt = Play({kHeroine, Trap("Spear", true)});
    rt.RunFrames(2);
    auto seen = During([&] {
        // The same rule as in the crowded room, here with just two colliders in the world, where
        // the broad phase keeps nothing between steps.
        auto& collider = Get<BoxCollider>("Spear");
        collider.SetEnabled(false);
        collider.SetEnabled(true);
        rt.RunFrames(3);
    });
    EXPECT_THAT(seen, ElementsAre("Heroine.Exit Spear", "Spear.Exit Heroine", "Heroine.Enter Spear", "Spear.Enter Heroine"));
}

TEST_F(PhysicsContacts, TwoContactsInOneStepAreBothDeliveredInCreationOrder) {
    // Side by side, both reaching the heroine, not each other.
    Runtime& rt = Play({kHeroine, Trap("Spikes", false, 0, -1.1f), Trap("Saw", false, 0, 1.1f)});
    rt.RunFrames(1);
    auto seen = During([&] {
        // Saw is switched on first on purpose: the reports must follow the order of creation, not
        // that of enabling.
        Get<BoxCollider>("Saw").SetEnabled(true);
        Get<BoxCollider>("Spikes").SetEnabled(true);
        rt.RunFrames(1);
    });
    EXPECT_THAT(seen, ElementsAre("Heroine.Enter Spikes", "Spikes.Enter Heroine", "Heroine.Enter Saw", "Saw.Enter Heroine"));
}

TEST_F(PhysicsContacts, ContactsArriveBeforeTheFramesEveryFrameHooks) {
    std::string spikes = Trap("Spikes");
    // 24 is the length of the text being replaced, braces included. It has to change along with
    // that text, or the JSON breaks.
    spikes.replace(spikes.find(R"({"type": "ContactProbe"})"), 24, R"({"type": "ContactProbe", "logFrames": true})");
    Runtime& rt = Play({kHeroine, spikes});
    rt.RunFrames(1);
    auto seen = During([&] {
        Get<BoxCollider>("Spikes").SetEnabled(true);
        rt.RunFrames(1);
    });
    // The step runs ahead of the per-frame hooks, so a hook already sees the contacts of its own
    // frame.
    EXPECT_THAT(seen, ElementsAre("Heroine.Enter Spikes", "Spikes.Enter Heroine", "Spikes.OnFrame"));
}

TEST_F(PhysicsContacts, InOneStepExitsComeBeforeEnters) {
    // The lock's paddle, turned by code, leaves one target and reaches the next in one
    // step: "overlapping a target" must end up true.
    Runtime& rt = Play({
        R"({"name": "Paddle", "components": [{"type": "BoxCollider2D", "isTrigger": true, "offset": [0, 150], "size": [20, 100]}, {"type": "ContactProbe"}]})",
        R"({"name": "B", "position": [75, 129.9, 0], "components": [{"type": "CircleCollider2D", "isTrigger": true, "radius": 12}, {"type": "ContactProbe"}]})",
        R"({"name": "A", "position": [0, 150, 0], "components": [{"type": "CircleCollider2D", "isTrigger": true, "radius": 12}, {"type": "ContactProbe"}]})",
    });
    rt.RunFrames(1);
    EXPECT_THAT(Journal::Entries(), ElementsAre("Paddle.Enter2D A", "A.Enter2D Paddle"));
    auto seen = During([&] {
        // The paddle's centre is 150 from its pivot, so a turn of 30 degrees takes it from (0,
        // 150) to (75, 129.9), exactly where B stands. A is then about 78 away, far more than the
        // paddle's half width of 10 plus A's radius of 12.
        Find("Paddle").SetLocalEulerAngles({0, 0, -30});   // clockwise: the tip moves towards +x
        rt.RunFrames(1);
    });
    // B was created before A, so creation order alone would put B's enter first. Exits have to be
    // delivered ahead of all enters for this list to hold.
    EXPECT_THAT(seen, ElementsAre("Paddle.Exit2D A", "A.Exit2D Paddle", "Paddle.Enter2D B", "B.Enter2D Paddle"));
}

TEST_F(PhysicsContacts, DataSwitchesEveryKindOfColliderOffAndOn) {
    // Animation events and button bindings call SwitchOff / SwitchOn on 3D and 2D colliders alike.
    Runtime& rt = Play({R"({"name": "Trap3D", "components": [{"type": "BoxCollider", "isTrigger": true}]})",
                        R"({"name": "Area2D", "components": [{"type": "BoxCollider2D", "isTrigger": true}]})",
                        R"({"name": "Coin2D", "components": [{"type": "CircleCollider2D", "isTrigger": true}]})"});
    for (const char* name : {"Trap3D", "Area2D", "Coin2D"}) {
        SCOPED_TRACE(name);
        SceneObject& o = Find(name);
        // Each object has a single component, so the first behaviour is its collider.
        Behaviour* collider = o.Behaviours().front();
        // The result is the number of receivers that took the call, so 0 would mean that this kind
        // of collider does not offer the method to data.
        EXPECT_EQ(InvokeByName(o, "SwitchOff"), 1);
        EXPECT_FALSE(collider->Enabled());
        EXPECT_EQ(InvokeByName(o, "SwitchOn"), 1);
        EXPECT_TRUE(collider->Enabled());
    }
    rt.RunFrames(1);
}

TEST_F(PhysicsContacts, SolidPairsSameObjectPairsAnd3DWith2DReportNothing) {
    // Each object rules out one kind of pair. Wall and heroine overlap but both are solid; the
    // chest's box and trigger overlap but share an object; the button's trigger shares the
    // heroine's place but is 2D.
    Runtime& rt = Play({
        kHeroine,
        R"({"name": "Wall", "tag": "Wall", "components": [{"type": "BoxCollider", "size": [3, 3, 3]}, {"type": "ContactProbe"}]})",
        R"({"name": "Chest", "position": [10, 0, 0], "components": [{"type": "BoxCollider"}, {"type": "SphereCollider", "isTrigger": true}, {"type": "ContactProbe"}]})",
        R"({"name": "Button", "components": [{"type": "CircleCollider2D", "isTrigger": true}, {"type": "ContactProbe"}]})",
    });
    rt.RunFrames(3);
    EXPECT_THAT(Journal::Entries(), IsEmpty());
    // The silence could also come from contacts that are kept but not reported, so the world's own
    // count is checked as well.
    EXPECT_EQ(rt.GetSystem<PhysicsSystem>()->World3D().ContactCount(), 0u);
}

TEST_F(PhysicsContacts, NothingHappensWhileTimeStands) {
    Runtime& rt = Play({kHeroine, Trap("Spikes")});
    Time::SetScale(0.f);
    // The switch is made while no steps run. It must not be lost, but be picked up by the first
    // step after time moves again.
    Get<BoxCollider>("Spikes").SetEnabled(true);
    rt.RunFrames(5);
    EXPECT_THAT(Journal::Entries(), IsEmpty());
    Time::SetScale(1.f);
    rt.RunFrames(1);
    EXPECT_THAT(Journal::Entries(), ElementsAre("Heroine.Enter Spikes", "Spikes.Enter Heroine"));
}

TEST_F(PhysicsContacts, TheTranscriptShowsEntersAndExits) {
    std::vector<std::string> lines;
    // The writer holds a reference to the local lines and keeps just the physics entries, so other
    // kinds of transcript lines cannot upset the count.
    Transcript::SetWriter([&](std::string_view line) {
        if (line.find(R"("kind":"physics")") != std::string_view::npos) lines.emplace_back(line);
    });
    Runtime& rt = Play({kHeroine, Trap("Spikes", true)});
    rt.RunFrames(1);
    Find("Heroine").SetPosition({9, 0, 0});
    rt.RunFrames(1);
    // The writer is taken out before the checks because a failed ASSERT returns at once, and a
    // writer left behind would refer to a vector that no longer exists.
    Transcript::SetWriter({});
    // ASSERT rather than EXPECT, since the lines below index both entries. Two is right because a
    // contact gets one line per event, not one per side as in the journal.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find(R"("kind":"physics","contact":"enter","a":"Heroine","b":"Spikes"})"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(R"("kind":"physics","contact":"exit","a":"Heroine","b":"Spikes"})"), std::string::npos) << lines[1];
}

} // namespace
} // namespace vz::test
