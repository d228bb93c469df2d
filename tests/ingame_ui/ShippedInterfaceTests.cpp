// The shipped interface and room cameras fit together: one star per life of the heroine,
// tutorial entries for room 0's scenes with texts and reminders for both schemes, a last
// room that never stops for the tutorial in the shuffled replay, a room camera with the
// close-up on every room's first scene only, and effects that only the effect camera draws.
#include "engine/camera/Camera.h"
#include "engine/content/Content.h"
#include "engine/effects/ParticleEffect.h"
#include "game/GameTypes.h"
#include "game/core/ScenesInGames.h"
#include "game/ingame_ui/GameHUD.h"
#include "game/ingame_ui/TutorialScreen.h"
#include "game/ingame_ui/TutorialTextToExplainMove.h"
#include "game/player/CharacterParameters.h"
#include "game/player/camera/CameraFollow.h"
#include "game/player/camera/CameraStackControl.h"
#include "game/player/camera/Effect3D.h"
#include "support/RuntimeFixture.h"

#include <algorithm>

namespace vz::test {
namespace {

class ShippedInterface : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        RegisterGameTypes();
        content = Content::FromFolder(VZ_TEST_CONTENT_DIR);
        Start();
    }
    Content& C() { return runtime->GetContent(); }
    SceneObject* InScene(const std::string& scene, const std::string& root) {
        SceneObject* container = C().ScenePrototype(scene);
        if (!container) return nullptr;
        for (SceneObject* r : container->Children())
            if (r->Name() == root) return r;
        return nullptr;
    }
    const ScenesInGames& Rooms() { return *C().TemplateRoot("Sequencing")->GetComponent<ScenesInGames>(); }
};

TEST_F(ShippedInterface, TheDisplayHasOneStarPerLifeOfTheHeroine) {
    const GameHUD* hud = C().TemplateRoot("InGameCanvas")->FindPath("HUD")->GetComponent<GameHUD>();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->StarCount(), C().TemplateRoot("Vezer")->GetComponent<PlayerParameters>()->MaxHP());
}

TEST_F(ShippedInterface, RoomZeroTeachesWithTextsAndRemindersForBothSchemes) {
    SceneObject* canvas = C().TemplateRoot("InGameCanvas");
    const TutorialScreen* tutorial = canvas->FindPath("TutorialScreen")->GetComponent<TutorialScreen>();
    const TutorialTextToExplainMove* reminder = canvas->FindPath("ReminderPanel")->GetComponent<TutorialTextToExplainMove>();
    const auto& entries = tutorial->Entries();
    ASSERT_FALSE(entries.empty());   // the scene-load walk is what shows the display
    const auto& roomZero = Rooms().ScenesSingleGame().front();
    EXPECT_EQ(roomZero.ConfigurationPathType, Enumerations::ConfigurationPathType::PATH_0);
    ASSERT_FALSE(roomZero.SceneNames.empty());
    EXPECT_EQ(entries.front().SceneName(), roomZero.SceneNames.front());   // only there the camera calls the tutorial
    for (const auto& e : entries) {
        EXPECT_NE(std::find(roomZero.SceneNames.begin(), roomZero.SceneNames.end(), e.SceneName()), roomZero.SceneNames.end()) << e.SceneName();
        EXPECT_FALSE(e.DescriptionText().empty()) << e.SceneName();
        EXPECT_FALSE(e.DescriptionTextIfCheckpoint().empty()) << e.SceneName();
        EXPECT_EQ(e.ReappearanceInScene(), 1) << e.SceneName();
    }
    EXPECT_GE(reminder->TextWhenMoving().size(), entries.size());
    EXPECT_GE(reminder->TextWhenMovingCheckpoint().size(), entries.size());
}

TEST_F(ShippedInterface, TheLastRoomNeverStopsForTheTutorialInTheShuffledReplay) {
    // The tutorial reads the room at CurrentRoom, which stays on the last room during the replay.
    EXPECT_NE(Rooms().ScenesSingleGame().back().ConfigurationPathType, Enumerations::ConfigurationPathType::PATH_0);
}

TEST_F(ShippedInterface, EveryRoomSceneHasTheRoomCameraWithTheCloseUpOnTheRoomsFirstSceneOnly) {
    for (const auto& room : Rooms().ScenesSingleGame())
        for (std::size_t i = 0; i < room.SceneNames.size(); ++i) {
            SceneObject* camera = InScene(room.SceneNames[i], "RoomCamera");
            ASSERT_NE(camera, nullptr) << room.SceneNames[i];
            const CameraFollow* follow = camera->GetComponent<CameraFollow>();
            ASSERT_NE(follow, nullptr) << room.SceneNames[i];
            EXPECT_EQ(follow->CloseUpOnFirstScene(), i == 0) << room.SceneNames[i];
            EXPECT_NE(camera->GetComponent<CameraStackControl>(), nullptr) << room.SceneNames[i];
        }
}

TEST_F(ShippedInterface, InterfaceEffectsAreDrawnByTheEffectCameraAloneAndSwitchItOn) {
    const Camera* effectCamera = C().TemplateRoot("EffectCamera")->FindPath("UICamera")->GetComponent<Camera>();
    const Camera* roomCamera = C().TemplateRoot("RoomCamera")->GetComponent<Camera>();
    for (const char* name : {"StarsInGameRoomEffect", "ProgresBarLevelCompletedEffect", "ProgresBarChapterCompletedEffect"}) {
        SceneObject* effect = C().TemplateRoot(name);
        ASSERT_NE(effect, nullptr) << name;
        EXPECT_NE(effect->GetComponent<Effect3D>(), nullptr) << name;
        EXPECT_EQ(effect->GetComponent<ParticleEffect>()->EndAction(), ParticleEndAction::Destroy) << name;
        EXPECT_TRUE(effectCamera->SeesLayer(effect->Layer())) << name;
        EXPECT_FALSE(roomCamera->SeesLayer(effect->Layer())) << name;
    }
    EXPECT_TRUE(effectCamera->SeesLayer(C().TemplateRoot("EffectCamera")->FindPath("UIHeroine")->Layer()));
}

} // namespace
} // namespace vz::test
