// Warnings told once: per call site in a run, per key (and per behaviour) in a scene.
#include "Probes.h"
#include "engine/scene/WarnOnce.h"
#include "support/RuntimeFixture.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

class WarnOnceTest : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        RegisterProbes();
        content->AddScene("A", R"({"objects": [{"name": "a", "components": [{"type": "Quiet"}]}, {"name": "b", "components": [{"type": "Quiet"}]}]})");
        content->AddScene("B", R"({"objects": []})");
        Start();
        LoadNow("A");
        log.Clear();
    }
    int Told(std::string_view text) const { return log.Count(text); }
    static void FromOneSite(int v) { WarnOnce("one site says {}", v); }
};

TEST_F(WarnOnceTest, ACallSiteIsToldOnceARunWhateverItSays) {
    for (int i = 0; i < 3; ++i) FromOneSite(i);
    WarnOnce("another site");
    WarnOnce("another site");   // a second call site, though the same words
    EXPECT_EQ(Told("one site says 0"), 1);
    EXPECT_EQ(Told("one site says"), 1);
    EXPECT_EQ(Told("another site"), 2);
    LoadNow("B");   // a scene load does not count for call sites
    FromOneSite(9);
    EXPECT_EQ(Told("one site says"), 1);
    runtime.reset();
    Start();   // a new run hears it again
    FromOneSite(4);
    EXPECT_EQ(Told("one site says 4"), 1);
}

TEST_F(WarnOnceTest, AKeyIsToldOnceASceneAndAgainAfterTheNextLoad) {
    for (int i = 0; i < 3; ++i) WarnOncePerScene("missing GameHUD", "no GameHUD ({})", i);
    WarnOncePerScene("missing SceneLoader", "no SceneLoader");
    EXPECT_EQ(Told("no GameHUD"), 1);
    EXPECT_EQ(Told("no GameHUD (0)"), 1);
    EXPECT_EQ(Told("no SceneLoader"), 1);
    LoadNow("A");   // the same scene loaded again is a new scene
    WarnOncePerScene("missing GameHUD", "no GameHUD ({})", 5);
    WarnOncePerScene("missing GameHUD", "no GameHUD ({})", 6);
    EXPECT_EQ(Told("no GameHUD"), 2);
    EXPECT_EQ(Told("no GameHUD (5)"), 1);
}

TEST_F(WarnOnceTest, EachBehaviourHasItsOwnKeys) {
    Behaviour& a = *runtime->FindByPath("a")->GetComponent<Quiet>();
    Behaviour& b = *runtime->FindByPath("b")->GetComponent<Quiet>();
    for (int i = 0; i < 2; ++i) {
        WarnOncePerScene(a, "speed", "{} has no speed", a.Name());
        WarnOncePerScene(b, "speed", "{} has no speed", b.Name());
        WarnOncePerScene(a, "image", "{} has no image", a.Name());
    }
    WarnOncePerScene("speed", "the plain key speed");   // not a behaviour's key
    EXPECT_EQ(Told("a has no speed"), 1);
    EXPECT_EQ(Told("b has no speed"), 1);
    EXPECT_EQ(Told("a has no image"), 1);
    EXPECT_EQ(Told("the plain key speed"), 1);
}

} // namespace
} // namespace vz::test
