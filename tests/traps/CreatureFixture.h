#pragma once
// Creature rooms: the creatures' fixture content (tests/fixtures/creatures — the shipped
// templates, sounds and controllers, and one room for each creature), a boot scene of the
// room services with the shipped heroine, and rooms made on the spot of a creature template
// with other settings. What the creatures play and where they go is looked at frame by frame.
#include "engine/TranscriptLines.h"
#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/physics/Collider.h"
#include "game/core/ScenesInGames.h"
#include "game/traps/TrapController.h"
#include "support/RoomFixture.h"
#include "traps/TrapFixture.h"

#include <fmt/format.h>

#include <set>
#include <string>
#include <vector>

namespace vz::test {

class CreatureFixture : public RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        ScenesInGames::Instance = nullptr;
        content = Content::FromFolder(std::string(VZ_TEST_FIXTURES_DIR) + "/creatures");
        bootScene = "CreaturesTestBoot";
        content->AddScene("CreaturesTestBoot", R"({"objects": [{"template": "Sequencing"}, {"name": "Services", "components": [
            {"type": "InstantiateRequiredObjects", "_listForInstantiateObjectsInScene": ["PlayerControlManager", "PathManager", "CheckPointsManager"]},
            {"type": "PoolManager", "_pools": [{"Name": "Footstep", "Template": "Footstep", "Size": 6}]},
            {"type": "ParticleManager", "_effects": ["PlayerHit", "Puff"]}]}]})");
    }
    void TearDown() override {
        ScenesInGames::Instance = nullptr;
        RoomFixture::TearDown();
    }

    // A room of 15 path points along +z, one unit apart, holding the scene entries `traps`;
    // the points at the z in `marked` lie on the trap-zone layer (under a marking).
    void AddRoom(const std::string& name, const std::vector<std::string>& traps, const std::set<int>& marked = {}) {
        std::vector<std::string> objects{R"({"template": "StartMarker"})"};
        std::vector<std::string> points;
        for (int i = 0; i < 15; ++i)
            points.push_back(fmt::format(R"({{"name": "P{:02}", "tag": "Path", "layer": {}, "position": [0, 0, {}]}})", i,
                                         marked.contains(i) ? 6 : 0, i));
        objects.push_back(fmt::format(R"({{"name": "Path", "children": [{}]}})", fmt::join(points, ",")));
        objects.push_back(fmt::format(R"({{"name": "Traps", "children": [{}]}})", fmt::join(traps, ",")));
        content->AddScene(name, fmt::format(R"({{"objects": [{}]}})", fmt::join(objects, ",\n")));
    }

    // Boots and loads `scene` (a fixture room or one added), as starting a room does; then
    // runs its first frame.
    void EnterScene(const std::string& scene) { Enter(scene); }

    SceneObject& Object(const std::string& path) {
        SceneObject* o = runtime->FindByPath(path, true);
        if (!o) ADD_FAILURE() << "no object " << path;
        return *o;
    }
    template <class T> T& Trap(const std::string& path) { return *Object(path).GetComponent<T>(); }
    Collider& ColliderOf(const std::string& path) { return *Object(path).GetComponent<Collider>(); }
    Vec3 At(const std::string& path) { return Object(path).Position(); }
    // The heroine stands at `z` on the path (or aside, for x not 0).
    void Stand(float z, float x = 0.f) { Her().SetPosition({x, 0.f, z}); }

    // Sounds played since the last call, as the transcript tells them.
    std::vector<std::string> Played() { return TakePlayed(transcript); }
    int Count(const std::string& objectName) {
        int n = 0;
        for (SceneObject* o : runtime->Roots(false)) n += o->Name() == objectName;
        return n;
    }

    TranscriptLines transcript;
};

} // namespace vz::test
