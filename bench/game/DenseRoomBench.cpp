// One frame of a stress room built of the game's own pieces: 300 traps (spears and spikes),
// 100 colliders moving through them, 200 spinning coins, the heroine on her path and the
// in-game interface over it. Goal: at most 30 µs a frame on one core, so a phone spends its
// frame on drawing. Measured 48.5–48.7 µs and 0.13 allocations a frame (core 14 pinned,
// machine load 21–27; 52.6–57.4 µs and 21.8 allocations before the sequences' frames and
// task records were reused).
//
// BM_DenseRoomFrameCreatures is the same room with the traps a mix of every creature beside
// the spears and spikes (300 in all: bats, beetles, burrowers with their holes, pop-up
// burrowers and rock stalkers): 92.9–94.1 µs and 14.8 allocations a frame, the puffs the
// burrowers throw up (same core and load). Both count the allocations a frame makes (the
// counter "allocs/frame"): none is the goal.
#include "bench/AllocationCount.h"
#include "bench/game/DenseRoom.h"
#include "game/traps/TrapController.h"

#include <algorithm>
#include <functional>

namespace {

using namespace vz;
using namespace vz::bench;

// The trap count is checked against the loaded room before timing starts. The coin count only
// fills the room and the label.
constexpr int kTraps = 300;
constexpr int kMovers = 100;
constexpr int kCoins = 200;

// The room's trap number `i` at `at`, as a scene entry.
using TrapAt = std::function<std::string(int i, Vec3 at)>;

std::string SpearOrSpike(int i, Vec3 at) {
    if (i % 2) return fmt::format(R"({{"template": "SpikeTrap", "name": "Spike{}", "position": [{}, 0, {}]}})", i, at.x, at.z);
    return fmt::format(R"({{"template": "SpearTrap", "name": "Spear{}", "position": [{}, 0, {}], "rotation": [0, 90, 0],
        "set": {{":TrapSpear": {{"DelayInStart": {}}}}}}})", i, at.x, at.z, (i % 7) * 0.2);
}

// Every kind in turn: the creatures go about their ways inside their own 2 × 2 cell; the
// rock stalkers lie in wait (the heroine never comes near them), as most do in a room.
std::string Mixed(int i, Vec3 at) {
    const float cx = at.x, cz = at.z;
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
        default: return SpearOrSpike(i, at);
    }
}

std::string DenseRoom(const TrapAt& trapAt) {
    std::vector<std::string> o;
    std::vector<std::string> traps;
    for (int i = 0; i < kTraps; ++i) traps.push_back(trapAt(i, DenseTrapPlace(i)));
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
    return DenseRoomScene(o);
}

void RunDenseRoom(benchmark::State& state, const TrapAt& trapAt, const char* label) {
    DenseRoomRun run(DenseRoom(trapAt), 120);   // past the fade and the first trap cycles
    Runtime& rt = run.Rt();
    std::vector<Rigidbody*> movers = rt.FindAll<Rigidbody>();
    if (!run.Up() || static_cast<int>(rt.FindAll<TrapController>().size()) != kTraps) {
        state.SkipWithError("the dense room did not come up as built");
        return;
    }
    long frames = 0;
    const long allocationsBefore = ::bench::Allocations();
    for (auto _ : state) {
        // The movers sweep to and fro across the traps.
        if (++frames % 240 == 0)
            for (Rigidbody* r : movers) r->SetVelocity(-r->Velocity());
        rt.Frame();
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(::bench::Allocations() - allocationsBefore) / static_cast<double>(std::max(frames, 1L)));
    state.SetLabel(fmt::format("{} traps ({}), {} movers, {} coins, heroine, HUD", kTraps, label, movers.size(), kCoins));
}

void BM_DenseRoomFrame(benchmark::State& state) { RunDenseRoom(state, SpearOrSpike, "spears and spikes"); }
BENCHMARK(BM_DenseRoomFrame)->Unit(benchmark::kMicrosecond);

void BM_DenseRoomFrameCreatures(benchmark::State& state) { RunDenseRoom(state, Mixed, "spears, spikes and every creature"); }
BENCHMARK(BM_DenseRoomFrameCreatures)->Unit(benchmark::kMicrosecond);

} // namespace
