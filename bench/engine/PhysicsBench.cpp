// One physics step with a room's worth of moving colliders and then some: spheres and
// boxes (every other one a trigger) drifting in a cube dense enough that a few hundred
// pairs overlap at any time, entering and leaving as they go.
#include <benchmark/benchmark.h>

#include "engine/EngineTypes.h"
#include "engine/content/Content.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Runtime.h"
#include "platform/Log.h"
#include "platform/Platform.h"

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

void BM_PhysicsStep(benchmark::State& state) {
    vz::Log::SetConsole(false);
    vz::Platform::UseMemoryStandIns();
    vz::RegisterEngineTypes();
    const int count = static_cast<int>(state.range(0));
    // Side of the cube for about 300 overlapping pairs at 1 000 colliders of size 1.
    const float side = 18.f * std::cbrt(count / 1000.f);
    {
        vz::Runtime runtime;
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> place(0.f, side), drift(-2.f, 2.f), turn(0.f, 360.f);
        struct Mover {
            vz::SceneObject* object;
            vz::Vec3 velocity;
        };
        std::vector<Mover> movers;
        for (int i = 0; i < count; ++i) {
            vz::SceneObject* o = runtime.CreateObject("Thing");
            o->SetPosition({place(rng), place(rng), place(rng)});
            o->SetEulerAngles({turn(rng), turn(rng), turn(rng)});
            vz::Collider* c = nullptr;
            if (i % 2) c = o->AddComponent<vz::SphereCollider>();
            else c = o->AddComponent<vz::BoxCollider>();
            c->SetIsTrigger(i % 4 < 2);
            movers.push_back({o, {drift(rng), drift(rng), drift(rng)}});
        }
        vz::PhysicsSystem& physics = *runtime.GetSystem<vz::PhysicsSystem>();
        const float dt = 0.02f;
        std::size_t contacts = 0, steps = 0;
        for (auto _ : state) {
            for (Mover& m : movers) {
                vz::Vec3 p = m.object->Position() + m.velocity * dt;
                for (int k = 0; k < 3; ++k)
                    if (p[k] < 0.f || p[k] > side) m.velocity[k] = -m.velocity[k];   // bounce off the cube's walls
                m.object->SetPosition(p);
            }
            physics.OnFixedStep(dt);
            contacts += physics.World3D().ContactCount();
            ++steps;
        }
        state.counters["contacts"] = static_cast<double>(contacts) / static_cast<double>(steps ? steps : 1);
    }
    vz::Platform::Reset();
}
BENCHMARK(BM_PhysicsStep)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

// A scene of `count` trigger spheres on a square grid, each overlapping its four neighbours.
std::string ContactScene(int count) {
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    std::string list;
    for (int i = 0; i < count; ++i) {
        if (i) list += ",";
        list += R"({"name": "C", "position": [)" + std::to_string(i % side) + ", 0, " + std::to_string(i / side) +
                R"(], "components": [{"type": "SphereCollider", "isTrigger": true, "radius": 0.6}]})";
    }
    return R"({"objects": [)" + list + "]}";
}

// Loading a scene again over one whose colliders are all in contact: the old scene's
// colliders leave their contacts and the new ones join the world. The step that puts the
// new ones in contact (for the next round) is not timed.
void BM_SceneUnloadInContact(benchmark::State& state) {
    vz::Log::SetConsole(false);
    vz::Platform::UseMemoryStandIns();
    vz::RegisterEngineTypes();
    const int count = static_cast<int>(state.range(0));
    {
        auto content = std::make_unique<vz::Content>();
        content->AddScene("Contact", ContactScene(count));
        vz::Runtime runtime(std::move(content));
        vz::PhysicsSystem& physics = *runtime.GetSystem<vz::PhysicsSystem>();
        runtime.LoadScene("Contact");
        runtime.ApplyPendingLoad();   // builds the cached tree
        physics.OnFixedStep(0.02);
        std::size_t contacts = physics.World3D().ContactCount();
        for (auto _ : state) {
            runtime.LoadScene("Contact");
            runtime.ApplyPendingLoad();
            state.PauseTiming();
            physics.OnFixedStep(0.02);
            state.ResumeTiming();
        }
        state.counters["contacts"] = static_cast<double>(contacts);
        state.counters["per_object"] =
            benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    }
    vz::Platform::Reset();
}
BENCHMARK(BM_SceneUnloadInContact)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
