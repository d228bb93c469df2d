#pragma once
// The shipped content with a boot scene of the room services, for tests that walk every
// shipped room: the room list, the required objects, pools and effects, the heroine.
#include "engine/content/Content.h"
#include "game/core/ScenesInGames.h"
#include "game/player/CoinManager.h"
#include "support/RoomFixture.h"

namespace vz::test {

class ShippedRooms : public RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        ScenesInGames::Instance = nullptr;
        content = Content::FromFolder(VZ_TEST_CONTENT_DIR);
        content->AddScene("RoomsBoot", R"({"objects": [{"template": "Sequencing"}, {"name": "Services", "components": [
            {"type": "InstantiateRequiredObjects", "_listForInstantiateObjectsInScene": ["PlayerControlManager", "PathManager", "CheckPointsManager", "CoinManager"]},
            {"type": "PoolManager", "_pools": [{"Name": "Footstep", "Template": "Footstep", "Size": 6}, {"Name": "PuffEffect", "Template": "PuffEffect", "Size": 6},
              {"Name": "TrapShoot", "Template": "TrapShoot", "Size": 8}, {"Name": "EnvironmentEffect", "Template": "EnvironmentEffect", "Size": 8}]},
            {"type": "ParticleManager", "_effects": ["PlayerHit", "OpenChestRelicEffect", "PoisonCloud"]}]}]})");
        Start();
        LoadNow("RoomsBoot");
        runtime->Frame();
    }
    void TearDown() override {
        ScenesInGames::Instance = nullptr;
        CoinManager::Instance = nullptr;
        RoomFixture::TearDown();
    }
    const std::vector<ScenesForSingleGame>& RoomList() { return ScenesInGames::Instance->ScenesSingleGame(); }
};

} // namespace vz::test
