// Hook order of spawning and scene loading, persistence, handles and activation.
#include "Probes.h"
#include "support/RuntimeFixture.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using ::testing::ElementsAre;

class Lifecycle : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        RegisterProbes();
    }
};

// The hooks a scene load runs, in order: created and enabled per object as it is created
// (parents before children), then the scene-loaded notification, then before-first-frame
// hooks, then the first frame.
TEST_F(Lifecycle, SceneLoadRunsCreatedEnabledThenLoadedThenFirstFrame) {
    content->AddScene("A", R"({"objects": [
        {"name": "P", "components": [{"type": "Probe"}], "children": [
            {"name": "C", "components": [{"type": "Probe"}]}]},
        {"name": "Q", "components": [{"type": "Probe"}]}]})");
    Runtime& rt = Start();
    struct Listener {
        void OnLoaded(const SceneInfo& s, SceneLoadMode) { Journal::Add("loaded " + s.name); }
    } listener;
    rt.SceneLoaded.Add<&Listener::OnLoaded>(&listener);
    LoadNow("A");
    rt.Frame();
    rt.SceneLoaded.Remove<&Listener::OnLoaded>(&listener);
    EXPECT_THAT(Journal::Entries(),
                ElementsAre("P.OnCreated", "P.OnEnabled", "C.OnCreated", "C.OnEnabled", "Q.OnCreated", "Q.OnEnabled", "loaded A",
                            "P.OnBeforeFirstFrame", "C.OnBeforeFirstFrame", "Q.OnBeforeFirstFrame", "P.OnFrame", "C.OnFrame",
                            "Q.OnFrame", "P.OnAfterFrame", "C.OnAfterFrame", "Q.OnAfterFrame"));
}

// An object spawned in the same call as a load request still gets its before-first-frame
// hook before the old scene is torn down, so it can make itself persistent there.
TEST_F(Lifecycle, PendingFirstFrameHooksRunBeforeTheLoadTearsDown) {
    content->AddScene("A", R"({"objects": [{"name": "Old", "components": [{"type": "Probe"}]}]})");
    content->AddScene("B", R"({"objects": [{"name": "New", "components": [{"type": "Probe"}]}]})");
    content->AddTemplate("Keeper", R"({"name": "Keeper", "components": [{"type": "Probe", "persistentOnFirstFrame": true}]})");
    Runtime& rt = Start();
    LoadNow("A");
    rt.Frame();
    Journal::Clear();
    SceneObject* keeper = Objects::Spawn(rt.GetContent().FindTemplate("Keeper"));
    ASSERT_NE(keeper, nullptr);
    rt.LoadScene("B");
    rt.ApplyPendingLoad();
    EXPECT_THAT(Journal::Entries(), ElementsAre("Keeper.OnCreated", "Keeper.OnEnabled", "Keeper.OnBeforeFirstFrame", "Old.OnDisabled",
                                                "Old.OnDestroyed", "New.OnCreated", "New.OnEnabled"));
    EXPECT_TRUE(ObjectRef(keeper));
    EXPECT_EQ(rt.ActiveScene().name, "B");
}

TEST_F(Lifecycle, SpawnRunsCreatedAndEnabledInsideTheCallAndFirstFrameBeforeOnFrame) {
    content->AddScene("A", R"({"objects": []})");
    content->AddTemplate("T", R"({"name": "T", "components": [{"type": "Probe"}], "children": [{"name": "Kid", "components": [{"type": "Probe"}]}]})");
    Runtime& rt = Start();
    LoadNow("A");
    Objects::Spawn(rt.GetContent().FindTemplate("T"), Vec3(1, 2, 3), kIdentity);
    EXPECT_THAT(Journal::Entries(), ElementsAre("T.OnCreated", "T.OnEnabled", "Kid.OnCreated", "Kid.OnEnabled"));
    rt.Frame();
    EXPECT_THAT(Journal::With("T."), ElementsAre("T.OnCreated", "T.OnEnabled", "T.OnBeforeFirstFrame", "T.OnFrame", "T.OnAfterFrame"));
}

TEST_F(Lifecycle, PersistentObjectsSurviveLoadsAndOthersGo) {
    content->AddScene("A", R"({"objects": [
        {"name": "Keep", "components": [{"type": "Probe", "persistentOnCreate": true}], "children": [{"name": "KeepChild"}]},
        {"name": "Drop", "components": [{"type": "Probe"}]}]})");
    content->AddScene("B", R"({"objects": [{"name": "Fresh"}]})");
    Runtime& rt = Start();
    LoadNow("A");
    ObjectRef keep(rt.FindByPath("Keep")), drop(rt.FindByPath("Drop"));
    ASSERT_TRUE(keep && drop);
    LoadNow("B");
    EXPECT_TRUE(keep);
    EXPECT_NE(rt.FindByPath("Keep/KeepChild"), nullptr);
    EXPECT_FALSE(drop);
    LoadNow("A");   // loading A again brings a second Keep; the first stays
    EXPECT_TRUE(keep);
    int keeps = 0;
    for (SceneObject* r : rt.Roots()) keeps += r->Name() == "Keep";
    EXPECT_EQ(keeps, 2);
    EXPECT_EQ(rt.FindByPath("Fresh"), nullptr);
}

TEST_F(Lifecycle, HandlesReadEmptyAfterDestroyAndASingletonIsReclaimed) {
    content->AddScene("A", R"({"objects": [{"name": "M1", "components": [{"type": "Manager"}]}]})");
    content->AddScene("B", R"({"objects": [{"name": "M2", "components": [{"type": "Manager"}]}]})");
    Runtime& rt = Start();
    Manager::Instance = nullptr;
    LoadNow("A");
    ASSERT_TRUE(Manager::Instance);
    EXPECT_EQ(Manager::Instance->Object().Name(), "M1");
    Ref<Manager> first = Manager::Instance;
    LoadNow("B");
    EXPECT_FALSE(first);
    ASSERT_TRUE(Manager::Instance);
    EXPECT_EQ(Manager::Instance->Object().Name(), "M2");

    // Destroy takes effect at the end of the frame: the handle is live until then.
    SceneObject* m2 = rt.FindByPath("M2");
    Objects::Destroy(m2);
    EXPECT_TRUE(Manager::Instance);
    rt.Frame();
    EXPECT_FALSE(Manager::Instance);
    Manager::Instance = nullptr;
}

TEST_F(Lifecycle, DeactivationRunsDisabledHooksAndReactivationEnabledOnes) {
    content->AddScene("A", R"({"objects": [{"name": "P", "components": [{"type": "Probe"}], "children": [
        {"name": "C", "components": [{"type": "Probe"}]},
        {"name": "Off", "active": false, "components": [{"type": "Probe"}]}]}]})");
    Runtime& rt = Start();
    LoadNow("A");
    rt.Frame();
    Journal::Clear();
    SceneObject* p = rt.FindByPath("P");
    p->SetActive(false);
    EXPECT_THAT(Journal::Entries(), ElementsAre("P.OnDisabled", "C.OnDisabled"));
    EXPECT_FALSE(rt.FindByPath("P/C")->ActiveInHierarchy());
    rt.Frame();   // nothing of an inactive object runs
    Journal::Clear();
    p->SetActive(true);
    rt.Frame();
    EXPECT_THAT(Journal::Entries(), ElementsAre("P.OnEnabled", "C.OnEnabled", "P.OnFrame", "C.OnFrame", "P.OnAfterFrame", "C.OnAfterFrame"));
    // The inactive child was never created; activating it creates it now.
    Journal::Clear();
    rt.FindByPath("P/Off")->SetActive(true);
    EXPECT_THAT(Journal::Entries(), ElementsAre("Off.OnCreated", "Off.OnEnabled"));
}

TEST_F(Lifecycle, DisablingABehaviourRunsItsDisabledHookOnly) {
    content->AddScene("A", R"({"objects": [{"name": "P", "components": [{"type": "Probe"}, {"type": "Probe", "label": "Second"}]}]})");
    Runtime& rt = Start();
    LoadNow("A");
    rt.Frame();
    Journal::Clear();
    auto probes = rt.FindByPath("P")->GetComponents<Probe>();
    probes[1]->SetEnabled(false);
    rt.Frame();
    EXPECT_THAT(Journal::Entries(), ElementsAre("Second.OnDisabled", "P.OnFrame", "P.OnAfterFrame"));
}

// A behaviour that turns others on and off from its own every-frame hook, as the game's
// screens do: one switched off later in the list does not run that frame; one switched
// back on runs from the next frame.
class Switcher final : public Behaviour {
    VZ_TYPE(Switcher, Behaviour)
public:
    Ref<Probe> target;
    int frames = 0;
    static void Describe(Schema<Switcher>& s) { s.Field("target", &Switcher::target); }
protected:
    void OnFrame() override {
        ++frames;
        Journal::Add("Switcher.OnFrame");
        if (Probe* p = target.Get()) p->SetEnabled(!p->Enabled());
    }
};

TEST_F(Lifecycle, SwitchingBehavioursDuringAFrameTakesEffectInOrder) {
    TypeRegistry::Instance().Add<Switcher>();
    content->AddScene("A", R"({"objects": [{"name": "S", "components": [{"type": "Switcher", "target": "p"}]},
        {"name": "T", "id": "p", "components": [{"type": "Probe"}]}]})");
    Runtime& rt = Start();
    LoadNow("A");
    rt.Frame();   // first frame: the switcher turns T off before T's turn
    EXPECT_THAT(Journal::With("T.On"), ElementsAre("T.OnCreated", "T.OnEnabled", "T.OnBeforeFirstFrame", "T.OnDisabled"));
    Journal::Clear();
    rt.Frame();   // T is turned on again: its every-frame hook waits for the next frame,
                  // its after-frame hook (a later phase) runs in this one
    rt.Frame();   // T is turned off before its turn
    EXPECT_THAT(Journal::Entries(), ElementsAre("Switcher.OnFrame", "T.OnEnabled", "T.OnAfterFrame", "Switcher.OnFrame", "T.OnDisabled"));
}

TEST_F(Lifecycle, DestroyingAnObjectDestroysItsSubtreeAtTheEndOfTheFrame) {
    content->AddScene("A", R"({"objects": [{"name": "P", "components": [{"type": "Probe"}], "children": [
        {"name": "C", "components": [{"type": "Probe"}]}]}]})");
    Runtime& rt = Start();
    LoadNow("A");
    rt.Frame();
    Journal::Clear();
    ObjectRef child(rt.FindByPath("P/C"));
    Objects::Destroy(rt.FindByPath("P"));
    EXPECT_TRUE(child);
    EXPECT_EQ(rt.FindByPath("P"), nullptr);   // finding skips what is going
    rt.Frame();
    EXPECT_THAT(Journal::Entries(), ElementsAre("P.OnFrame", "C.OnFrame", "P.OnAfterFrame", "C.OnAfterFrame", "P.OnDisabled",
                                                "C.OnDisabled", "P.OnDestroyed", "C.OnDestroyed"));
    EXPECT_FALSE(child);
}

TEST_F(Lifecycle, ABehaviourAloneCanBeDestroyed) {
    content->AddScene("A", R"({"objects": [{"name": "P", "components": [{"type": "Probe"}, {"type": "Quiet"}]}]})");
    Runtime& rt = Start();
    LoadNow("A");
    SceneObject* p = rt.FindByPath("P");
    Ref<Probe> probe(p->GetComponent<Probe>());
    Objects::Destroy(probe.Get());
    rt.Frame();
    EXPECT_FALSE(probe);
    EXPECT_NE(p->GetComponent<Quiet>(), nullptr);
    EXPECT_EQ(Journal::With("P.OnDestroyed").size(), 1u);
}

TEST_F(Lifecycle, SpawnCopiesFieldsAndRemapsReferencesIntoTheCopy) {
    content->AddScene("A", R"({"objects": []})");
    content->AddTemplate("Pair", R"({"name": "Pair", "id": "root", "components": [{"type": "Probe", "number": 7, "other": "root/Kid", "otherProbe": "root/Kid"}],
        "children": [{"name": "Kid", "components": [{"type": "Probe", "label": "kid"}]}]})");
    Runtime& rt = Start();
    LoadNow("A");
    TemplateRef t = rt.GetContent().FindTemplate("Pair");
    SceneObject* a = Objects::Spawn(t);
    SceneObject* b = Objects::Spawn(*a);   // a copy of a live object
    for (SceneObject* o : {a, b}) {
        auto* p = o->GetComponent<Probe>();
        EXPECT_EQ(p->number, 7);
        EXPECT_EQ(p->other.Get(), o->FindChild("Kid"));
        EXPECT_EQ(p->otherProbe.Get(), o->FindChild("Kid")->GetComponent<Probe>());
        EXPECT_EQ(p->otherProbe->label, "kid");
    }
}

TEST_F(Lifecycle, FindingByTagAndTypeFollowsCreationOrder) {
    content->AddScene("A", R"({"objects": [
        {"name": "B", "tag": "Path", "components": [{"type": "Quiet", "value": 2}]},
        {"name": "A", "tag": "Path", "components": [{"type": "Quiet", "value": 1}]},
        {"name": "Hidden", "tag": "Path", "active": false, "components": [{"type": "Quiet", "value": 3}]}]})");
    Runtime& rt = Start();
    LoadNow("A");
    auto paths = rt.FindAllWithTag("Path");
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[0]->Name(), "B");
    EXPECT_EQ(paths[1]->Name(), "A");
    EXPECT_EQ(rt.FindAll<Quiet>().size(), 2u);
    EXPECT_EQ(rt.FindAll<Quiet>(true).size(), 3u);
    EXPECT_EQ(rt.FindFirst<Quiet>()->value, 2);
    EXPECT_NE(rt.FindFirst<Behaviour>(), nullptr);   // derived types count
}

} // namespace
} // namespace vz::test
