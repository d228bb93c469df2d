#pragma once
// The stress rooms of the frame benchmarks, built of the game's own pieces: the loading
// scene's persistent services, a straight path of 40 points with three checkpoints, the
// heroine on it and the in-game interface over it, and whatever a benchmark fills the room
// with. Traps stand in rows of 20 across the path, two units apart.
#include "app/runner/RunOptions.h"
#include "engine/EngineTypes.h"
#include "engine/content/Content.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/AppStart.h"
#include "engine/scene/Runtime.h"
#include "game/GameTypes.h"
#include "game/core/InstantiateRequiredObjects.h"
#include "game/player/PlayerController.h"
#include "platform/Log.h"
#include "platform/Platform.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace vz::bench {

// The loading scene's persistent services, without the first start's flow and terms.
inline const char* kDenseBoot = R"({"objects": [
    {"template": "FadePanel"}, {"template": "EffectCamera"}, {"template": "Sequencing"},
    {"name": "RoomObjects", "components": [{"type": "InstantiateRequiredObjects",
      "_listForInstantiateObjectsInScene": ["RoomControl", "PathManager", "CheckPointsManager", "PlayerControlManager", "InGameCanvas"]}]},
    {"name": "Pools", "components": [{"type": "PoolManager", "_pools": [{"Name": "Footstep", "Template": "Footstep", "Size": 6},
      {"Name": "TrapShoot", "Template": "TrapShoot", "Size": 8}, {"Name": "EnvironmentEffect", "Template": "EnvironmentEffect", "Size": 8}]}]},
    {"name": "Particles", "components": [{"type": "ParticleManager", "_effects": ["PlayerHit", "PoisonCloud", "Puff"]}]},
    {"name": "Timers", "components": [{"type": "TimerManager"}]}
]})";

// Where trap `i` of a dense room stands: 20 to a row across the path, rows two units apart.
inline Vec3 DenseTrapPlace(int i) { return {static_cast<float>((i % 20 - 10) * 2 + 1), 0.f, static_cast<float>(i / 20 * 2 + 1)}; }

// A dense room's scene around `objects` (each a JSON object): camera, start, the path, the
// checkpoints, the exit and the ground.
inline std::string DenseRoomScene(const std::vector<std::string>& objects) {
    std::vector<std::string> o;
    o.push_back(R"({"template": "RoomCamera", "position": [0, 9, -7], "rotation": [48, 0, 0]})");
    o.push_back(R"({"template": "StartMarker"})");
    std::vector<std::string> path;
    for (int i = 0; i < 40; ++i) path.push_back(fmt::format(R"({{"template": "PathPointJungle", "name": "P{:02}", "position": [0, 0, {}]}})", i, i));
    o.push_back(fmt::format(R"({{"name": "Path", "children": [{}]}})", fmt::join(path, ",")));
    o.push_back(R"({"name": "Checkpoints", "children": [{"template": "Checkpoint", "name": "C1", "position": [0, 0, 10]},
        {"template": "Checkpoint", "name": "C2", "position": [0, 0, 20]}, {"template": "Checkpoint", "name": "C3", "position": [0, 0, 30]}]})");
    for (const std::string& object : objects) o.push_back(object);
    o.push_back(R"({"template": "Exit", "position": [0, 0, 40]})");
    o.push_back(R"({"name": "Ground", "components": [{"type": "MeshRenderer", "primitive": "Plane", "size": [44, 0, 34], "center": [0, -0.01, 15], "color": "#2f6b2f"}]})");
    return fmt::format(R"({{"objects": [{}]}})", fmt::join(o, ","));
}

// A running dense room: the shipped content with the boot and `room`, the room's objects
// spawned, `room` loaded and `warmUp` frames run.
class DenseRoomRun {
public:
    DenseRoomRun(const std::string& room, int warmUp) {
        Log::SetConsole(false);
        Platform::UseMemoryStandIns();
        RegisterEngineTypes();
        RegisterGameTypes();
        auto content = Content::FromFolder(ShippedContentDir());
        content->AddScene("DenseBoot", kDenseBoot);
        content->AddScene("DenseRoom", room);
        _rt = std::make_unique<Runtime>(std::move(content));
        AppStart::RunAll();
        _rt->LoadScene("DenseBoot");
        _rt->ApplyPendingLoad();
        _rt->Frame();
        if (auto* required = InstantiateRequiredObjects::Instance.Get()) required->InstantiateObjectsForScene();
        _rt->LoadScene("DenseRoom");
        _rt->ApplyPendingLoad();
        _up = _rt->ActiveScene().name == "DenseRoom" && PlayerController::Instance.Get();
        for (int i = 0; _up && i < warmUp; ++i) _rt->Frame();
    }
    ~DenseRoomRun() {
        _rt->Quit();
        _rt.reset();
        Platform::Reset();
    }
    DenseRoomRun(const DenseRoomRun&) = delete;
    DenseRoomRun& operator=(const DenseRoomRun&) = delete;

    bool Up() const { return _up; }
    Runtime& Rt() { return *_rt; }

private:
    std::unique_ptr<Runtime> _rt;
    bool _up = false;
};

} // namespace vz::bench
