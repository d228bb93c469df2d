#pragma once
// The fire, saw and shooting traps in small rooms: the fixture content folder
// tests/fixtures/traps (the shipped templates, controllers and catalogues, one room per kind
// whose trap hurts on P03 — the hunter's and the sting trap's on P02 … P04 — with the
// heroine starting on P00), and rooms made here of the same shipped templates with fields
// set for a case. The heroine is the shipped one.
#include "engine/TranscriptLines.h"
#include "engine/content/Content.h"
#include "engine/physics/Collider.h"
#include "game/traps/Projectile.h"
#include "game/traps/TrapController.h"
#include "support/RoomFixture.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace vz::test {

// The six rooms of the fixture, by kind.
struct KindRoom {
    const char* scene;
    const char* trap;                 // the trap object's name
    std::vector<std::string> hurts;   // the path points it hurts on
};
inline const std::vector<KindRoom>& KindRooms() {
    static const std::vector<KindRoom> rooms = {
        {"FireRoom", "Fire1", {"P03"}},     {"SawRoom", "Saw1", {"P03"}},
        {"ArrowRoom", "Arrow1", {"P03"}},   {"BallRoom", "Ball1", {"P03"}},
        {"HunterRoom", "Hunter1", {"P02", "P03", "P04"}}, {"StingRoom", "Sting1", {"P02", "P03", "P04"}},
    };
    return rooms;
}

class TrapKinds : public RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        content = Content::FromFolder(std::string(VZ_TEST_FIXTURES_DIR) + "/traps");
        content->AddScene("Boot", R"({"objects": [{"name": "Services", "components": [
            {"type": "InstantiateRequiredObjects", "_listForInstantiateObjectsInScene": ["PlayerControlManager", "PathManager", "CheckPointsManager"]},
            {"type": "PoolManager", "_pools": [{"Name": "Footstep", "Template": "Footstep", "Size": 4},
              {"Name": "TrapShoot", "Template": "TrapShoot", "Size": 6}, {"Name": "EnvironmentEffect", "Template": "EnvironmentEffect", "Size": 6}]},
            {"type": "ParticleManager", "_effects": ["PlayerHit", "PoisonCloud"]}, {"type": "SceneLoader"}]}]})");
    }

    // A straight room of `points` points along +z with `traps` (JSON objects); the heroine on P0.
    void EnterWith(const std::vector<std::string>& traps, int points = 8) {
        Room("Case", {.points = StraightPath(points), .extra = traps});
        Enter("Case");
    }
    // A shipped trap template placed at `at` turned by `yaw`, with `set` overrides (a JSON object).
    static std::string Placed(const std::string& templ, const std::string& name, Vec3 at, float yaw, const std::string& set = "{}") {
        return fmt::format(R"({{"template": "{}", "name": "{}", "position": [{}, {}, {}], "rotation": [0, {}, 0], "set": {}}})", templ, name,
                           at.x, at.y, at.z, yaw, set);
    }

    // She stands where she is put: no movement scheme (so no push-back after a hit).
    void Stand(Vec3 at) {
        Movement<MoveOnGrid>().SetEnabled(false);
        Movement<MoveOnTap>().SetEnabled(false);
        Movement<MoveOnCheckpoint>().SetEnabled(false);
        Her().SetPosition(at);
    }
    SceneObject& Object(const std::string& path) {
        SceneObject* o = runtime->FindByPath(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    template <class T> T& TrapOf(const std::string& name) { return *Object(name).GetComponent<T>(); }
    // Sounds played since the last call, as the transcript tells them.
    std::vector<std::string> Played() {
        std::vector<std::string> out = transcript.Played();
        transcript.Clear();
        return out;
    }
    // The live projectiles of kind T.
    template <class T> std::vector<T*> Live() {
        std::vector<T*> out;
        for (T* p : runtime->FindAll<T>())
            if (!p->Object().IsDestroyPending()) out.push_back(p);
        return out;
    }
    // Pooled effects handed out and still showing, by pool name.
    int Showing(const std::string& pool) {
        int n = 0;
        for (SceneObject* o : runtime->AllObjects())
            if (o && !o->IsDormant() && o->Name() == pool && o->ActiveInHierarchy() && o->Parent() && o->Parent()->Name() == pool) ++n;
        return n;
    }
    double Now() { return Time::SinceSceneLoad(); }

    TranscriptLines transcript;
};

} // namespace vz::test
