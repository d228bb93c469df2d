// The runtime's hot paths against the plain code they stand in for.
#include "engine/content/Content.h"
#include "engine/core/Event.h"
#include "engine/core/Register.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Runtime.h"
#include "platform/Log.h"
#include "platform/Platform.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

namespace vz {

// Outside the anonymous namespace on purpose: a class the compiler can see every override
// of gets its virtual call turned into a plain increment, which is not what a game pays.
class Spinner : public Behaviour {
    VZ_TYPE(Spinner, Behaviour)
public:
    // Read after the timing loops, so the increments have a result that must be kept.
    long long ticks = 0;
    void OnFrame() override { ++ticks; }
};

namespace {

// Has no frame hook. Its one field gives the template and scene benchmarks a component to create
// and a value to read from JSON.
class Still final : public Behaviour {
    VZ_TYPE(Still, Behaviour)
public:
    int value = 0;
    static void Describe(Schema<Still>& s) { s.Field("value", &Still::value); }
};

// Must run before a template or scene naming Still is built. Console logging is turned off so that
// printing does not enter the timings.
void RegisterBenchTypes() {
    TypeRegistry::Instance().Add<Spinner>();
    TypeRegistry::Instance().Add<Still>();
    Log::SetConsole(false);
    Platform::UseMemoryStandIns();
}

// The pointers put in out belong to objects of the returned runtime, so use them only while it
// lives.
std::unique_ptr<Runtime> SpinnerWorld(int count, std::vector<Spinner*>& out) {
    RegisterBenchTypes();
    auto rt = std::make_unique<Runtime>();
    for (int i = 0; i < count; ++i) {
        SceneObject* o = rt->CreateObject("S" + std::to_string(i));
        out.push_back(o->AddComponent<Spinner>());
    }
    rt->Frame();   // before-first-frame hooks run; everyone joins the frame list
    return rt;
}

// Times RunFrameHooks rather than a whole Frame, to compare with BM_PlainVirtualLoop, which calls
// the same hook on the same kind of world.
void BM_UpdateDispatch(benchmark::State& state) {
    std::vector<Spinner*> spinners;
    auto rt = SpinnerWorld(static_cast<int>(state.range(0)), spinners);
    for (auto _ : state) rt->RunFrameHooks();
    benchmark::DoNotOptimize(spinners[0]->ticks);
    // One item is one hook call, so rates can be compared across object counts.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UpdateDispatch)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000);

// The baseline: the same virtual calls made straight from a vector of pointers.
void BM_PlainVirtualLoop(benchmark::State& state) {
    std::vector<Spinner*> spinners;
    auto rt = SpinnerWorld(static_cast<int>(state.range(0)), spinners);
    for (auto _ : state)
        for (Spinner* s : spinners) s->OnFrame();
    benchmark::DoNotOptimize(spinners[0]->ticks);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainVirtualLoop)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000);

struct Counter {
    long long sum = 0;
    void On(int v) { sum += v; }
};

void BM_EventRaise(benchmark::State& state) {
    Event<int> e;
    // Sized once and never grown, because the event holds the addresses of the elements.
    std::vector<Counter> counters(static_cast<std::size_t>(state.range(0)));
    for (auto& c : counters) e.Add<&Counter::On>(&c);
    int v = 0;
    // The argument changes on each pass so that the handlers' work cannot be folded into a
    // constant. The time reported is for one raise reaching all the listeners.
    for (auto _ : state) e.Raise(++v);
    benchmark::DoNotOptimize(counters[0].sum);
}
BENCHMARK(BM_EventRaise)->Arg(8);

// The baseline for BM_EventRaise: the same counters and changing argument, called through
// std::function.
void BM_StdFunctionLoop(benchmark::State& state) {
    std::vector<Counter> counters(static_cast<std::size_t>(state.range(0)));
    std::vector<std::function<void(int)>> handlers;
    for (auto& c : counters) handlers.emplace_back([&c](int x) { c.On(x); });
    int v = 0;
    for (auto _ : state) {
        ++v;
        for (auto& h : handlers) h(v);
    }
    benchmark::DoNotOptimize(counters[0].sum);
}
BENCHMARK(BM_StdFunctionLoop)->Arg(8);

// A root and nine children make the ten objects. The root leaves out value, so only the children
// have a field to read.
std::string TenObjectTemplate() {
    std::string children;
    for (int i = 0; i < 9; ++i) {
        if (i) children += ",";
        children += R"({"name": "Part)" + std::to_string(i) + R"(", "position": [1, 0, 0], "components": [{"type": "Still", "value": 3}]})";
    }
    return R"({"name": "Trap", "components": [{"type": "Still"}], "children": [)" + children + "]}";
}

void BM_SpawnDestroy(benchmark::State& state) {
    RegisterBenchTypes();
    auto content = std::make_unique<Content>();
    content->AddTemplate("Trap", TenObjectTemplate());
    Runtime rt(std::move(content));
    // Looked up once outside the loop, so finding the template by name is not timed.
    TemplateRef t = rt.GetContent().FindTemplate("Trap");
    for (auto _ : state) {
        SceneObject* o = Objects::Spawn(t, Vec3(1, 2, 3), kIdentity);
        rt.Destroy(o);
        // A whole frame of the runtime is part of each measured pass, along with the spawn and the
        // destroy.
        rt.Frame();
    }
}
BENCHMARK(BM_SpawnDestroy);

// Each object differs by its index: the third is named O2, stands at (2, 0, 2) and has the value
// 2.
std::string SceneOf(int objects) {
    std::string list;
    for (int i = 0; i < objects; ++i) {
        if (i) list += ",";
        list += R"({"name": "O)" + std::to_string(i) + R"(", "tag": "Path", "layer": 6, "position": [)" + std::to_string(i) +
                R"(, 0, 2], "rotation": [0, 90, 0], "components": [{"type": "Still", "value": )" + std::to_string(i) + "}]}";
    }
    return R"({"objects": [)" + list + "]}";
}

void BM_SceneLoad(benchmark::State& state) {
    RegisterBenchTypes();
    auto content = std::make_unique<Content>();
    content->AddScene("Big", SceneOf(500));
    Runtime rt(std::move(content));
    rt.LoadScene("Big");
    rt.ApplyPendingLoad();   // the first load builds the scene's cached tree
    for (auto _ : state) {
        rt.LoadScene("Big");
        rt.ApplyPendingLoad();
    }
    state.SetLabel("500 objects, cached tree");
}
BENCHMARK(BM_SceneLoad)->Unit(benchmark::kMicrosecond);

void BM_SceneBuildFromText(benchmark::State& state) {
    RegisterBenchTypes();
    const int count = static_cast<int>(state.range(0));
    // The text is made once, outside the timing. Creating the content and the runtime, and tearing
    // them down, is inside it, unlike in BM_SceneLoad, which keeps both.
    std::string text = SceneOf(count);
    for (auto _ : state) {
        auto content = std::make_unique<Content>();
        content->AddScene("Big", text);
        Runtime rt(std::move(content));
        rt.LoadScene("Big");
        rt.ApplyPendingLoad();
    }
    state.SetLabel("parsed from JSON text each time");
    // The rate flag multiplies the count by the iterations and divides by the elapsed time;
    // inverting that gives seconds per object. A pass of 1 ms for 500 objects shows as 2 µs, so a
    // cost that grows faster than the scene stands out between the sizes below.
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SceneBuildFromText)->Arg(100)->Arg(500)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vz
