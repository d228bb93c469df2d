// Effect costs per frame: a busy room has a few dozen looping effects (flames, puffs,
// footsteps) and a trail or two; their simulation runs headless too, so it must stay cheap.
#include <benchmark/benchmark.h>

#include "engine/EngineTypes.h"
#include "engine/content/Content.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/scene/Runtime.h"
#include "platform/Log.h"

#include <memory>
#include <string>

namespace {

// Frames of a room with `effects` looping effects of about 50 live particles each.
void BM_ParticleEffectsFrame(benchmark::State& state) {
    vz::Log::SetConsole(false);
    vz::RegisterEngineTypes();
    auto content = std::make_unique<vz::Content>();
    content->AddScene("Room", R"({"objects": []})");
    content->AddTemplate("Flame", R"({"name": "Flame", "components": [{"type": "ParticleEffect",
        "loop": true, "duration": 1, "count": 50, "lifetime": 1, "speed": 0.5}]})");
    vz::Runtime rt(std::move(content));
    rt.LoadScene("Room");
    rt.ApplyPendingLoad();
    const vz::TemplateRef flame = rt.GetContent().FindTemplate("Flame");
    for (int i = 0; i < state.range(0); ++i)
        rt.Spawn(*flame.root.Get(), vz::Vec3(static_cast<float>(i), 0.f, 0.f), vz::kIdentity);
    rt.RunFrames(120);   // every effect at its steady particle count
    for (auto _ : state) rt.Frame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParticleEffectsFrame)->Arg(50)->Arg(500);

} // namespace
