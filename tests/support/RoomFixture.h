/*
 * Builds small rooms as JSON text and steps them through a real runtime on a simulated clock, so
 * that tests can check movement, hits and events frame by frame. Plain functions turn a RoomSpec
 * and a movement list into text, and RoomFixture adds that text to the in-memory content. The
 * order matters: SetUp fills the content, the test adds its heroine and rooms, and Enter hands the
 * content to the runtime, boots the services and loads the room. From then on the helpers reach
 * the heroine through PlayerController::Instance and advance time in frames. RoomEvents writes to
 * the shared Journal, which the test reads back. The Instance pointers outlive a test, so they are
 * cleared before and after it.
 */
#pragma once
// A tiny trap room run headless: a heroine template with the three movement components,
// the room's managers, a boot scene holding the persistent services, and rooms built from
// a list of path points. Fingers are fed through the runtime's input, one frame at a time.
#include "engine/animation/Animator.h"
#include "engine/core/Register.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "game/GameTypes.h"
#include "game/core/GameConfiguration.h"
#include "game/core/GameControl.h"
#include "game/core/InGameEvents.h"
#include "game/core/InstantiateRequiredObjects.h"
#include "game/core/PlayerData.h"
#include "game/core/PoolManager.h"
#include "game/player/CharacterParameters.h"
#include "game/player/MoveOnCheckpoint.h"
#include "game/player/MoveOnGrid.h"
#include "game/player/MoveOnTap.h"
#include "game/player/PlayerController.h"
#include "game/shared/ParticleManager.h"
#include "game/traps/TrapController.h"
#include "platform/Clock.h"
#include "support/RuntimeFixture.h"

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

namespace vz::test {

// A trap that does nothing by itself: the dealer of hits that tests hand out directly.
class ProbeTrap final : public TrapController {
    // SetUp registers this type so that room JSON can name it; the "Dealer" object in RoomJson
    // must use the same name.
    VZ_TYPE(ProbeTrap, TrapController)
};

// A dealer that is no trap (its hits do not slow the heroine).
class ProbeDealer final : public EntityController {
    // Sits on the same Dealer object as ProbeTrap, so a test can compare two hits that differ only
    // in the type of the dealer.
    VZ_TYPE(ProbeDealer, EntityController)
};

// Writes the hub events a room raises into the journal: "hit 3", "die", "lit C1", …
class RoomEvents {
public:
    // The hub is given `this`, so the object must stay at one address until the destructor takes
    // the handlers off again.
    RoomEvents() {
        InGameEvents::PlayerTakeDamage.Add<&RoomEvents::Hit>(this);
        InGameEvents::PlayerDie.Add<&RoomEvents::Die>(this);
        InGameEvents::CheckpointStartAnimation.Add<&RoomEvents::Lit>(this);
        InGameEvents::PlayerOnStartPosition.Add<&RoomEvents::OnStart>(this);
        InGameEvents::PlayerMovedFromStartPosition.Add<&RoomEvents::Moved>(this);
    }
    // Mirrors the constructor line by line. A handler left in the hub would be called on a
    // destroyed object, so a new event needs a line in both places.
    ~RoomEvents() {
        InGameEvents::PlayerTakeDamage.Remove<&RoomEvents::Hit>(this);
        InGameEvents::PlayerDie.Remove<&RoomEvents::Die>(this);
        InGameEvents::CheckpointStartAnimation.Remove<&RoomEvents::Lit>(this);
        InGameEvents::PlayerOnStartPosition.Remove<&RoomEvents::OnStart>(this);
        InGameEvents::PlayerMovedFromStartPosition.Remove<&RoomEvents::Moved>(this);
    }
    // A copy would not have run the Add calls, yet its destructor would still call Remove; hence
    // no copies.
    RoomEvents(const RoomEvents&) = delete;
    RoomEvents& operator=(const RoomEvents&) = delete;

private:
    void Hit(int hp) { Journal::Add("hit " + std::to_string(hp)); }
    void Die() { Journal::Add("die"); }
    // A null checkpoint is written as "lit none", so the event still leaves an entry.
    void Lit(SceneObject* go) { Journal::Add(std::string("lit ") + (go ? go->Name() : "none")); }
    void OnStart() { Journal::Add("start"); }
    void Moved() { Journal::Add("moved"); }
};

// The heroine's run animation moves her 2.5 units a second at speed 1.
inline constexpr float kRunSpeed = 2.5f;
// Frames of 0.02 s: one physics step each.
inline constexpr double kFrame = 0.02;

// The Run state's rootVelocity of 2.5 is kRunSpeed written out again in text, so change both
// together. At 0.02 s a frame that is 0.05 units, or 20 frames for one unit of path at speed 1.
// The empty names in the layer list hold places: they put "Player" at index 7, the layer number
// HeroineTemplate uses.
inline std::string HeroineController() {
    return R"({"assets": [
      {"type": "AnimationController", "name": "TestHeroine",
       "parameters": [{"name": "MovementSpeed", "kind": "float", "default": 1}, {"name": "Run", "kind": "bool"},
                      {"name": "Open", "kind": "trigger"}],
       "states": [{"name": "Idle", "loop": true},
                  {"name": "Run", "length": 0.8, "loop": true, "speedParameter": "MovementSpeed", "rootVelocity": [0, 0, 2.5]},
                  {"name": "Open", "length": 1}],
       "transitions": [{"from": "Idle", "to": "Run", "conditions": [{"parameter": "Run", "test": "true"}]},
                       {"from": "Run", "to": "Idle", "conditions": [{"parameter": "Run", "test": "false"}]},
                       {"from": "any", "to": "Open", "conditions": [{"parameter": "Open"}]},
                       {"from": "Open", "to": "Idle", "exitTime": 1}],
       "events": [{"state": "Run", "time": 0.25, "method": "OnAnimEventPlayerMoveSoundAndEffect"},
                  {"state": "Run", "time": 0.75, "method": "OnAnimEventPlayerMoveSoundAndEffect"}]},
      {"type": "AnimationController", "name": "TestCheckpoint",
       "parameters": [{"name": "Start", "kind": "bool"}],
       "states": [{"name": "Idle", "loop": true}, {"name": "Lit", "loop": true}],
       "transitions": [{"from": "Idle", "to": "Lit", "conditions": [{"parameter": "Start", "test": "true"}]},
                       {"from": "Lit", "to": "Idle", "conditions": [{"parameter": "Start", "test": "false"}]}]},
      {"type": "PhysicsSettings", "name": "PhysicsSettings",
       "layers": ["Default", "", "", "", "", "UI", "TrapZone", "Player", "Wall", "Exit", "Trap"]}]})";
}

// `movement` lists the adapter's entries ("GRID_MOVE", …).
inline std::string HeroineTemplate(const std::vector<std::string>& movement = {"GRID_MOVE", "FREE_MOVE", "CHECKPOINT_MOVE"}) {
    std::string entries;
    for (const auto& m : movement) {
        // A name other than GRID_MOVE or FREE_MOVE falls through to MoveOnCheckpoint, so a new
        // movement type needs its own case here.
        const char* component = m == "GRID_MOVE" ? "MoveOnGrid" : m == "FREE_MOVE" ? "MoveOnTap" : "MoveOnCheckpoint";
        // The separator is empty for the first entry only, which keeps the list valid JSON.
        // GRID_MOVE becomes {"movementType": "GRID_MOVE", "_moveCharacter": "h:MoveOnGrid"}, where
        // "h" is the id the template gives the heroine.
        entries += fmt::format(R"({}{{"movementType": "{}", "_moveCharacter": "h:{}"}})", entries.empty() ? "" : ",", m, component);
    }
    // Doubled braces come out as single ones, because this text goes through fmt; a brace added
    // here must be doubled too. All three movement components are present and start disabled
    // whatever `movement` lists, so a shorter list shortens only the adapter's entries.
    return fmt::format(R"({{"name": "Heroine", "id": "h", "tag": "Player", "layer": 7, "components": [
        {{"type": "PlayerParameters", "_movementSpeed": 1, "_rotationSpeed": 720, "_movebackSpeed": 10, "_maxHp": 3}},
        {{"type": "DamageControl"}},
        {{"type": "MoveOnGrid", "enabled": false}}, {{"type": "MoveOnTap", "enabled": false}}, {{"type": "MoveOnCheckpoint", "enabled": false}},
        {{"type": "MovementAdapter", "_movementData": [{}], "_playerController": "h:PlayerController"}},
        {{"type": "PlayerController", "_slowMovementSpeed": 0.5, "_speedChangeFactor": 5, "_slowTime": 0.5,
          "_footstepOffset": [0.15, 0, 0.1], "_flyPetPosition": "h/PetPoint"}},
        {{"type": "Animator", "controller": "TestHeroine"}},
        {{"type": "CapsuleCollider", "radius": 0.3, "height": 1.6, "center": [0, 0.8, 0]}}],
      "children": [{{"name": "PetPoint", "position": [0.6, 1.8, -0.4]}}]}})",
                       entries);
}

// Path points along `points`, the start marker at `start` (none when empty), checkpoints
// at `checkpoints` (named C0, C1, …), then `extra` root objects (each a JSON object).
struct RoomSpec {
    // The defaults let a test name just the fields it needs. With `startMarker` false, RoomJson
    // leaves out the Start object and does not read `start`.
    std::vector<Vec3> points = {};
    std::vector<Vec3> checkpoints = {};
    std::vector<std::string> extra = {};
    bool startMarker = true;
    Vec3 start{0.f};
};

// Points run along +z from the origin: a count of 3 with spacing 2 gives z = 0, 2 and 4. A count
// of 0 gives an empty path.
inline std::vector<Vec3> StraightPath(int count, float spacing = 1.f) {
    std::vector<Vec3> p;
    for (int i = 0; i < count; ++i) p.emplace_back(0.f, 0.f, spacing * static_cast<float>(i));
    return p;
}

// Writes the objects in a fixed order: start marker, path points P0, P1, …, checkpoints, dealer,
// extras.
inline std::string RoomJson(const RoomSpec& room) {
    auto v = [](Vec3 p) { return fmt::format("[{}, {}, {}]", p.x, p.y, p.z); };
    std::vector<std::string> objects;
    if (room.startMarker) objects.push_back(fmt::format(R"({{"name": "Start", "position": {}, "components": [{{"type": "StartPath"}}]}})", v(room.start)));
    for (std::size_t i = 0; i < room.points.size(); ++i)
        objects.push_back(fmt::format(R"({{"name": "P{}", "tag": "Path", "position": {}}})", i, v(room.points[i])));
    for (std::size_t i = 0; i < room.checkpoints.size(); ++i)
        objects.push_back(fmt::format(R"({{"name": "C{}", "tag": "Checkpoint", "position": {}, "components": [
            {{"type": "Checkpoint"}}, {{"type": "Animator", "controller": "TestCheckpoint"}}]}})",
                                      i, v(room.checkpoints[i])));
    // Added to each room, since Trap() and NotATrap() look it up by this name. This literal does
    // not pass through fmt as a format string, so its braces are single.
    objects.push_back(R"({"name": "Dealer", "components": [{"type": "ProbeTrap"}, {"type": "ProbeDealer"}]})");
    // Goes in as raw text, so an entry must be one complete JSON object with single braces and no
    // trailing comma.
    for (const auto& e : room.extra) objects.push_back(e);
    return fmt::format(R"({{"objects": [{}]}})", fmt::join(objects, ",\n"));
}

class RoomFixture : public RuntimeFixture {
protected:
    void SetUp() override {
        // Must come first: it creates `content` and registers the engine types that the rest
        // builds on.
        RuntimeFixture::SetUp();
        RegisterGameTypes();
        log.Clear();   // tables of cases run SetUp again
        auto& r = TypeRegistry::Instance();
        r.Add<ProbeTrap>();
        r.Add<ProbeDealer>();
        GameConfiguration::Reset();
        ResetInstances();
        content->AddAssets("assets/test.json", HeroineController());
        content->AddCatalog("audio", R"({"entries": {"PlayerMove": {"category": "Player", "length": 0.1},
            "PlayerHit": {"category": "Player", "length": 0.3}, "SpearUp": {"category": "Traps"}, "SpearDown": {"category": "Traps"},
            "Spikes_Up": {"category": "Traps"}, "Spikes_Down": {"category": "Traps"}}})");
        // Refers to a template named "Heroine" that SetUp does not add; the test supplies it with
        // Heroine().
        content->AddTemplate("PlayerControlManager", R"({"name": "PlayerControlManager", "components": [{"type": "PlayerControlManager",
            "_playerCharacters": [{"character": "VEZER", "_playerCharacter": "Heroine", "keepAcrossScenes": true}]}]})");
        content->AddTemplate("PathManager", R"({"name": "PathManager", "components": [{"type": "PathManager"}]})");
        content->AddTemplate("CheckPointsManager", R"({"name": "CheckPointsManager", "components": [{"type": "CheckPointsManager"}]})");
        // Footstep is pooled by the Boot scene and ends in "Deactivate", which leaves the object
        // there to be used again; PlayerHit below is not pooled and ends in "Destroy".
        content->AddTemplate("Footstep", R"({"name": "Footstep", "components": [{"type": "ParticleEffect", "count": 0, "duration": 0.5,
            "endAction": "Deactivate"}], "children": [{"name": "Mark", "components": [{"type": "ParticleEffect", "count": 2,
            "duration": 0.1, "lifetime": 0.3}]}]})");
        content->AddTemplate("PlayerHit", R"({"name": "PlayerHit", "components": [{"type": "ParticleEffect", "burst": 3, "count": 0,
            "duration": 0.1, "lifetime": 0.2, "endAction": "Destroy"}]})");
        content->AddTemplate("GameControl", R"({"name": "GameControl", "components": [{"type": "DefaultGameControl"}]})");
        content->AddScene("Boot", R"({"objects": [{"name": "Services", "components": [
            {"type": "InstantiateRequiredObjects", "_listForInstantiateObjectsInScene": ["PlayerControlManager", "PathManager", "CheckPointsManager"]},
            {"type": "PoolManager", "_pools": [{"Name": "Footstep", "Template": "Footstep", "Size": 4}]},
            {"type": "ParticleManager", "_effects": ["PlayerHit"]},
            {"type": "GameControlManager", "_gameControls": [{"_gameMode": "REGULAR", "_gameControl": "GameControl", "keepAcrossScenes": true}]}]}]})");
    }
    void TearDown() override {
        // The runtime goes before the Instance pointers are cleared, so code that runs while its
        // objects are destroyed does not find them already null.
        runtime.reset();
        ResetInstances();
        GameConfiguration::Reset();
        RuntimeFixture::TearDown();
    }
    static void ResetInstances() {
        PlayerController::Instance = nullptr;
        ParticleManager::Instance = nullptr;
        PoolManager::Instance = nullptr;
        InstantiateRequiredObjects::Instance = nullptr;
        GameControl::Instance = nullptr;
    }

    // Adds the heroine template (call before Enter). `set` overrides fields of the
    // template as a scene entry's "set" does: {":PlayerParameters": {"_maxHp": 5}}.
    void Heroine(const std::string& set = "{}", const std::vector<std::string>& movement = {"GRID_MOVE", "FREE_MOVE", "CHECKPOINT_MOVE"}) {
        // Two templates, because the "set" overrides apply to an entry that names another
        // template. `set` is pasted in as text and must be a JSON object; the default "{}" changes
        // nothing.
        content->AddTemplate("HeroineBase", HeroineTemplate(movement));
        content->AddTemplate("Heroine", R"({"template": "HeroineBase", "name": "Heroine", "set": )" + set + "}");
    }
    // Call before the first Enter, which moves `content` into the runtime.
    void Room(const std::string& name, const RoomSpec& room) { content->AddScene(name, RoomJson(room)); }

    // Boots, spawns the room's required objects and loads `room` with `movement` stored,
    // as starting a room does; then runs the first frame of the room.
    void Enter(const std::string& room, Enumerations::MovementType movement = Enumerations::MovementType::GRID_MOVE) {
        PlayerData::SetSelectedMovement(static_cast<int>(movement));
        // Only the first Enter builds the runtime and its clock; a later one reuses them and boots
        // again.
        if (!runtime) {
            Start();
            runtime->SetFrameClock(std::make_unique<SimulatedFrameClock>(kFrame));
        }
        LoadNow(bootScene);
        runtime->Frame();
        // The boot load and its frame must come first, as this Instance comes from the Boot
        // scene's services.
        InstantiateRequiredObjects::Instance->InstantiateObjectsForScene();
        LoadNow(room);
        runtime->Frame();
    }
    // Skips the boot scene and the spawning of required objects, so it needs an earlier Enter and
    // carries on with what that left alive.
    void Reload(const std::string& room) {
        LoadNow(room);
        runtime->Frame();
    }

    SceneObject& Her() { return PlayerController::Instance->Object(); }
    Vec3 Position() { return Her().Position(); }
    PlayerController& Controller() { return *PlayerController::Instance; }
    CharacterParameters& Parameters() { return *Controller().GetCharacterParameters(); }
    // Picks a component by type, whether or not the controller is using it; Path() gives the one
    // in use.
    template <class M> M& Movement() { return *Her().GetComponent<M>(); }
    // Valid only while the movement in use derives from MoveOnPath; for any other the cast yields
    // null.
    MoveOnPath& Path() { return *dynamic_cast<MoveOnPath*>(Controller().GetMoveCharacter()); }
    ProbeTrap& Trap() { return *runtime->FindByPath("Dealer")->GetComponent<ProbeTrap>(); }
    ProbeDealer& NotATrap() { return *runtime->FindByPath("Dealer")->GetComponent<ProbeDealer>(); }
    // Deals 1 damage straight to the controller, with no collision and no frame run. Without a
    // dealer the hit comes from the ProbeTrap; pass &NotATrap() for the other kind.
    void Hit(EntityController* dealer = nullptr) {
        Controller().OnTakeDamage(std::make_unique<InstantDamage>(1), dealer ? *dealer : Trap());
    }

    void Frames(int n) { runtime->RunFrames(n); }
    // Adding 0.5 rounds to the nearest frame: 0.035 s is 1.75 frames and runs 2, where a bare cast
    // would run 1.
    void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }
    // Runs frames until `done` holds (true) or `seconds` pass (false).
    bool RunUntil(const std::function<bool()>& done, double seconds = 10.0) {
        // The default 10 s allows 500 frames. `done` is tested before each one, so a condition
        // that already holds runs none.
        for (int i = 0, n = static_cast<int>(seconds / kFrame); i < n; ++i) {
            if (done()) return true;
            runtime->Frame();
        }
        // Catches a condition that the last frame made true.
        return done();
    }

    // Fingers: each feeds one event and runs one frame.
    void Down(Vec2 p = {540.f, 300.f}, int id = 0) {
        runtime->GetInput().TouchDown(id, p);
        runtime->Frame();
    }
    void Up(Vec2 p = {540.f, 300.f}, int id = 0) {
        runtime->GetInput().TouchUp(id, p);
        runtime->Frame();
    }
    // Takes two frames, 0.04 s, so the press and the release are seen in separate frames.
    void Tap(Vec2 p = {540.f, 300.f}) {
        Down(p);
        Up(p);
    }
    void Pause(bool paused) {
        GameControl::Instance->ChangeGamePauseState(paused ? Enumerations::GamePaused::YES : Enumerations::GamePaused::NO);
    }

    // Being a member, it subscribes before SetUp and unsubscribes after TearDown, so it also hears
    // events raised while the runtime is destroyed.
    RoomEvents events;
    // The scene of the persistent room services that Enter boots first.
    std::string bootScene = "Boot";
};

} // namespace vz::test
