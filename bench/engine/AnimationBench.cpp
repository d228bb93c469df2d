// One animation update of a room's worth of animators and more: each runs the heroine's
// kind of controller (a speed parameter, a run flag, an opening trigger, a footstep
// event) and has a behaviour listening to its root motion, as the movement schemes do.
#include <benchmark/benchmark.h>

#include "engine/EngineTypes.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/core/Register.h"
#include "engine/scene/Runtime.h"
#include "platform/Log.h"
#include "platform/Platform.h"

#include <memory>
#include <string>

namespace {

class Walker final : public vz::Behaviour {
    VZ_TYPE(Walker, vz::Behaviour)
public:
    static void Describe(vz::Schema<Walker>& s) { s.Method("OnAnimEventStep", &Walker::OnAnimEventStep); }
    void OnAnimEventStep() { ++steps; }
    int steps = 0;
    float offset = 0.f;

protected:
    void OnAfterAnimation(const vz::RootMotion& motion) override {
        const float length = glm::length(motion.deltaPosition);
        offset = motion.deltaTime > 0.f ? length / motion.deltaTime : 0.f;
    }
};

constexpr const char* kController = R"({"assets": [{"type": "AnimationController", "name": "Walker",
    "parameters": [{"name": "MovementSpeed", "kind": "float", "default": 1}, {"name": "Run", "kind": "bool"},
                   {"name": "Open", "kind": "trigger"}],
    "defaultState": "Idle",
    "states": [{"name": "Idle", "length": 1, "loop": true},
               {"name": "Run", "length": 0.8, "loop": true, "speedParameter": "MovementSpeed", "rootVelocity": [0, 0, 2.5]},
               {"name": "Open", "length": 1.2}],
    "transitions": [{"from": "Idle", "to": "Run", "conditions": [{"parameter": "Run", "test": "true"}]},
                    {"from": "Run", "to": "Idle", "conditions": [{"parameter": "Run", "test": "false"}]},
                    {"from": "any", "to": "Open", "conditions": [{"parameter": "Open"}]}],
    "events": [{"state": "Run", "time": 0.5, "method": "OnAnimEventStep"}]}]})";

void BM_AnimatorUpdate(benchmark::State& state) {
    vz::Log::SetConsole(false);
    vz::Platform::UseMemoryStandIns();
    vz::RegisterEngineTypes();
    vz::TypeRegistry::Instance().Add<Walker>();
    auto content = std::make_unique<vz::Content>();
    content->AddAssets("assets/walker.json", kController);
    content->AddTemplate("Walker", R"({"name": "Walker", "components": [{"type": "Animator", "controller": "Walker"}, {"type": "Walker"}]})");
    content->AddScene("Room", R"({"objects": []})");
    {
        vz::Runtime runtime(std::move(content));
        runtime.LoadScene("Room");
        runtime.ApplyPendingLoad();
        vz::SceneObject* prototype = runtime.GetContent().TemplateRoot("Walker");
        const auto count = static_cast<int>(state.range(0));
        for (int i = 0; i < count; ++i) {
            vz::SceneObject* o = runtime.Spawn(*prototype, vz::Vec3(static_cast<float>(i), 0.f, 0.f), vz::kIdentity);
            auto* animator = o->GetComponent<vz::Animator>();
            // Half of them walk, at speeds that spread their footsteps over the frames.
            animator->SetBool("Run", i % 2 == 0);
            animator->SetFloat("MovementSpeed", 0.5f + static_cast<float>(i % 7) * 0.1f);
        }
        runtime.RunFrames(2);   // transitions taken, every animator in its state
        auto* system = runtime.GetSystem<vz::AnimationSystem>();
        for (auto _ : state) system->OnAnimate();
        state.SetItemsProcessed(state.iterations() * count);
    }
    vz::Platform::Reset();
}
BENCHMARK(BM_AnimatorUpdate)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
