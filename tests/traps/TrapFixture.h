#pragma once
// Trap rooms: spear and spike traps placed beside the heroine's path, with the controllers
// of their shake animations, and a look at what they play and switch frame by frame.
#include "engine/TranscriptLines.h"
#include "engine/physics/Collider.h"
#include "game/traps/TrapSpear.h"
#include "game/traps/TrapSpike.h"
#include "support/RoomFixture.h"

#include <fmt/format.h>

#include <string>

namespace vz::test {

// The sounds `transcript` has seen played, in order; it is emptied.
inline std::vector<std::string> TakePlayed(TranscriptLines& transcript) {
    std::vector<std::string> out;
    for (const auto& r : transcript.Of("audio"))
        if (r.rfind("{\"play\":", 0) == 0) out.push_back(r.substr(9, r.size() - 11));
    transcript.Clear();
    return out;
}

inline std::string TrapControllers() {
    return R"({"assets": [
      {"type": "AnimationController", "name": "TestSpear",
       "parameters": [{"name": "ShakeDown", "kind": "bool"}, {"name": "ShakeUp", "kind": "bool"}],
       "states": [{"name": "Still", "loop": true}]},
      {"type": "AnimationController", "name": "TestSpike",
       "parameters": [{"name": "StartShake", "kind": "bool"}], "states": [{"name": "Still", "loop": true}]}]})";
}

// A spike trap at `at`; `fields` are more TrapSpike fields (each starting with a comma).
inline std::string SpikeJson(const std::string& name, Vec3 at, const std::string& fields = "") {
    return fmt::format(R"({{"name": "{0}", "id": "{0}", "tag": "Trap", "layer": 10, "position": [{1}, {2}, {3}], "components": [
        {{"type": "TrapSpike", "_collider": "{0}:BoxCollider", "_spikes": "{0}/Spikes", "_spikeAnimator": "{0}/Spikes:Animator",
          "_stayDuration": 0.5, "_showSpeed": 1, "_speedUpPos": 5, "_speedDownPos": 5, "_rotateSpikeSpeed": 90,
          "_spikesDownPos": [0, -0.5, 0], "_spikesMiddlePos": [0, -0.3, 0], "_spikesUpPos": [0, 0, 0]{4}}},
        {{"type": "BoxCollider", "isTrigger": true, "size": [1, 1, 1], "center": [0, 0.5, 0]}}],
      "children": [{{"name": "Spikes", "components": [{{"type": "Animator", "controller": "TestSpike"}}]}}]}})",
                       name, at.x, at.y, at.z, fields);
}

// A spear trap at `at` whose sets thrust from local z 0 to 1.
inline std::string SpearJson(const std::string& name, Vec3 at, const std::string& fields = "") {
    return fmt::format(R"({{"name": "{0}", "id": "{0}", "tag": "Trap", "layer": 10, "position": [{1}, {2}, {3}], "components": [
        {{"type": "TrapSpear", "_collider": "{0}:BoxCollider", "_spearDown": "{0}/Down", "_spearUp": "{0}/Up",
          "_spearDownAnimator": "{0}/Down:Animator", "_spearUpAnimator": "{0}/Up:Animator", "_spearEndPos": [0, 0, 1],
          "_moveSpeed": 5, "_stayDuration": 0.5, "_prepareTime": 0.3, "_delayForUpSpear": 0.2{4}}},
        {{"type": "BoxCollider", "isTrigger": true, "size": [1, 1.5, 1], "center": [0, 0.75, 0]}}],
      "children": [{{"name": "Down", "position": [0, 0.3, 0], "components": [{{"type": "Animator", "controller": "TestSpear"}}]}},
                   {{"name": "Up", "position": [0, 1.2, 0], "components": [{{"type": "Animator", "controller": "TestSpear"}}]}}]}})",
                       name, at.x, at.y, at.z, fields);
}

class TrapFixture : public RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        content->AddAssets("assets/traps.json", TrapControllers());
    }
    // A room of six points along +z holding `extra` objects; the heroine on point 0.
    void EnterTrapRoom(const std::vector<std::string>& extra) {
        Heroine();
        Room("Room", {.points = StraightPath(6), .extra = extra});
        Enter("Room");
    }
    SceneObject& Object(const std::string& path) { return *runtime->FindByPath(path); }
    Collider& ColliderOf(const std::string& trap) { return *Object(trap).GetComponent<Collider>(); }
    bool Shaking(const std::string& path, const char* parameter) { return Object(path).GetComponent<Animator>()->GetBool(parameter); }
    // Sounds played since the last call, as the transcript tells them.
    std::vector<std::string> Played() { return TakePlayed(transcript); }
    // Frames run since the heroine's room loaded.
    int FramesSinceLoad() { return static_cast<int>(Time::SinceSceneLoad() / kFrame + 0.5); }

    TranscriptLines transcript;
};

} // namespace vz::test
