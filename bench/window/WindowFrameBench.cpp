// What a window frame costs to draw at the default 540 × 960: a room-sized scene of a few
// hundred shapes on a long floor with particles, a line and a HUD, drawn by the world
// view and the rasteriser into a software renderer, the UI over it. The window has
// 16.7 ms a frame at 60 fps.
#include <benchmark/benchmark.h>

#include "app/window/DepthRaster.h"
#include "app/window/FrameRenderer.h"
#include "app/window/WorldView.h"
#include "engine/camera/Camera.h"
#include "app/window/SdlLibraries.h"
#include "engine/EngineTypes.h"
#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "platform/Log.h"
#include "platform/Platform.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace vz;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// `count` shapes in rows along a path 40 units long, under a camera looking down it.
std::string Room(int count) {
    static const char* primitives[] = {"Box", "Sphere", "Cylinder", "Capsule", "Box"};
    static const char* colors[] = {"#8a8f96", "#d93a32", "#f2c230", "#2f7fd8", "#5c6b3a"};
    std::vector<std::string> objects;
    objects.push_back(R"({"name": "Cam", "tag": "MainCamera", "position": [0, 9, -10], "rotation": [35, 0, 0],
                          "components": [{"type": "Camera", "clearColor": "#87b5e0"}]})");
    objects.push_back(R"({"name": "Floor", "position": [0, 0, 15], "components": [{"type": "MeshRenderer", "primitive": "Plane",
                          "size": [12, 0, 40], "color": "#4f9a4a"}]})");
    for (int i = 0; i < count; ++i) {
        const float x = static_cast<float>(i % 8) * 1.4f - 4.9f, z = static_cast<float>(i / 8) * 0.9f - 2.f;
        objects.push_back(fmt::format(R"({{"name": "S{}", "position": [{}, 0.4, {}], "components": [{{"type": "MeshRenderer",
            "primitive": "{}", "size": [0.7, 0.8, 0.7], "color": "{}"{}}}]}})",
                                      i, x, z, primitives[i % 5], colors[i % 5], i % 7 == 0 ? R"(, "outlineColor": "#101010")" : ""));
    }
    objects.push_back(R"({"name": "Sparks", "position": [0, 2, 4], "components": [{"type": "ParticleEffect", "loop": true,
                          "count": 60, "lifetime": 1, "speed": 1.5, "size": 0.12, "color": "#fff176"}]})");
    objects.push_back(R"({"name": "Laser", "components": [{"type": "LineRenderer", "worldSpace": true,
                          "points": [[-5, 0.3, 6], [5, 0.3, 6]], "width": 0.08, "color": "#ff1744"}]})");
    objects.push_back(R"({"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}], "children": [
        {"name": "Bar", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
            "sizeDelta": [0, 160]}, {"type": "Image", "color": "#00000080"}], "children": [
          {"name": "Coins", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-60, 0]},
            {"type": "Text", "text": "Coins 1234", "fontSize": 64, "color": "#ffd700", "alignment": "MiddleLeft"}]}]},
        {"name": "Pause", "components": [{"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "sizeDelta": [160, 160],
            "anchoredPosition": [-120, 120]}, {"type": "Image", "color": "#ffffffc0"}, {"type": "Button"}]}]})");
    return fmt::format(R"({{"objects": [{}]}})", fmt::join(objects, ","));
}

// A runtime holding the room, a few frames in (particles out, layout done).
struct RoomRun {
    explicit RoomRun(int shapes) {
        Platform::UseMemoryStandIns();
        Log::SetConsole(false);
        RegisterEngineTypes();
        auto content = std::make_unique<Content>();
        content->AddScene("Room", Room(shapes));
        runtime = std::make_unique<Runtime>(std::move(content));
        runtime->GetInput().SetScreenSize({kWidth, kHeight});
        runtime->LoadScene("Room");
        runtime->ApplyPendingLoad();
        runtime->RunFrames(30);
    }
    ~RoomRun() {
        runtime.reset();
        Platform::Reset();
    }
    std::unique_ptr<Runtime> runtime;
};

// The whole frame as the window draws it.
void DrawRoom(benchmark::State& state) {
    RoomRun room(static_cast<int>(state.range(0)));
    SdlLibraries sdl(0);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        FrameRenderer frame(renderer, "");
        for (auto _ : state) {
            frame.Draw(*room.runtime, {kWidth, kHeight});
            SDL_RenderFlush(renderer);
        }
        state.counters["triangles"] = static_cast<double>(frame.TriangleCount());
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(DrawRoom)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();

// Its parts: gathering the camera's triangles, and filling them (with the threads there are).
void CollectRoom(benchmark::State& state) {
    RoomRun room(static_cast<int>(state.range(0)));
    WorldView view;
    for (auto _ : state) view.Collect(*room.runtime, *Camera::Main(), {kWidth, kHeight}, true);
    state.counters["triangles"] = static_cast<double>(view.TriangleCount());
}
BENCHMARK(CollectRoom)->Arg(300)->Unit(benchmark::kMillisecond);

void RasterRoom(benchmark::State& state) {
    RoomRun room(300);
    WorldView view;
    view.Collect(*room.runtime, *Camera::Main(), {kWidth, kHeight}, true);
    DepthRaster raster(static_cast<int>(state.range(0)));
    raster.Resize(kWidth, kHeight);
    for (auto _ : state) raster.Render(DepthRaster::Start::ClearAll, {135, 181, 224, 255}, view.Opaque(), view.SeeThrough());
}
BENCHMARK(RasterRoom)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
