// Graphics quality presets and the first start's benchmark.
#include "engine/graphics/Graphics.h"
#include "engine/graphics/GraphicsSystem.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "game/GameTypes.h"
#include "game/audio_quality/BenchmarkScene.h"
#include "game/audio_quality/SmoothNormalsGeneric.h"
#include "game/audio_quality/VideoQualitySettings.h"
#include "game/core/PlayerData.h"
#include "game/core/SceneLoader.h"
#include "game/core/ScenesInGames.h"
#include "support/RuntimeFixture.h"

namespace vz::test {
namespace {

// Runs a benchmark scene on a simulated clock with a fixed frame rate and checks which preset is
// stored and which scene comes next. Measuring begins with the last preset and steps down after
// each window that is too slow; a preset is known by its place in this list, so 0 is the lowest.
// Other tests call VideoQualitySettings directly, after a run too short for the benchmark to
// decide. Stored player values must be written before Run, as they are read when the scene starts.
// The last tests check vertex normals without a scene.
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
        // The preset list is pasted into the scene text here, so the scene keeps the list as it
        // was when SetUp ran. Both chapters name Rooms0, which makes a room list of 2, and one
        // measuring window lasts 1 s.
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
    // These statics outlive the runtime; one left set would point at a component of an earlier
    // test.
    void ResetInstances() {
        VideoQualitySettings::Instance = nullptr;
        ScenesInGames::Instance = nullptr;
        SceneLoader::Instance = nullptr;
    }
    // The clock is replaced after Start, which creates the runtime, and before the scene loads, so
    // the benchmark's first frame already has the wanted length. At 20 fps each frame is 0.05 s.
    void Run(double fps, double seconds) {
        Start();
        runtime->SetFrameClock(std::make_unique<SimulatedFrameClock>(1.0 / fps));
        LoadNow("Bench");
        runtime->RunFor(seconds);
    }
    std::string presets = R"(["Low", "Medium", "High"])";
};

TEST_F(Quality, AFastDeviceGetsTheHighestPresetAfterOneWindow) {
    // 120 fps reaches the 100 that High asks for, and 1.2 s holds one full window but not two.
    Run(120, 1.2);
    EXPECT_EQ(PlayerData::BenchmarkQualitySet(), 2);
    // The preset's 100 is what the benchmark has to measure; the frame rate then asked of the
    // engine is another value, 60 for High and 30 for Low.
    EXPECT_EQ(Graphics::TargetFrameRate(), 60);
    EXPECT_EQ(runtime->ActiveScene().name, "Rooms0");   // a new player goes straight into the first room
}

TEST_F(Quality, ASlowDeviceGetsTheLowestAfterTwoWindowsWithoutAThird) {
    Run(20, 1.5);   // high failed; medium is measured without post-processing
    ASSERT_NE(runtime->FindByPath("PostFx"), nullptr);
    EXPECT_FALSE(runtime->FindByPath("PostFx")->ActiveSelf());
    // At 1.5 s the second window is half done. Nothing is stored until the choice is final.
    EXPECT_FALSE(Platform::Prefs().HasKey("BenchmarkQualitySet"));
    // This makes 2.3 s in all, past the second window and short of a third.
    runtime->RunFor(0.8);   // medium fails too → low without a third window
    EXPECT_EQ(PlayerData::BenchmarkQualitySet(), 0);
    EXPECT_EQ(Graphics::TargetFrameRate(), 30);
    EXPECT_NEAR(Graphics::PhysicsStep(), 1.0 / 30.0, 1e-9);
}

TEST_F(Quality, AReturningPlayerGoesToTheMenu) {
    PlayerData::SetCurrentRoom(1);
    // 60 fps misses High's 100 but reaches Medium's 50, so index 1 is chosen after the second
    // window.
    Run(60, 2.5);
    EXPECT_EQ(PlayerData::BenchmarkQualitySet(), 1);
    EXPECT_EQ(runtime->ActiveScene().name, "MenuScene");
}

TEST_F(Quality, ADamagedStoredRoomStillLeadsANewPlayerIntoARoomThatExists) {
    PlayerData::SetCurrentRoom(-3);   // "new" (not above 0), and outside the room list
    Run(120, 1.2);
    EXPECT_EQ(runtime->ActiveScene().name, "Rooms0");
    EXPECT_TRUE(log.Contains("Stored room index -3 is outside the room list of 2 rooms; using 0"));
}

TEST_F(Quality, ASinglePresetIsChosenWhenItFailsAndNoIndexGoesBelowZero) {
    presets = R"(["High"])";
    // The fixture has already written the scene with three presets; a second SetUp writes it again
    // with the new list.
    SetUp();
    Run(10, 1.2);
    // 10 fps misses the 100 of the only preset, and one step down from index 0 would be -1.
    EXPECT_EQ(PlayerData::BenchmarkQualitySet(), 0);
}

TEST_F(Quality, ResolutionsScaleTheStoredNativeSizeInSinglePrecision) {
    // 1080 × 0.6 is 648 and 2340 × 0.6 is 1404. 0.6f is slightly more than 0.6, and only rounding
    // the product to a float gives these exact values.
    EXPECT_EQ(VideoQualitySettings::ScaledResolution(1080.f, 2340.f, 0.6f), Vec2(648, 1404));
    PlayerData::SetResolutionWidth(1080.f);
    PlayerData::SetResolutionHeight(2340.f);
    // 0.1 s is far from a full window, so the quality changes below come from the test and not
    // from the benchmark.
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
    // Six frames: enough for the components to start, too few for the benchmark to choose.
    Run(120, 0.05);
    EXPECT_EQ(PlayerData::ResolutionWidth(), 1080.f);
    EXPECT_EQ(PlayerData::ResolutionHeight(), 1920.f);
}

TEST_F(Quality, AStoredPresetIsAppliedAtStart) {
    Platform::Prefs().SetInt("BenchmarkQualitySet", 0);
    Run(120, 0.05);
    EXPECT_EQ(VideoQualitySettings::Instance->QualityValue(), 0);
}

TEST_F(Quality, FramesWithoutTimeDoNotCountAsAnEndlessFrameRate) {
    // A slow device whose first frames carry no game time (the scene starts paused): an
    // empty frame would be an infinite sample and win the top preset on its own.
    Start();
    runtime->SetFrameClock(std::make_unique<SimulatedFrameClock>(1.0 / 20.0));
    // Set before the scene loads, so that its very first frames have a game time of zero.
    Time::SetScale(0.f);
    LoadNow("Bench");
    runtime->RunFor(0.3);
    Time::SetScale(1.f);
    // Long enough for two windows at 20 fps, so the result must be the same as for a slow device
    // that never paused.
    runtime->RunFor(2.5);
    EXPECT_EQ(PlayerData::BenchmarkQualitySet(), 0);
}

TEST_F(Quality, WithoutPresetsNothingChangesAndTheErrorIsSaid) {
    presets = "[]";
    SetUp();
    Run(120, 1.5);
    EXPECT_TRUE(log.Contains("The benchmark has no quality presets to measure"));
    // Too high an index normally falls back to the last preset, but an empty list has none, so the
    // call is refused with a message.
    VideoQualitySettings::Instance->SetGameQuality(1);
    EXPECT_TRUE(log.Contains("There are no graphics quality presets; the quality stays as it is"));
    EXPECT_EQ(VideoQualitySettings::Instance->QualityValue(), 0);
}

TEST_F(Quality, AStoredPresetPastTheListIsBroughtInAtStart) {
    // The list ends at index 2. The 9 is lowered to that, and the lowered value is also written
    // back to the preferences.
    Platform::Prefs().SetInt("BenchmarkQualitySet", 9);
    Run(120, 0.05);
    EXPECT_EQ(VideoQualitySettings::Instance->QualityValue(), 2);
    EXPECT_EQ(PlayerData::BenchmarkQualitySet(), 2);
}

TEST_F(Quality, TheNativeSizeIsStoredAsFloatsAndEachPresetHasItsFactor) {
    PlayerData::SetResolutionWidth(1080.f);
    PlayerData::SetResolutionHeight(2340.f);
    Run(120, 0.05);
    EXPECT_EQ(Platform::Prefs().GetFloat("ResolutionWidth"), 1080.f);   // read back as the float it was stored as
    struct Case {
        int preset;
        Vec2 size;
    };
    // The factors are 0.6, 0.8 and 1, so Medium gives 1080 × 0.8 = 864. Going upwards shows that
    // each size is taken from the stored native one: 0.8 of the 648 left by Low would be about
    // 518.
    for (const Case c : {Case{0, {648, 1404}}, Case{1, {864, 1872}}, Case{2, {1080, 2340}}}) {
        VideoQualitySettings::Instance->SetGameQuality(c.preset);
        runtime->Frame();
        EXPECT_EQ(Graphics::ScreenSize(), c.size) << c.preset;
    }
    // The stored native size stays what it was: the reduced screen never replaces it.
    EXPECT_EQ(PlayerData::ResolutionWidth(), 1080.f);
}

TEST_F(Quality, KeySSavesAScreenshotAtTwiceTheScreenSizeInTheDataFolder) {
    content->AddScene("Shots", R"({"objects": [{"name": "Shots", "components": [{"type": "TakeScreenshot"}]}]})");
    Start();
    LoadNow("Shots");
    runtime->Frame();
    // The component has had a frame to start; the key goes down before the next one, which is the
    // frame that sees the press.
    runtime->GetInput().KeyDown(Key::S);
    runtime->Frame();
    const std::string path = Platform::Files().Path() + "/Screenshot_0.png";
    EXPECT_TRUE(log.Contains(path));
    ASSERT_NE(runtime->GetSystem<GraphicsSystem>(), nullptr);
}

TEST(SmoothNormals, AVertexSharedByFacesGetsTheirAverageAndSplitCornersAgree) {
    // Two faces of a roof meeting at a ridge; the ridge's corners are written twice (as a
    // flat-shaded model has them), so only positions tell that they are one corner.
    SmoothableMesh mesh;
    mesh.vertices = {{0, 0, 0}, {0, 0, 1}, {1, 1, 0}, {1, 1, 1}, {1, 1, 0}, {1, 1, 1}, {2, 0, 0}, {2, 0, 1}};
    // The first two triangles form the left slope and the last two the right. They share no index:
    // 2 and 4 are the same point, and so are 3 and 5.
    mesh.triangles = {0, 1, 2, 2, 1, 3, 4, 5, 7, 4, 7, 6};
    SmoothNormalsGeneric::RecalculateNormals(mesh);
    ASSERT_EQ(mesh.normals.size(), mesh.vertices.size());
    // Along the ridge the two slopes average to straight up.
    for (int i : {2, 3, 4, 5}) {
        // The left faces point along (-1, 1, 0) and the right ones along (1, 1, 0), so x cancels
        // in the sum.
        EXPECT_NEAR(mesh.normals[i].x, 0.f, 1e-5f) << i;
        // The sign of y depends on the winding convention, so only its size is checked.
        EXPECT_NEAR(std::abs(mesh.normals[i].y), 1.f, 1e-5f) << i;
    }
    // Compared exactly: even a small difference between the two copies of a corner would show as a
    // seam in the shading.
    EXPECT_EQ(mesh.normals[2], mesh.normals[4]);
    // At the eaves each keeps its own slope, of unit length.
    EXPECT_NEAR(glm::length(mesh.normals[0]), 1.f, 1e-5f);
    // A 45 degree slope has a unit normal with x and y both of size √0.5, about 0.707.
    EXPECT_NEAR(std::abs(mesh.normals[0].x), std::sqrt(0.5f), 1e-5f);
    EXPECT_EQ(mesh.normals[0].x, -mesh.normals[6].x);
}

TEST(SmoothNormals, BrokenTrianglesAreLeftOutAndLooseVerticesStayZero) {
    // A plain TEST has no fixture log, so the capture must exist before the call that writes the
    // message.
    LogCapture log;
    SmoothableMesh mesh;
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 5, 5}};
    // Index 9 is past the four vertices, so the second triangle is dropped while the first still
    // counts. No triangle uses vertex 3.
    mesh.triangles = {0, 1, 2, 0, 1, 9};
    SmoothNormalsGeneric::RecalculateNormals(mesh);
    EXPECT_NEAR(std::abs(mesh.normals[0].z), 1.f, 1e-6f);
    // A vertex without faces has a zero sum; dividing that by its length would give NaN.
    EXPECT_EQ(mesh.normals[3], Vec3(0.f));
    EXPECT_TRUE(log.Contains("A mesh names vertices it does not have"));
}

} // namespace
} // namespace vz::test
