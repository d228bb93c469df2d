// One frame of a stress room holding every kind of trap at once: 300 traps — spears,
// spikes, fire, saws, arrow, ball, hunter and sting traps in turn — with their shots in
// flight, 200 coins, the heroine (invincible, so nothing stops the traps) and the in-game
// interface. Goal: at most 30 µs a frame on one core for the whole mix; measured 82.6–83.4 µs
// (core 14 pinned, machine load 21–27; 85.0–88.6 µs before this round). With an argument of
// 0 … 7 the room holds 300 traps of that one kind, to tell what each kind costs.
#include "bench/game/DenseRoom.h"
#include "game/core/GameConfiguration.h"
#include "game/traps/Projectile.h"
#include "game/traps/TrapController.h"

#include <array>

namespace {

using namespace vz;
using namespace vz::bench;

constexpr int kTraps = 300;
constexpr int kCoins = 200;

struct Kind {
    const char* templ;
    const char* behaviour;
    const char* start;   // the field that sets each trap off at its own time
};
constexpr std::array<Kind, 8> kKinds = {{
    {"SpearTrap", "TrapSpear", "DelayInStart"},
    {"SpikeTrap", "TrapSpike", nullptr},
    {"FireTrap", "TrapFire", "_timeWithoutFire"},
    {"SawTrap", "TrapSaw", nullptr},
    {"ArrowTrap", "TrapArrow", "_delayInStartForAttack"},
    {"BallTrap", "TrapBall", "_delayInStartForAttack"},
    {"HunterTrap", "TrapHunter", "TimeForRotate"},
    {"StingTrap", "TrapSting", "TimeForRotate"},
}};

std::string MixedRoom(int only) {
    std::vector<std::string> traps;
    for (int i = 0; i < kTraps; ++i) {
        const Kind& k = kKinds[only >= 0 ? static_cast<std::size_t>(only) : static_cast<std::size_t>(i) % kKinds.size()];
        const Vec3 at = DenseTrapPlace(i);
        const std::string set = k.start ? fmt::format(R"(, "set": {{":{}": {{"{}": {}}}}})", k.behaviour, k.start, 1.0 + (i % 7) * 0.3) : "";
        traps.push_back(fmt::format(R"({{"template": "{}", "name": "{}{}", "position": [{}, 0, {}], "rotation": [0, 90, 0]{}}})", k.templ,
                                    k.behaviour, i, at.x, at.z, set));
    }
    std::vector<std::string> coins;
    for (int i = 0; i < kCoins; ++i)
        coins.push_back(fmt::format(R"({{"template": "Coin", "name": "Coin{}", "position": [{}, 0, {}]}})", i, (i % 20) * 2 - 19.5,
                                    (i / 20) * 3 + 0.25));
    return DenseRoomScene({fmt::format(R"({{"name": "Traps", "children": [{}]}})", fmt::join(traps, ",")),
                           fmt::format(R"({{"name": "Coins", "children": [{}]}})", fmt::join(coins, ","))});
}

void BM_DenseMixedRoomFrame(benchmark::State& state) {
    GameConfiguration::SetInvincibility(true);
    DenseRoomRun run(MixedRoom(static_cast<int>(state.range(0))), 600);   // ten seconds: every kind through its first cycles, shots in flight
    Runtime& rt = run.Rt();
    if (!run.Up() || static_cast<int>(rt.FindAll<TrapController>().size()) != kTraps) {
        state.SkipWithError("the mixed room did not come up as built");
        return;
    }
    long frames = 0, shots = 0;
    for (auto _ : state) {
        rt.Frame();
        if (++frames % 64 == 0) {
            state.PauseTiming();
            shots += static_cast<long>(rt.FindAll<Projectile>().size());
            state.ResumeTiming();
        }
    }
    const bool stopped = !rt.FindAll<TrapController>().front()->Enabled();
    GameConfiguration::Reset();
    if (stopped) state.SkipWithError("the traps were stopped while measured");
    const int only = static_cast<int>(state.range(0));
    state.SetLabel(fmt::format("{} traps of {}, about {} shots in flight, {} coins, heroine, HUD", kTraps,
                               only >= 0 ? kKinds[static_cast<std::size_t>(only)].templ : "every kind", frames >= 64 ? shots / (frames / 64) : 0,
                               kCoins));
}
BENCHMARK(BM_DenseMixedRoomFrame)->Unit(benchmark::kMicrosecond)->ArgName("only")->DenseRange(-1, static_cast<int>(kKinds.size()) - 1);

} // namespace
