// One frame of a stress room built of the game's own pieces: 300 traps (spears and spikes),
// 100 colliders moving through them, 200 spinning coins, the heroine on her path and the
// in-game interface over it. Goal: at most 80 µs a frame on one core (0.5 % of a 60 fps
// frame), so a phone spends its frame on drawing.
//
// BM_DenseRoomFrameCreatures is the same room with the traps a mix of every creature beside
// the spears and spikes (300 in all: bats, beetles, burrowers with their holes, pop-up
// burrowers and rock stalkers). Both count the allocations a frame makes (the
// counter "allocs/frame"): none is the goal.
#include <benchmark/benchmark.h>

#include "app/runner/RunOptions.h"
#include "bench/AllocationCount.h"
#include "engine/EngineTypes.h"
#include "engine/content/Content.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/AppStart.h"
#include "engine/scene/Runtime.h"
#include "game/GameTypes.h"
#include "game/core/InstantiateRequiredObjects.h"
#include "game/player/PlayerController.h"
#include "game/traps/TrapController.h"
#include "platform/Log.h"
#include "platform/Platform.h"

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace vz;

constexpr int kTraps = 300;
constexpr int kMovers = 100;
constexpr int kCoins = 200;

// The loading scene's persistent services, without the first start's flow and terms.
const char* kBoot = R"({"objects": [
    {"template": "FadePanel"}, {"template": "EffectCamera"}, {"template": "Sequencing"},
    {"name": "RoomObjects", "components": [{"type": "InstantiateRequiredObjects",
      "_listForInstantiateObjectsInScene": ["RoomControl", "PathManager", "CheckPointsManager", "PlayerControlManager", "InGameCanvas"]}]},
    {"name": "Pools", "components": [{"type": "PoolManager", "_pools": [{"Name": "Footstep", "Template": "Footstep", "Size": 6}]}]},
    {"name": "Particles", "components": [{"type": "ParticleManager", "_effects": ["PlayerHit", "Puff"]}]},
    {"name": "Timers", "components": [{"type": "TimerManager"}]}
]})";

// The room's trap number `i` at (x, z), as a scene entry.
using TrapAt = std::function<std::string(int i, int x, int z)>;

std::string SpearOrSpike(int i, int x, int z) {
    if (i % 2)
        return fmt::format(R"({{"template": "SpikeTrap", "name": "Spike{}", "position": [{}, 0, {}]}})", i, x * 2 + 1, z);
    return fmt::format(R"({{"template": "SpearTrap", "name": "Spear{}", "position": [{}, 0, {}], "rotation": [0, 90, 0],
        "set": {{":TrapSpear": {{"DelayInStart": {}}}}}}})", i, x * 2 + 1, z, (i % 7) * 0.2);
}

// Every kind in turn: the creatures go about their ways inside their own 2 × 2 cell; the
// rock stalkers lie in wait (the heroine never comes near them), as most do in a room.
std::string Mixed(int i, int x, int z) {
    const float cx = static_cast<float>(x * 2 + 1), cz = static_cast<float>(z);
    switch (i % 7) {
        case 2:
            return fmt::format(R"({{"template": "BatTrap", "name": "Bat{0}", "set": {{"Bat": {{"position": [{1}, 1.05, {2}]}},
                "Bat:TrapBat": {{"_distanceToMove": 1.6, "_startDirection": "UP"}}, "Zone": {{"position": [{3}, 0, {4}]}}}}}})",
                               i, cx - 0.5f, cz - 0.8f, cx, cz);
        case 3:
            return fmt::format(R"({{"template": "BeetleTrap", "name": "Beetle{0}", "set": {{"Beetle": {{"position": [{1}, 0, {2}]}},
                "Points/A": {{"position": [{1}, 0, {2}]}}, "Points/B": {{"position": [{3}, 0, {2}]}}, "Zone": {{"position": [{4}, 0, {2}]}}}}}})",
                               i, cx - 0.8f, cz, cx + 0.8f, cx);
        case 4:
            return fmt::format(R"({{"template": "BurrowerTrap", "name": "Burrower{0}", "set": {{"Burrower": {{"position": [{1}, 0, {2}]}},
                "Points/P0": {{"position": [{1}, 0, {2}]}}, "Points/P1": {{"position": [{3}, 0, {2}]}},
                "Points/P2": {{"position": [{3}, 0, {4}]}}, "Points/P3": {{"position": [{1}, 0, {4}]}},
                "Zone": {{"position": [{5}, 0, {2}]}}}}}})",
                               i, cx - 0.8f, cz - 0.6f, cx + 0.8f, cz + 0.6f, cx);
        case 5:
            return fmt::format(R"({{"template": "PopUpBurrowerTrap", "name": "PopUp{}", "position": [{}, 0, {}],
                "set": {{":TrapPoskokNew": {{"DelayInStart": {}}}}}}})", i, cx, cz, (i % 11) * 0.3);
        case 6:
            return fmt::format(R"({{"template": "RockStalkerTrap", "name": "Rock{0}", "set": {{"Rock": {{"position": [{1}, 0, {2}]}},
                "Points/P0": {{"position": [{3}, 0, {2}]}}, "Points/P1": {{"position": [{3}, 0, {4}]}}, "Points/P2": {{"position": [{1}, 0, {4}]}},
                "Zone": {{"position": [{5}, 0, {2}]}}}}}})",
                               i, cx - 0.8f, cz - 0.6f, cx + 0.8f, cz + 0.6f, cx);
        default: return SpearOrSpike(i, x, z);
    }
}

std::string DenseRoom(const TrapAt& trapAt) {
    std::vector<std::string> o;
    o.push_back(R"({"template": "RoomCamera", "position": [0, 9, -7], "rotation": [48, 0, 0]})");
    o.push_back(R"({"template": "StartMarker"})");
    std::vector<std::string> path;
    for (int i = 0; i < 40; ++i) path.push_back(fmt::format(R"({{"template": "PathPointJungle", "name": "P{:02}", "position": [0, 0, {}]}})", i, i));
    o.push_back(fmt::format(R"({{"name": "Path", "children": [{}]}})", fmt::join(path, ",")));
    o.push_back(R"({"name": "Checkpoints", "children": [{"template": "Checkpoint", "name": "C1", "position": [0, 0, 10]},
        {"template": "Checkpoint", "name": "C2", "position": [0, 0, 20]}, {"template": "Checkpoint", "name": "C3", "position": [0, 0, 30]}]})");
    std::vector<std::string> traps;
    for (int i = 0; i < kTraps; ++i) traps.push_back(trapAt(i, i % 20 - 10, i / 20 * 2 + 1));
    o.push_back(fmt::format(R"({{"name": "Traps", "children": [{}]}})", fmt::join(traps, ",")));
    std::vector<std::string> movers;
    for (int i = 0; i < kMovers; ++i)
        movers.push_back(fmt::format(R"({{"name": "Mover{}", "position": [{}, 0.5, {}], "components": [
            {{"type": "SphereCollider", "isTrigger": true, "radius": 0.4}}, {{"type": "Rigidbody", "useGravity": false, "velocity": [{}, 0, 0]}},
            {{"type": "MeshRenderer", "primitive": "Sphere", "size": [0.8, 0.8, 0.8], "color": "#d93a32"}}]}})",
                                     i, (i % 10) * 4 - 20, (i / 10) * 3 + 0.5, i % 2 ? 1.5 : -1.5));
    o.push_back(fmt::format(R"({{"name": "Movers", "children": [{}]}})", fmt::join(movers, ",")));
    std::vector<std::string> coins;
    for (int i = 0; i < kCoins; ++i)
        coins.push_back(fmt::format(R"({{"template": "Coin", "name": "Coin{}", "position": [{}, 0, {}]}})", i, (i % 20) * 2 - 19.5,
                                    (i / 20) * 3 + 0.25));
    o.push_back(fmt::format(R"({{"name": "Coins", "children": [{}]}})", fmt::join(coins, ",")));
    o.push_back(R"({"template": "Exit", "position": [0, 0, 40]})");
    o.push_back(R"({"name": "Ground", "components": [{"type": "MeshRenderer", "primitive": "Plane", "size": [44, 0, 34], "center": [0, -0.01, 15], "color": "#2f6b2f"}]})");
    return fmt::format(R"({{"objects": [{}]}})", fmt::join(o, ","));
}

void RunDenseRoom(benchmark::State& state, const TrapAt& trapAt, const char* label) {
    Log::SetConsole(false);
    Platform::UseMemoryStandIns();
    RegisterEngineTypes();
    RegisterGameTypes();
    auto content = Content::FromFolder(ShippedContentDir());
    content->AddScene("DenseBoot", kBoot);
    content->AddScene("DenseRoom", DenseRoom(trapAt));
    Runtime rt(std::move(content));
    AppStart::RunAll();
    rt.LoadScene("DenseBoot");
    rt.ApplyPendingLoad();
    rt.Frame();
    if (auto* required = InstantiateRequiredObjects::Instance.Get()) required->InstantiateObjectsForScene();
    rt.LoadScene("DenseRoom");
    rt.ApplyPendingLoad();
    std::vector<Rigidbody*> movers = rt.FindAll<Rigidbody>();
    if (rt.ActiveScene().name != "DenseRoom" || static_cast<int>(rt.FindAll<TrapController>().size()) != kTraps ||
        !PlayerController::Instance.Get()) {
        state.SkipWithError("the dense room did not come up as built");
        return;
    }
    for (int i = 0; i < 120; ++i) rt.Frame();   // past the fade and the first trap cycles
    long frames = 0;
    const long allocationsBefore = bench::Allocations();
    for (auto _ : state) {
        // The movers sweep to and fro across the traps.
        if (++frames % 240 == 0)
            for (Rigidbody* r : movers) r->SetVelocity(-r->Velocity());
        rt.Frame();
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - allocationsBefore) / static_cast<double>(std::max(frames, 1L)));
    state.SetLabel(fmt::format("{} traps ({}), {} movers, {} coins, heroine, HUD", kTraps, label, movers.size(), kCoins));
    rt.Quit();
    Platform::Reset();
}

void BM_DenseRoomFrame(benchmark::State& state) { RunDenseRoom(state, SpearOrSpike, "spears and spikes"); }
BENCHMARK(BM_DenseRoomFrame)->Unit(benchmark::kMicrosecond);

void BM_DenseRoomFrameCreatures(benchmark::State& state) { RunDenseRoom(state, Mixed, "spears, spikes and every creature"); }
BENCHMARK(BM_DenseRoomFrameCreatures)->Unit(benchmark::kMicrosecond);

} // namespace
