// The relic chest closes every room scene: the scene's win opens it after its delay, and
// the end of its opening declares the room passed, once.
#include "engine/effects/ParticleEffect.h"
#include "game/GameTypes.h"
#include "game/core/InGameEvents.h"
#include "game/menu/relics/Relic.h"
#include "game/shared/ParticleManager.h"
#include "platform/Clock.h"
#include "support/RuntimeFixture.h"

namespace vz::test {
namespace {

// These tests drive a relic chest through a small scene built in memory and watch what it does to
// the room. A test loads the scene, raises the win event, then runs simulated frames and checks
// whether the chest is open, how many effects exist and how often the room was declared passed.
// The counter subscribes to a shared event for as long as the fixture object lives, so it sees
// each pass during a test.
class RoomPassedCount {
public:
    RoomPassedCount() { InGameEvents::RoomPassed.Add<&RoomPassedCount::On>(this); }
    ~RoomPassedCount() { InGameEvents::RoomPassed.Remove<&RoomPassedCount::On>(this); }
    // The subscription holds this object's address: a copy would not be subscribed, yet its
    // destructor would still unsubscribe.
    RoomPassedCount(const RoomPassedCount&) = delete;
    RoomPassedCount& operator=(const RoomPassedCount&) = delete;
    int count = 0;

private:
    void On() { ++count; }
};

class Chest : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        RegisterGameTypes();
        // The pointer is static and outlives a runtime, so it is cleared before and after each
        // test.
        ParticleManager::Instance = nullptr;
        // Time 1 is the end of the clip, not one second: the first test expects the pass within
        // 1.0 s of the win, after a 0.3 s delay.
        content->AddAssets("assets/chest.json", R"({"assets": [{"type": "AnimationController", "name": "TestChest",
            "parameters": [{"name": "Open", "kind": "trigger"}],
            "states": [{"name": "Closed", "loop": true}, {"name": "Open", "length": 0.5}],
            "transitions": [{"from": "Closed", "to": "Open", "conditions": [{"parameter": "Open"}]}],
            "events": [{"state": "Open", "time": 1, "method": "OnAnimEvent_RoomFinished"}]}]})");
        content->AddCatalog("audio", R"({"entries": {"ChestOpen": {"category": "Other", "length": 1}}})");
        content->AddTemplate("OpenChestRelicEffect", R"({"name": "OpenChestRelicEffect", "components": [{"type": "ParticleEffect",
            "burst": 2, "count": 0, "duration": 5, "lifetime": 0.2, "endAction": "Destroy"}]})");
    }
    void TearDown() override {
        runtime.reset();
        ParticleManager::Instance = nullptr;
        RuntimeFixture::TearDown();
    }
    void StartRoom(bool withAnimator = true) {
        // Only the relic's reference is left out; the Animator component stays on the chest.
        const std::string animator = withAnimator ? R"("_animator": "chest:Animator", )" : "";
        content->AddScene("Room", R"({"objects": [
            {"name": "Effects", "components": [{"type": "ParticleManager", "_effects": ["OpenChestRelicEffect"]}]},
            {"name": "Chest", "id": "chest", "position": [2, 0, 5], "components": [
              {"type": "Relic", )" + animator + R"("_delayForAnimation": 0.3, "_effectPosition": "chest/Fx"},
              {"type": "Animator", "controller": "TestChest"}],
             "children": [{"name": "Fx", "position": [0, 1, 0]}]}]})");
        Start();
        // At 0.02 s a frame, frame counts convert to exact times: 50 frames are 1 s.
        runtime->SetFrameClock(std::make_unique<SimulatedFrameClock>(0.02));
        LoadNow("Room");
        runtime->Frame();
    }
    Relic& TheChest() { return *runtime->FindByPath("Chest")->GetComponent<Relic>(); }
    int Effects() { return static_cast<int>(runtime->FindAll<ParticleEffect>().size()); }
    RoomPassedCount passed;
};

TEST_F(Chest, TheWinOpensItAfterItsDelayAndItsOpeningPassesTheRoomOnce) {
    StartRoom();
    // One second exceeds the 0.3 s delay, so the delay cannot be counting from the scene's load.
    runtime->RunFrames(50);
    EXPECT_FALSE(TheChest().Opened());
    EXPECT_EQ(passed.count, 0);
    InGameEvents::OnReachNextlevel();
    InGameEvents::OnReachNextlevel();   // a second raiser in the same scene opens nothing more
    runtime->RunFrames(10);             // 0.2 s: still waiting
    EXPECT_FALSE(TheChest().Opened());
    runtime->RunFrames(10);
    EXPECT_TRUE(TheChest().Opened());
    EXPECT_TRUE(runtime->FindByPath("Chest")->GetComponent<Animator>()->IsInState("Open"));
    EXPECT_EQ(Effects(), 1);
    EXPECT_EQ(passed.count, 0);
    // The clip starts about 0.3 s after the win and ends near 0.8 s; this run reaches 1.0 s.
    runtime->RunFrames(30);
    EXPECT_EQ(passed.count, 1);
    // The animation event again (a replayed clip) does not pass the room twice.
    TheChest().OnAnimEvent_RoomFinished();
    InGameEvents::OnReachNextlevel();
    // 1.2 s would cover a second delay and clip, and the effect's duration of 5 keeps the first
    // one countable.
    runtime->RunFrames(60);
    EXPECT_EQ(passed.count, 1);
    EXPECT_EQ(Effects(), 1);
}

TEST_F(Chest, ItsAnimationEventBeforeTheWinPassesNothing) {
    StartRoom();
    TheChest().OnAnimEvent_RoomFinished();
    runtime->RunFrames(10);
    EXPECT_EQ(passed.count, 0);
}

TEST_F(Chest, AChestWithoutAnAnimatorStillPassesTheRoomSoTheGameGoesOn) {
    StartRoom(false);
    InGameEvents::OnReachNextlevel();
    // 0.4 s covers the delay; no animation event is needed here.
    runtime->RunFrames(20);
    EXPECT_EQ(passed.count, 1);
    EXPECT_TRUE(log.Contains("has no animator"));
}

} // namespace
} // namespace vz::test
