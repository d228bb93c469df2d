// One frame of a stress room built of the game's own pieces: 300 traps (spears and spikes),
// 100 colliders moving through them, 200 spinning coins, the heroine on her path and the
// in-game interface over it. Goal: at most 80 µs a frame on one core (0.5 % of a 60 fps
// frame), so a phone spends its frame on drawing.
#include "bench/game/DenseRoom.h"
#include "game/traps/TrapController.h"

namespace {

using namespace vz;
using namespace vz::bench;

constexpr int kTraps = 300;
constexpr int kMovers = 100;
constexpr int kCoins = 200;

std::string DenseRoom() {
    std::vector<std::string> o;
    std::vector<std::string> traps;
    for (int i = 0; i < kTraps; ++i) {
        const Vec3 at = DenseTrapPlace(i);
        if (i % 2)
            traps.push_back(fmt::format(R"({{"template": "SpikeTrap", "name": "Spike{}", "position": [{}, 0, {}]}})", i, at.x, at.z));
        else
            traps.push_back(fmt::format(R"({{"template": "SpearTrap", "name": "Spear{}", "position": [{}, 0, {}], "rotation": [0, 90, 0],
                "set": {{":TrapSpear": {{"DelayInStart": {}}}}}}})", i, at.x, at.z, (i % 7) * 0.2));
    }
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

void BM_DenseRoomFrame(benchmark::State& state) {
    DenseRoomRun run(DenseRoom(), 120);   // past the fade and the first trap cycles
    Runtime& rt = run.Rt();
    std::vector<Rigidbody*> movers = rt.FindAll<Rigidbody>();
    if (!run.Up() || static_cast<int>(rt.FindAll<TrapController>().size()) != kTraps) {
        state.SkipWithError("the dense room did not come up as built");
        return;
    }
    long frames = 0;
    for (auto _ : state) {
        // The movers sweep to and fro across the traps.
        if (++frames % 240 == 0)
            for (Rigidbody* r : movers) r->SetVelocity(-r->Velocity());
        rt.Frame();
    }
    state.SetLabel(fmt::format("{} traps, {} movers, {} coins, heroine, HUD", kTraps, movers.size(), kCoins));
}
BENCHMARK(BM_DenseRoomFrame)->Unit(benchmark::kMicrosecond);

} // namespace
