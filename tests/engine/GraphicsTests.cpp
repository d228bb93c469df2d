// Graphics settings (frame rate, physics step, resolution, rendering configuration, fog,
// screenshots), post-processing objects and renderer bounds.
#include "Probes.h"
#include "TranscriptLines.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/GraphicsSystem.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/PostProcessVolume.h"
#include "engine/graphics/RenderingConfiguration.h"
#include "engine/input/Input.h"
#include "support/RuntimeFixture.h"

#include <gmock/gmock.h>

#include <cmath>

namespace vz::test {
namespace {

using ::testing::ElementsAre;

// Notes the screen size each frame, as the UI would see it.
class ScreenWatcher final : public Behaviour {
    VZ_TYPE(ScreenWatcher, Behaviour)
public:
    // One entry per frame in which the behaviour runs, oldest first; public so that a test can
    // compare the whole history.
    std::vector<Vec2> seen;
protected:
    void OnFrame() override { seen.push_back(Input::ScreenSize()); }
};

// Takes the place of a real display and writes each call as a line of text, so a test can check
// what was asked for, in which order and how often.
class RecordingDisplay final : public IDisplay {
public:
    // A reference to the test's own list, because the display itself is handed over to the system
    // as a unique_ptr and the test still has to read the calls.
    std::vector<std::string>& calls;
    explicit RecordingDisplay(std::vector<std::string>& c) : calls(c) {}
    Vec2 ApplyResolution(int w, int h, bool fullscreen) override {
        calls.push_back(fmt::format("resolution {}x{} {}", w, h, fullscreen ? "full" : "window"));
        // Reports exactly the requested size as the result, so tests can expect the numbers they
        // asked for.
        return {static_cast<float>(w), static_cast<float>(h)};
    }
    void SaveScreenshot(const std::string& path, int scale) override { calls.push_back(fmt::format("screenshot {} x{}", path, scale)); }
};

class GraphicsSettings : public RuntimeFixture {
protected:
    // Types and scenes are registered here, before the tests call Start, so a test can load "A" or
    // "B" by name without further preparation.
    void SetUp() override {
        RuntimeFixture::SetUp();
        RegisterProbes();
        TypeRegistry::Instance().Add<ScreenWatcher>();
        content->AddScene("A", R"({"objects": [{"name": "Watcher", "components": [{"type": "ScreenWatcher"}]}]})");
        content->AddScene("B", R"({"objects": []})");
    }
    // The result of GetSystem is dereferenced unchecked, so a GraphicsSystem has to be present;
    // the tests call this after Start.
    GraphicsSystem& System() { return *runtime->GetSystem<GraphicsSystem>(); }
};

TEST_F(GraphicsSettings, FrameRateAndPhysicsStepDriveTheRuntimeAndChangesAreRecorded) {
    Start();
    TranscriptLines transcript;
    Graphics::SetTargetFrameRate(30);
    Graphics::SetPhysicsStep(1.0 / 30.0);
    Graphics::SetTargetFrameRate(30);   // unchanged: not recorded again
    EXPECT_EQ(runtime->GetTime().targetFrameRate, 30);
    EXPECT_EQ(Time::TargetFrameRate(), 30);
    EXPECT_DOUBLE_EQ(runtime->GetTime().fixedStep, 1.0 / 30.0);
    runtime->Frame();   // the simulated clock paces frames by the target frame rate
    EXPECT_DOUBLE_EQ(runtime->GetTime().realDelta, 1.0 / 30.0);
    // Three calls leave two records. The step keeps double precision on its way to the transcript:
    // a float would print different digits after 0.0333333.
    EXPECT_THAT(transcript.Of("graphics"), ElementsAre(R"({"target_frame_rate":30})", R"({"physics_step":0.03333333333333333})"));
}

TEST_F(GraphicsSettings, BadSettingsAreRefusedAndTheOldOnesKept) {
    Start();
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    struct Case { const char* name; void (*apply)(); };
    const Case cases[] = {
        {"zero step", [] { Graphics::SetPhysicsStep(0.0); }},
        {"negative step", [] { Graphics::SetPhysicsStep(-0.02); }},
        {"nan step", [] { Graphics::SetPhysicsStep(std::nan("")); }},
        {"zero width", [] { Graphics::SetResolution(0, 1404, true); }},
        {"negative height", [] { Graphics::SetResolution(648, -1, true); }},
        {"empty screen", [] { Graphics::SetScreenSize({0.f, 0.f}); }},
    };
    // All cases share one runtime. Checking both the step and the screen size after each case also
    // shows that no refused value is left over for the next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        c.apply();
        // A resolution request takes effect only at the start of a frame, so a bad one that had
        // been queued would go unnoticed without running one here.
        runtime->Frame();
        // Exactly one warning: the refusal is reported, and running the frame does not report it
        // again.
        EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), 1);
        EXPECT_DOUBLE_EQ(Graphics::PhysicsStep(), 0.02);
        EXPECT_EQ(Graphics::ScreenSize(), Vec2(1080.f, 1920.f));
    }
}

TEST_F(GraphicsSettings, AResolutionChangeAppliesAtTheStartOfTheNextFrame) {
    Start();
    LoadNow("A");
    auto* watcher = runtime->FindByPath("Watcher")->GetComponent<ScreenWatcher>();
    std::vector<std::string> display;
    System().SetDisplay(std::make_unique<RecordingDisplay>(display));
    TranscriptLines transcript;
    runtime->Frame();
    Graphics::SetResolution(648, 1404, true);
    EXPECT_EQ(Graphics::ScreenSize(), Vec2(1080.f, 1920.f));   // not yet
    EXPECT_TRUE(System().PendingResolution().has_value());
    runtime->Frame();
    // The first size comes from the frame before the request, the second from the frame after it.
    // The watcher's OnFrame already sees the new size, so the change is applied ahead of the
    // every-frame hooks.
    EXPECT_THAT(watcher->seen, ElementsAre(Vec2(1080.f, 1920.f), Vec2(648.f, 1404.f)));
    EXPECT_THAT(display, ElementsAre("resolution 648x1404 full"));
    EXPECT_TRUE(Graphics::Fullscreen());
    EXPECT_FALSE(System().PendingResolution().has_value());
    EXPECT_THAT(transcript.Of("graphics"), ElementsAre(R"({"resolution":[648,1404],"fullscreen":true})"));
}

TEST_F(GraphicsSettings, TheRenderingConfigurationIsChosenByAKnownName) {
    // The catalog's keys are the names that will be accepted. It is added before Start, and its
    // presence is what makes "Ultra" an unknown name below.
    content->AddCatalog("render_configurations", R"({"entries": {"High": {"antiAliasing": 4}, "Low": {"renderScale": 0.75, "shadows": false}}})");
    Start();
    TranscriptLines transcript;
    EXPECT_TRUE(Graphics::SetRenderingConfiguration("Low"));
    EXPECT_FALSE(Graphics::SetRenderingConfiguration("Ultra"));
    EXPECT_EQ(Graphics::ActiveRenderingConfiguration(), "Low");
    EXPECT_TRUE(log.Contains("There is no rendering configuration \"Ultra\"; keeping \"Low\""));
    // The refused name leaves no record, only the log message.
    EXPECT_THAT(transcript.Of("graphics"), ElementsAre(R"({"rendering_configuration":"Low"})"));
    const auto* low = runtime->GetContent().GetCatalog<RenderingConfiguration>()->Get("Low");
    ASSERT_NE(low, nullptr);
    EXPECT_FLOAT_EQ(low->renderScale, 0.75f);
    EXPECT_FALSE(low->shadows);
}

TEST_F(GraphicsSettings, WithoutAListOfConfigurationsAnyNameIsTaken) {
    Start();
    // No catalog was added in this test, so there is nothing to check the name against and it is
    // accepted without a warning.
    EXPECT_TRUE(Graphics::SetRenderingConfiguration("Medium"));
    EXPECT_EQ(Graphics::ActiveRenderingConfiguration(), "Medium");
    EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), 0);
}

TEST_F(GraphicsSettings, FogSwitchedOffForAResultScreenIsOnAgainInTheNextScene) {
    Start();
    LoadNow("A");
    TranscriptLines transcript;
    EXPECT_TRUE(Graphics::Fog());
    Graphics::SetFog(false);
    EXPECT_FALSE(Graphics::Fog());
    // Scene B says nothing about fog; loading it is enough to switch fog back on, and that change
    // is recorded like an explicit one.
    LoadNow("B");
    EXPECT_TRUE(Graphics::Fog());
    EXPECT_THAT(transcript.Of("graphics"), ElementsAre(R"({"fog":false})", R"({"fog":true})"));
}

TEST_F(GraphicsSettings, AScreenshotIsRecordedAndHandedToTheDisplayNextFrame) {
    Start();
    std::vector<std::string> display;
    System().SetDisplay(std::make_unique<RecordingDisplay>(display));
    TranscriptLines transcript;
    Graphics::RequestScreenshot("/data/Screenshot_0.png", 2);
    Graphics::RequestScreenshot("/data/small.png", 0);   // scale below 1: 1
    Graphics::RequestScreenshot("", 2);                  // no path: nothing
    // Requests wait for the next frame, so the display has not been called yet.
    EXPECT_TRUE(display.empty());
    runtime->Frame();
    EXPECT_THAT(display, ElementsAre("screenshot /data/Screenshot_0.png x2", "screenshot /data/small.png x1"));
    // Only the path is recorded, not the scale. The request with an empty path is dropped before
    // it reaches either the transcript or the display.
    EXPECT_THAT(transcript.Of("graphics"),
                ElementsAre(R"({"screenshot":"/data/Screenshot_0.png"})", R"({"screenshot":"/data/small.png"})"));
    EXPECT_TRUE(log.Contains("A screenshot scale of 0 is not allowed"));
    EXPECT_TRUE(log.Contains("A screenshot needs a file path"));
}

// The three objects differ in one respect each: one is fully on, one has its component disabled,
// and one has its object inactive. Either switch alone is enough to exclude a volume.
TEST_F(GraphicsSettings, OnlyActiveEnabledPostProcessObjectsCount) {
    content->AddScene("Post", R"({"objects": [
        {"name": "On", "components": [{"type": "PostProcessVolume", "profile": "Bloom"}]},
        {"name": "Disabled", "components": [{"type": "PostProcessVolume", "enabled": false, "profile": "Grading"}]},
        {"name": "Inactive", "active": false, "components": [{"type": "PostProcessVolume", "profile": "Vignette"}]}]})");
    Start();
    LoadNow("Post");
    auto active = Graphics::ActivePostProcessVolumes();
    // Stops the test on a wrong count, since the next line reads the first element.
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(active[0]->Profile(), "Bloom");
    runtime->FindByPath("On")->SetActive(false);   // what a lower quality preset does
    // No frame is run in between: deactivating the object counts at once.
    EXPECT_TRUE(Graphics::ActivePostProcessVolumes().empty());
}

// Checks the axis-aligned world box of a renderer. Sizes are full lengths while extents are half
// lengths, so a size of 1, 2, 3 at scale 2 gives extents of 1, 2, 3.
TEST_F(GraphicsSettings, RendererBoundsFollowShapeAndPose) {
    Start();
    struct Case {
        const char* name;
        MeshPrimitive primitive;
        Vec3 size, center, position, euler, scale;
        Vec3 wantCenter, wantExtents;
    };
    // A quarter turn about y swaps x and z: half sizes 0.5, 1, 1.5 become 1.5, 1, 0.5, and a
    // centre at z = 2 moves to x = 2. A plane ignores its y size (4 gives 0) and a quad its z size
    // (9 gives 0). The mirrored capsule has an x scale of -1, yet its extent must stay positive at
    // 0.5.
    const Case cases[] = {
        {"box moved and scaled", MeshPrimitive::Box, {1, 2, 3}, {0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {2, 2, 2}, {1, 0, 0}, {1, 2, 3}},
        {"box turned a quarter", MeshPrimitive::Box, {1, 2, 3}, {0, 0, 0}, {0, 0, 0}, {0, 90, 0}, {1, 1, 1}, {0, 0, 0}, {1.5f, 1, 0.5f}},
        {"offset centre turns too", MeshPrimitive::Sphere, {1, 1, 1}, {0, 0, 2}, {0, 0, 0}, {0, 90, 0}, {1, 1, 1}, {2, 0, 0}, {0.5f, 0.5f, 0.5f}},
        {"plane is flat", MeshPrimitive::Plane, {10, 4, 10}, {0, 0, 0}, {0, 1, 0}, {0, 0, 0}, {1, 1, 1}, {0, 1, 0}, {5, 0, 5}},
        {"quad stands", MeshPrimitive::Quad, {2, 3, 9}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {1, 1.5f, 0}},
        {"capsule mirrored", MeshPrimitive::Capsule, {1, 2, 1}, {0, 1, 0}, {0, 0, 0}, {0, 0, 0}, {-1, 1, 1}, {0, 1, 0}, {0.5f, 1, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each case, so no pose or shape carries over from the one before.
        SceneObject* o = runtime->CreateObject("Shape");
        auto* r = o->AddComponent<MeshRenderer>();
        r->SetPrimitive(c.primitive);
        r->SetSize(c.size);
        r->SetCenter(c.center);
        o->SetPosition(c.position);
        o->SetEulerAngles(c.euler);
        o->SetLocalScale(c.scale);
        const Bounds b = r->WorldBounds();
        for (int i = 0; i < 3; ++i) {
            // Compared with a tolerance because a 90 degree rotation in floating point leaves tiny
            // remainders where the table has zeros.
            EXPECT_NEAR(b.center[i], c.wantCenter[i], 1e-5f) << "axis " << i;
            EXPECT_NEAR(b.extents[i], c.wantExtents[i], 1e-5f) << "axis " << i;
        }
    }
}

TEST_F(GraphicsSettings, RendererFieldsComeFromData) {
    content->AddScene("R", R"({"objects": [{"name": "Crate", "components": [{"type": "MeshRenderer",
        "primitive": "Cylinder", "size": [1, 2, 1], "color": "#ff000080", "outlineColor": "#000000"}]},
        {"name": "Plain", "components": [{"type": "MeshRenderer"}]}]})");
    Start();
    LoadNow("R");
    // A field that failed to parse ends the test here, before the lookups below are dereferenced.
    ASSERT_TRUE(runtime->GetContent().LoadErrors().empty());
    auto* crate = runtime->FindByPath("Crate")->GetComponent<MeshRenderer>();
    EXPECT_EQ(crate->Primitive(), MeshPrimitive::Cylinder);
    EXPECT_EQ(crate->Size(), Vec3(1, 2, 1));
    EXPECT_FLOAT_EQ(crate->GetColor().r, 1.f);
    // The last two hex digits of the colour are its alpha: 80 is 128 out of 255, or about 0.502.
    EXPECT_NEAR(crate->GetColor().a, 128.f / 255.f, 1e-6f);
    // The outline colour is black, yet it counts as an outline: giving the field is what matters.
    // "Plain" leaves it out and has none.
    EXPECT_TRUE(crate->HasOutline());
    EXPECT_FALSE(runtime->FindByPath("Plain")->GetComponent<MeshRenderer>()->HasOutline());
}

} // namespace
} // namespace vz::test
