// UI costs per frame: the movement code asks "is the pointer over the UI" every frame and
// the UI lays out at every frame start, over menus of a few hundred to a thousand elements.
#include <benchmark/benchmark.h>

#include "engine/EngineTypes.h"
#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "platform/Log.h"
#include "platform/Platform.h"

#include <memory>
#include <string>

namespace {

using namespace vz;

// `count` buttons in screens of 50, each screen a canvas group; all but the last screen
// hidden the way the menu hides them (alpha 0, no input).
std::unique_ptr<Runtime> Menu(int count) {
    Platform::UseMemoryStandIns();
    Log::SetConsole(false);
    RegisterEngineTypes();
    auto rt = std::make_unique<Runtime>();
    SceneObject* canvas = rt->CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    const int screens = (count + 49) / 50;
    for (int s = 0; s < screens; ++s) {
        SceneObject* screen = rt->CreateObject("Screen" + std::to_string(s), canvas);
        auto* area = screen->AddComponent<RectTransform>();
        area->SetAnchors({0, 0}, {1, 1});
        area->SetSizeDelta({0, 0});
        auto* group = screen->AddComponent<CanvasGroup>();
        if (s + 1 < screens) {
            group->SetAlpha(0.f);
            group->SetBlocksRaycasts(false);
            group->SetInteractable(false);
        }
        for (int i = 0; i < 50 && s * 50 + i < count; ++i) {
            SceneObject* b = rt->CreateObject("Button" + std::to_string(i), screen);
            auto* r = b->AddComponent<RectTransform>();
            r->SetSizeDelta({180, 90});
            r->SetAnchoredPosition({-400.f + 200.f * static_cast<float>(i % 5), -850.f + 180.f * static_cast<float>(i / 5)});
            b->AddComponent<Image>();
            b->AddComponent<Button>();
        }
    }
    rt->Frame();
    return rt;
}

void BM_UiPointerOverUi(benchmark::State& state) {
    auto rt = Menu(static_cast<int>(state.range(0)));
    rt->GetInput().TouchDown(0, {545.f, 700.f});
    rt->Frame();
    for (auto _ : state) benchmark::DoNotOptimize(UiSystem::IsPointerOverUi());
    rt.reset();
    Platform::Reset();
}
BENCHMARK(BM_UiPointerOverUi)->Arg(200)->Arg(1000);

// A frame start after a layout change: every rectangle is computed and placed again.
void BM_UiLayout(benchmark::State& state) {
    auto rt = Menu(static_cast<int>(state.range(0)));
    auto* ui = rt->GetSystem<UiSystem>();
    for (auto _ : state) {
        RectTransform::LayoutChanged();
        ui->EnsureLayout();
    }
    rt.reset();
    Platform::Reset();
}
BENCHMARK(BM_UiLayout)->Arg(200)->Arg(1000);

} // namespace
