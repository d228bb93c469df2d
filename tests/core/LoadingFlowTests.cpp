// The loading flow's three roads: first start, new player, returning player.
#include "engine/audio/Audio.h"
#include "game/GameTypes.h"
#include "game/audio_quality/MusicAndSoundControl.h"
#include "game/core/PlayerData.h"
#include "game/core/SceneLoader.h"
#include "game/core/ScenesInGames.h"
#include "game/menu/TermsOfServicePopup.h"
#include "game/shared/CustomScreen.h"
#include "support/RuntimeFixture.h"

namespace vz::test {
namespace {

// Runs the loading scene on a simulated clock and checks which scene the stored preferences lead
// to. The fixture builds a small content in memory: the loading scene with its managers and terms
// popup, and empty scenes to arrive in. Each test stores its preferences before loading the scene,
// then advances time and reads the active scene's name. The managers are reached through static
// Instance pointers, which are cleared before and after each test.
class LoadingFlow : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        // The scenes name their components by type, so the types must be registered before a scene
        // is built.
        RegisterGameTypes();
        Reset();
        content->AddCatalog("audio", R"({"entries": {"GameMusic": {"category": "Music", "loop": true},
            "MenuMusic": {"category": "Music", "loop": true}}})");
        content->AddScene("Loading", R"({"objects": [
            {"name": "LoadingFlow", "components": [{"type": "SetLoadingFlow"}]},
            {"name": "Sequencing", "components": [
                {"type": "ScenesInGames", "_scenesForSingleGame": [{"SceneNames": ["Room0A", "Room0B"]}, {"SceneNames": ["Room1A"]}],
                 "_shuffledChapters": [{"Chapter": "JUNGLE"}]},
                {"type": "SceneLoader"}]},
            {"name": "Sound", "components": [{"type": "MusicAndSoundControl"}]},
            {"name": "Terms", "components": [{"type": "CanvasGroup", "alpha": 0}, {"type": "CustomScreen", "_screenType": "POPUP"},
                                            {"type": "TermsOfServicePopup"}]}]})");
        for (const char* s : {"Room0A", "Room0B", "Room1A", "MenuScene", "BenchmarkScene"}) content->AddScene(s, R"({"objects": []})");
        Start();
        // At 0.05 s a frame, 0.9 s takes 18 frames and 0.15 s takes 3, whatever the speed of the
        // machine.
        runtime->SetFrameClock(std::make_unique<SimulatedFrameClock>(0.05));
    }
    void TearDown() override {
        Reset();
        RuntimeFixture::TearDown();
    }
    // Static pointers outlive a test, so without this the next one could meet the managers of the
    // run before.
    void Reset() {
        ScenesInGames::Instance = nullptr;
        SceneLoader::Instance = nullptr;
        MusicAndSoundControl::Instance = nullptr;
        TermsOfServicePopup::Instance = nullptr;
    }
    bool TermsShown() { return runtime->FindByPath("Terms")->GetComponent<CustomScreen>()->IsShown(); }
};

TEST_F(LoadingFlow, AFirstStartShowsTheTermsAfterOneSecondAndWaitsForThem) {
    LoadNow("Loading");
    runtime->Frame();   // the flow begins before its first frame
    EXPECT_EQ(PlayerData::InstallVersion(), Platform::AppVersion());
    runtime->RunFor(0.9);
    EXPECT_FALSE(TermsShown());
    runtime->RunFor(0.1);
    EXPECT_TRUE(TermsShown());
    // Far longer than the three seconds after which the other two roads load their scene.
    runtime->RunFor(10);
    EXPECT_EQ(runtime->ActiveScene().name, "Loading");   // nothing loads until they are accepted
    TermsOfServicePopup::Instance->OnAcceptButtonClick();
    runtime->Frame();
    EXPECT_EQ(runtime->ActiveScene().name, "BenchmarkScene");
    EXPECT_EQ(Audio::GlobalVolume(), 0.f);
}

TEST_F(LoadingFlow, ANewPlayerGoesIntoTheFirstRoomAfterThreeSeconds) {
    // With this key stored the flow skips the terms and the benchmark. The returning player's test
    // stores 0, so that value counts as set too.
    Platform::Prefs().SetInt("BenchmarkQualitySet", 2);
    Platform::Prefs().SetString("InstallVersion", "0.9.0");
    LoadNow("Loading");
    // 2.9 s falls just short of the three seconds, and the 0.15 s below brings it to 3.05.
    runtime->RunFor(2.9);
    EXPECT_EQ(PlayerData::InstallVersion(), "0.9.0");   // the first installed version stays
    EXPECT_EQ(runtime->ActiveScene().name, "Loading");
    runtime->RunFor(0.15);
    EXPECT_EQ(runtime->ActiveScene().name, "Room0A");
    // The count starts at one: 1 means the room's first scene is loaded.
    EXPECT_EQ(SceneLoader::Instance->CurrentScene(), 1);
    EXPECT_TRUE(Audio::IsPlaying("GameMusic"));
    // The popup belonged to the loading scene and is gone with it.
    EXPECT_FALSE(TermsOfServicePopup::Instance);
}

TEST_F(LoadingFlow, AReturningPlayerGoesToTheMenu) {
    Platform::Prefs().SetInt("BenchmarkQualitySet", 0);
    // This stored room is what sends the player to the menu; without one, the test above goes
    // straight into room 0.
    PlayerData::SetCurrentRoom(1);
    LoadNow("Loading");
    runtime->RunFor(3.1);
    EXPECT_EQ(runtime->ActiveScene().name, "MenuScene");
    EXPECT_TRUE(Audio::IsPlaying("MenuMusic"));
}

} // namespace
} // namespace vz::test
