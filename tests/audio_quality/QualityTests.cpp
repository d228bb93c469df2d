// Graphics quality presets and the first start's benchmark.
#include "engine/graphics/Graphics.h"
#include "game/GameTypes.h"
#include "game/audio_quality/BenchmarkScene.h"
#include "game/audio_quality/VideoQualitySettings.h"
#include "game/core/PlayerData.h"
#include "game/core/SceneLoader.h"
#include "game/core/ScenesInGames.h"
#include "support/RuntimeFixture.h"

namespace vz::test {
namespace {

const char* kPresets = R"({"assets": [
    {"type": "QualityPresetData", "name": "Low", "_videoQuality": "LOW", "_targetFrameRate": 25, "_postProcessEnabled": false},
    {"type": "QualityPresetData", "name": "Medium", "_videoQuality": "MEDIUM", "_targetFrameRate": 50, "_postProcessEnabled": false},
    {"type": "QualityPresetData", "name": "High", "_videoQuality": "HIGH", "_targetFrameRate": 100, "_postProcessEnabled": true}]})";

class Quality : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        RegisterGameTypes();
        ResetInstances();
        content->AddAssets("assets/presets.json", kPresets);
        content->AddScene("Rooms0", R"({"objects": []})");
        content->AddScene("MenuScene", R"({"objects": []})");
        content->AddScene("Bench", std::string(R"({"objects": [{"name": "Managers", "components": [
            {"type": "VideoQualitySettings", "_qualityPreset": )") + presets + R"(},
            {"type": "ScenesInGames", "_scenesForSingleGame": [{"SceneNames": ["Rooms0"]}, {"SceneNames": ["Rooms0"]}],
             "_shuffledChapters": [{"Chapter": "JUNGLE"}]},
            {"type": "SceneLoader"}]},
            {"name": "PostFx", "id": "fx"},
            {"name": "Benchmark", "components": [{"type": "BenchmarkScene", "_postProcess": "fx", "_timeForChecking": 1}]}]})");
    }
    void TearDown() override {
        ResetInstances();
        RuntimeFixture::TearDown();
    }
    void ResetInstances() {
        VideoQualitySettings::Instance = nullptr;
        ScenesInGames::Instance = nullptr;
        SceneLoader::Instance = nullptr;
    }
    void Run(double fps, double seconds) {
        Start();
        runtime->SetFrameClock(std::make_unique<SimulatedFrameClock>(1.0 / fps));
        LoadNow("Bench");
        runtime->RunFor(seconds);
    }
    std::string presets = R"(["Low", "Medium", "High"])";
};

TEST_F(Quality, AFastDeviceGetsTheHighestPresetAfterOneWindow) {
    Run(120, 1.2);
    EXPECT_EQ(PlayerData::BenchmarkQualitySet(), 2);
    EXPECT_EQ(Graphics::TargetFrameRate(), 60);
    EXPECT_EQ(runtime->ActiveScene().name, "Rooms0");   // a new player goes straight into the first room
}

TEST_F(Quality, ASlowDeviceGetsTheLowestAfterTwoWindowsWithoutAThird) {
    Run(20, 1.5);   // high failed; medium is measured without post-processing
    ASSERT_NE(runtime->FindByPath("PostFx"), nullptr);
    EXPECT_FALSE(runtime->FindByPath("PostFx")->ActiveSelf());
    EXPECT_FALSE(Platform::Prefs().HasKey("BenchmarkQualitySet"));
    runtime->RunFor(0.8);   // medium fails too → low without a third window
    EXPECT_EQ(PlayerData::BenchmarkQualitySet(), 0);
    EXPECT_EQ(Graphics::TargetFrameRate(), 30);
    EXPECT_NEAR(Graphics::PhysicsStep(), 1.0 / 30.0, 1e-9);
}

TEST_F(Quality, AReturningPlayerGoesToTheMenu) {
    PlayerData::SetCurrentRoom(1);
    Run(60, 2.5);
    EXPECT_EQ(PlayerData::BenchmarkQualitySet(), 1);
    EXPECT_EQ(runtime->ActiveScene().name, "MenuScene");
}

TEST_F(Quality, ASinglePresetIsChosenWhenItFailsAndNoIndexGoesBelowZero) {
    presets = R"(["High"])";
    SetUp();
    Run(10, 1.2);
    EXPECT_EQ(PlayerData::BenchmarkQualitySet(), 0);
}

TEST_F(Quality, ResolutionsScaleTheStoredNativeSizeInSinglePrecision) {
    EXPECT_EQ(VideoQualitySettings::ScaledResolution(1080.f, 2340.f, 0.6f), Vec2(648, 1404));
    PlayerData::SetResolutionWidth(1080.f);
    PlayerData::SetResolutionHeight(2340.f);
    Run(120, 0.1);
    VideoQualitySettings& q = *VideoQualitySettings::Instance;
    q.SetGameQuality(0);
    runtime->Frame();   // a resolution change applies at the next frame
    EXPECT_EQ(Graphics::ScreenSize(), Vec2(648, 1404));
    q.SetGameQuality(7);   // not a preset: the highest
    EXPECT_EQ(PlayerData::BenchmarkQualitySet(), 2);
    EXPECT_TRUE(log.Contains("Graphics quality 7 is not a preset; using 2"));
    q.SetGameQuality(-1);
    EXPECT_EQ(PlayerData::BenchmarkQualitySet(), 0);
}

TEST_F(Quality, WithoutAStoredNativeSizeTheCurrentOneIsStoredFirst) {
    Run(120, 0.05);
    EXPECT_EQ(PlayerData::ResolutionWidth(), 1080.f);
    EXPECT_EQ(PlayerData::ResolutionHeight(), 1920.f);
}

TEST_F(Quality, AStoredPresetIsAppliedAtStart) {
    Platform::Prefs().SetInt("BenchmarkQualitySet", 0);
    Run(120, 0.05);
    EXPECT_EQ(VideoQualitySettings::Instance->QualityValue(), 0);
}

} // namespace
} // namespace vz::test
