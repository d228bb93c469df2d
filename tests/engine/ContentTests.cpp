// Scenes, templates and assets from data: what loads, and how broken data is reported.
#include "Probes.h"
#include "engine/content/Asset.h"
#include "engine/core/TraceText.h"
#include "support/RuntimeFixture.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

// The order fixes the numbers, CALM 0 to SLEEPY 2. Data may give a mood by number, and the name
// tests take 3 as the first value outside, so a new member shifts both.
VZ_ENUM_CLASS(Mood, CALM, ANGRY, SLEEPY)

struct Entry {
    std::string name;
    int count = 0;
    Mood mood = Mood::CALM;
    // Ties each JSON key to a member. Entry is neither a behaviour nor an asset: it is read as an
    // element of Rich's `entries`.
    static void Describe(Schema<Entry>& s) { s.Field("name", &Entry::name).Field("count", &Entry::count).Field("mood", &Entry::mood); }
};

// An asset that can point to another of its own type and to a template, to test references from
// asset to asset and from asset to template.
class Tuning final : public Asset {
    VZ_TYPE(Tuning, Asset)
public:
    // The default must differ from the 3 given to "Fast": a second "Fast" without a speed would
    // have 1, and that is how the duplicate test tells them apart.
    float speed = 1.f;
    AssetRef<Tuning> fallback;
    TemplateRef spawn;
    static void Describe(Schema<Tuning>& s) {
        s.Field("speed", &Tuning::speed).Field("fallback", &Tuning::fallback).Field("spawn", &Tuning::spawn);
    }
};

// Holds one field of each kind the loader is tested on: enumeration, vector, rotation, colour,
// lists, and references to objects, assets, templates and methods.
class Rich final : public Behaviour {
    VZ_TYPE(Rich, Behaviour)
public:
    Mood mood = Mood::CALM;
    Vec3 offset{0.f};
    Quat turn = kIdentity;
    Color tint;
    std::vector<Entry> entries;
    std::vector<ObjectRef> points;
    AssetRef<Tuning> tuning;
    TemplateRef spawn;
    MethodBinding onClick;
    static void Describe(Schema<Rich>& s) {
        // A key in the data that is not declared here is reported as an unknown field, so a new
        // member needs its line in this chain before a scene can set it.
        s.Field("mood", &Rich::mood)
            .Field("offset", &Rich::offset)
            .Field("turn", &Rich::turn)
            .Field("tint", &Rich::tint)
            .Field("entries", &Rich::entries)
            .Field("points", &Rich::points)
            .Field("tuning", &Rich::tuning)
            .Field("spawn", &Rich::spawn)
            .Field("onClick", &Rich::onClick);
    }
};

class ContentLoading : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        // Types are registered before Start() reads the content; data naming an unregistered type
        // is reported as an unknown type.
        RegisterProbes();
        TypeRegistry::Instance().Add<Rich>();
        TypeRegistry::Instance().Add<Tuning>();
        // "Fast" names "Slow", which stands after it, so a reference must resolve whatever the
        // order in the file.
        content->AddAssets("assets/tuning.json", R"({"assets": [
            {"type": "Tuning", "name": "Fast", "speed": 3, "fallback": "Slow", "spawn": "Spear"},
            {"type": "Tuning", "name": "Slow", "speed": 0.5}]})");
        // The values that later tests look for through nesting: number 1 on the root's Probe and
        // value 5 on the Tip's Quiet.
        content->AddTemplate("Spear", R"({"name": "Spear", "tag": "Trap", "layer": 6, "components": [{"type": "Probe", "number": 1}],
            "children": [{"name": "Tip", "components": [{"type": "Quiet", "value": 5}]}]})");
        // In `set`, the part before the colon is the path of a child and the part after it a
        // component. ":Probe" has no path and so means the root's own Probe, whose number goes
        // from 1 to 2.
        content->AddTemplate("DoubleSpear", R"({"template": "Spear", "name": "DoubleSpear", "set": {":Probe": {"number": 2}},
            "children": [{"name": "Second", "components": [{"type": "Quiet"}]}]})");
        content->AddScene("Empty", R"({"objects": []})");
    }
    // A fresh game in the scene "Empty" (holding "Stay") asked to load the scene "Bad" of
    // `json`, with the log cleared before the request; whether the request was taken.
    bool LoadOverEmpty(const std::string& json) {
        auto fresh = std::make_unique<Content>();
        fresh->AddScene("Empty", R"({"objects": [{"name": "Stay"}]})");
        fresh->AddScene("Bad", json);
        // A smaller Spear than the fixture's. The broken `set` case needs its Tip with a Quiet, so
        // that the misspelt field is the one thing wrong.
        fresh->AddTemplate("Spear", R"({"name": "Spear", "children": [{"name": "Tip", "components": [{"type": "Quiet"}]}]})");
        fresh->AddAssets("assets/none.json", R"({"assets": []})");
        // Assigning alone would build the new runtime while the old one still existed; the reset
        // makes sure the old one is gone first.
        runtime.reset();
        runtime = std::make_unique<Runtime>(std::move(fresh));
        LoadNow("Empty");
        // Whatever loading "Empty" logged is dropped, so the callers see just the lines of the
        // "Bad" request.
        log.Clear();
        const bool taken = runtime->LoadScene("Bad");
        // Applied even after a refusal: a load left pending by mistake would then show as a change
        // of the active scene.
        runtime->ApplyPendingLoad();
        return taken;
    }
};

// A member's name, and for a value outside the enumeration (damaged data) its number, so
// a message about it still says which.
TEST(EnumNames, AMembersNameOrTheNumberOfAValueOutsideTheEnumeration) {
    // Both ends of the enumeration, the first number past it, a negative one and the largest int.
    const std::pair<int, const char*> cases[] = {{0, "CALM"}, {2, "SLEEPY"}, {3, "3"}, {-1, "-1"}, {2147483647, "2147483647"}};
    for (const auto& [value, name] : cases) EXPECT_EQ(EnumName(static_cast<Mood>(value)), name) << value;
    EXPECT_EQ(TraceText(static_cast<Mood>(7)), "7");
}

TEST_F(ContentLoading, EveryFieldKindReadsFromData) {
    // R comes first and points to P1 and P2 further down, so references are resolved after the
    // objects exist. A point is given by id ("p1"), by path ("/P2") or as null. The first mood is
    // a name in lower case, the one in `entries` a number.
    content->AddScene("Rich", R"({"objects": [
        {"name": "R", "id": "r", "components": [{"type": "Rich", "mood": "angry", "offset": [1, 2, 3], "turn": [0, 90, 0],
          "tint": "#ff000080", "entries": [{"name": "a", "count": 2, "mood": 2}], "points": ["p1", "/P2", null],
          "tuning": "Fast", "spawn": "Spear",
          "onClick": {"object": "r", "component": "Probe", "method": "PingInt", "arg": 4}}, {"type": "Probe"}]},
        {"name": "P1", "id": "p1"}, {"name": "P2"}]})");
    Runtime& rt = Start();
    LoadNow("Rich");
    // Stops here if the scene did not load, and shows the first log line as the reason; the
    // lookups below would otherwise go through null.
    ASSERT_EQ(rt.ActiveScene().name, "Rich") << (log.Lines().empty() ? "" : log.Lines()[0].text);
    auto* r = rt.FindByPath("R")->GetComponent<Rich>();
    EXPECT_EQ(r->mood, Mood::ANGRY);
    EXPECT_EQ(r->offset, Vec3(1, 2, 3));
    // The angles become a quaternion and are turned back, so the result is compared with a
    // tolerance.
    EXPECT_NEAR(QuatToEuler(r->turn).y, 90.f, 1e-3);
    // The last two hex digits are the alpha: 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_FLOAT_EQ(r->tint.a, 128.f / 255.f);
    ASSERT_EQ(r->entries.size(), 1u);
    EXPECT_EQ(r->entries[0].mood, Mood::SLEEPY);
    ASSERT_EQ(r->points.size(), 3u);
    EXPECT_EQ(r->points[0]->Name(), "P1");
    EXPECT_EQ(r->points[1]->Name(), "P2");
    // The null keeps its place in the list as an empty reference, which is why the size above is 3
    // and not 2.
    EXPECT_FALSE(r->points[2]);
    ASSERT_TRUE(r->tuning);
    EXPECT_EQ(r->tuning->speed, 3.f);
    EXPECT_EQ(r->tuning->fallback->speed, 0.5f);
    EXPECT_EQ(r->tuning->spawn.name, "Spear");
    // Read from the template's own root, without placing a copy in the scene.
    EXPECT_EQ(r->spawn.root->FindChild("Tip")->GetComponent<Quiet>()->value, 5);
    // Leaves the journal with nothing but what the binding's call adds.
    Journal::Clear();
    EXPECT_TRUE(r->onClick.Invoke());
    EXPECT_THAT(Journal::Entries(), ::testing::ElementsAre("R.PingInt 4"));
}

TEST_F(ContentLoading, TemplatesNestAndOverrideAndScenesPlaceThemInOneEntry) {
    // Three layers meet in "Left": Spear gives the base, DoubleSpear changes it, and the scene
    // entry has the last word. "Second" without a colon addresses the object itself, so its
    // `active` can be set.
    content->AddScene("Traps", R"({"objects": [
        {"template": "DoubleSpear", "name": "Left", "position": [1, 0, 0], "set": {"Tip:Quiet": {"value": 9}, "Second": {"active": false}}},
        {"template": "Spear", "position": [2, 0, 0]}]})");
    Runtime& rt = Start();
    LoadNow("Traps");
    SceneObject* left = rt.FindByPath("Left");
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->Tag(), "Trap");
    EXPECT_EQ(left->Layer(), 6);
    EXPECT_EQ(left->Position(), Vec3(1, 0, 0));
    // 2 comes from DoubleSpear's override of Spear's 1; the scene entry does not touch it.
    EXPECT_EQ(left->GetComponent<Probe>()->number, 2);
    // Spear's 5, replaced by the scene's 9 through the nested template.
    EXPECT_EQ(left->FindChild("Tip")->GetComponent<Quiet>()->value, 9);
    EXPECT_FALSE(left->FindChild("Second")->ActiveSelf());
    // Placed without a name of its own, the object takes the template's.
    SceneObject* plain = rt.FindByPath("Spear");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetComponent<Probe>()->number, 1);
    EXPECT_EQ(plain->FindChild("Tip")->GetComponent<Quiet>()->value, 5);   // the template itself is untouched
}

// Each broken file names the file and the JSON path of the fault, and the game stays in
// the scene it was in.
// A scene of `levels` objects, each the only child of the one before.
std::string NestedChildren(int levels) {
    std::string json = R"({"objects": [)";
    // Each object opens two JSON levels, its brace and its `children` bracket. The innermost is
    // left with an empty list, and no commas are needed as there are no siblings.
    for (int i = 0; i < levels; ++i) json += R"({"name": "L", "children": [)";
    for (int i = 0; i < levels; ++i) json += "]}";
    return json + "]}";
}

TEST_F(ContentLoading, BrokenScenesReportFileAndPathAndLeaveTheGameWhereItWas) {
    struct Case {
        // A std::string, since the deep cases are put together at run time.
        std::string json;
        const char* message;
    };
    // One fault to a row. The path counts from the root of the file with array positions from 0,
    // and goes on into `set` by its key as written, as in "/objects/0/set/Tip:Quiet/valu".
    const Case cases[] = {
        {R"({"objects": [{"name": "X", "components": [{"type": "Probe", "nuber": 1}]}]})",
         "scenes/Bad.json: /objects/0/components/0/nuber: unknown field \"nuber\" on Probe"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Prob"}]}]})",
         "scenes/Bad.json: /objects/0/components/0/type: unknown behaviour type \"Prob\""},
        {R"({"objects": [{"name": "X", "components": [{"type": "Rich", "mood": "HAPPY"}]}]})",
         "scenes/Bad.json: /objects/0/components/0/mood: unknown enumeration member \"HAPPY\""},
        {R"({"objects": [{"name": "X", "components": [{"type": "Rich", "points": ["nowhere"]}]}]})",
         "scenes/Bad.json: /objects/0/components/0/points/0: no object \"nowhere\" in this file"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Rich", "tuning": "Turbo"}]}]})",
         "scenes/Bad.json: /objects/0/components/0/tuning: unknown configuration asset \"Turbo\""},
        {R"({"objects": [{"template": "Nope"}]})", "scenes/Bad.json: /objects/0/template: unknown or broken template \"Nope\""},
        {R"({"objects": [{"name": "X", "components": [{"type": "Probe", "number": "three"}]}]})",
         "scenes/Bad.json: /objects/0/components/0/number: expected a number, found string"},
        {R"({"objects": [{"name": "X", "colour": 1}]})", "scenes/Bad.json: /objects/0/colour: unknown object key \"colour\""},
        {R"({"objects": [{"template": "Spear", "set": {"Tip:Quiet": {"valu": 1}}}]})",
         "scenes/Bad.json: /objects/0/set/Tip:Quiet/valu: unknown field \"valu\" on Quiet"},
        {R"({"objects": [)", "scenes/Bad.json: [json.exception.parse_error"},
        // Deep enough to overflow the stack while being read, built or freed.
        {NestedChildren(20000), "scenes/Bad.json: nested deeper than 128 levels"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Rich", "points": )" + std::string(200000, '[') +
             std::string(200000, ']') + "}]}]}",
         "scenes/Bad.json: nested deeper than 128 levels"},
    };
    for (const auto& c : cases) {
        // The helper builds a new game for each row, so a refusal in one cannot colour the next.
        EXPECT_FALSE(LoadOverEmpty(c.json));   // refused at the request: the caller can keep its state
        EXPECT_FALSE(runtime->IsLoadPending());
        // The text is cut to 200 characters because the deep rows run to hundreds of thousands.
        EXPECT_EQ(runtime->ActiveScene().name, "Empty") << c.json.substr(0, 200);
        EXPECT_NE(runtime->FindByPath("Stay"), nullptr);
        EXPECT_TRUE(log.Contains(c.message)) << "expected: " << c.message << "\nfirst line: " << (log.Lines().empty() ? "" : log.Lines()[0].text);
        EXPECT_TRUE(log.Contains("Scene \"Bad\" failed to load; staying in \"Empty\""));
    }
}

TEST_F(ContentLoading, NestingFarDeeperThanShippedContentStillLoads) {
    // The file's outer object and array add two more, so the brackets go 122 deep, close under the
    // limit of 128.
    content->AddScene("Deep", NestedChildren(60));   // 120 levels of JSON
    Start();
    LoadNow("Deep");
    std::string path = "L";
    // 59 steps added to the first "L" make 60 names, which reaches the innermost object.
    for (int i = 1; i < 60; ++i) path += "/L";
    EXPECT_NE(runtime->FindByPath(path), nullptr);
}

TEST_F(ContentLoading, UnknownScenesAndBuildIndicesAreRefused) {
    // One scene in the list, so 0 is the valid index and 3 is past the end.
    content->SetBuildList({"Empty"});
    // Known by name but unusable, unlike "Missing": the refusal has to come from reading the file.
    content->AddScene("Broken", R"({"objects": [{"template": "Nope"}]})");
    Runtime& rt = Start();
    struct Refusals {
        std::vector<std::string> names;
        void On(const std::string& name) { names.push_back(name); }
    } refusals;
    rt.SceneLoadRefused.Add<&Refusals::On>(&refusals);
    EXPECT_FALSE(rt.LoadScene("Missing"));
    EXPECT_TRUE(log.Contains("Scene \"Missing\" is not part of the content"));
    EXPECT_FALSE(rt.LoadScene(3));
    // Asking is not a refusal: "Broken" is asked about here and requested below, yet its name is
    // expected once in the list.
    EXPECT_FALSE(rt.CanLoadScene("Broken"));
    EXPECT_FALSE(rt.LoadScene("Broken"));
    EXPECT_FALSE(rt.IsLoadPending());
    EXPECT_TRUE(rt.CanLoadScene("Empty"));
    // The request is taken now, and the scene changes when the pending load is applied.
    EXPECT_TRUE(rt.LoadScene(0));
    rt.ApplyPendingLoad();
    // The subscription points at a local, while the runtime belongs to the fixture and outlives
    // it, so it must end before the test returns.
    rt.SceneLoadRefused.Remove<&Refusals::On>(&refusals);
    EXPECT_EQ(rt.ActiveScene().name, "Empty");
    EXPECT_EQ(rt.ActiveScene().buildIndex, 0);
    // A refused index is told as "#" and the number, since it has no scene name to give.
    EXPECT_EQ(refusals.names, (std::vector<std::string>{"Missing", "#3", "Broken"}));
}

TEST_F(ContentLoading, BrokenAssetsAreReportedAndTheRestLoads) {
    // Three faults in one file, and the last clashes with the fixture's own "Fast".
    content->AddAssets("assets/broken.json", R"({"assets": [{"type": "Tuning", "name": "Odd", "sped": 2}, {"type": "Nope", "name": "X"},
        {"type": "Tuning", "name": "Fast"}]})");
    Runtime& rt = Start();
    // Checked right after Start(), with no scene loaded: asset faults are told when the content is
    // read.
    EXPECT_TRUE(log.Contains("assets/broken.json: /assets/0/sped: unknown field \"sped\" on Tuning"));
    EXPECT_TRUE(log.Contains("unknown asset type \"Nope\""));
    EXPECT_TRUE(log.Contains("the asset name \"Fast\" is used twice; the first is kept"));
    ASSERT_NE(rt.GetContent().FindAsset<Tuning>("Fast"), nullptr);
    // 3 is the fixture's value; the later entry gives no speed and would show the default 1.
    EXPECT_EQ(rt.GetContent().FindAsset<Tuning>("Fast")->speed, 3.f);
    // An unknown field costs an asset that field and no more, whereas in a scene it stops the
    // whole load.
    EXPECT_NE(rt.GetContent().FindAsset<Tuning>("Odd"), nullptr);
}

TEST_F(ContentLoading, AScenesFaultsAreToldInOrderAndABrokenFileToldAlone) {
    // The scene's own keys first, then each object's faults in file order, then their
    // fields'; a file that is not JSON tells only that; of a key named twice the last counts.
    struct Case {
        const char* json;
        std::vector<std::string> errors;
        std::vector<std::string> roots;   // of the loaded scene; none: it does not load
    };
    // In the first row B's bad tag is told before A's "nuber", although A stands first: the
    // objects' own keys are gone through before any component's fields. In the third, the first
    // `objects` has a bad key too, but it is replaced by the second and not reported.
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "colour": 1, "components": [{"type": "Probe", "nuber": 1}]}, {"name": "B", "tag": 5}],
            "lights": []})",
         {"scenes/Bad.json: /lights: unknown scene key \"lights\"", "scenes/Bad.json: /objects/0/colour: unknown object key \"colour\"",
          "scenes/Bad.json: /objects/1/tag: expected a tag", "scenes/Bad.json: /objects/0/components/0/nuber: unknown field \"nuber\" on Probe"},
         {}},
        {R"({"objects": [{"name": "A", "colour": 1}, {"name": "B"}, ]})", {"scenes/Bad.json: [json.exception.parse_error.101] parse error at line 1, column 57: syntax error while parsing value - unexpected ']'; expected '[', '{', or a literal"}, {}},
        {R"({"objects": [{"name": "A", "colour": 1}], "objects": [{"name": "B"}]})", {}, {"B"}},
        {R"({"objects": {"name": "A"}})", {"scenes/Bad.json: /objects: expected an array of objects"}, {}},
        {R"([{"name": "A"}])", {"scenes/Bad.json: /: a scene file holds an object with \"objects\""}, {}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Rich", "points": ["later"]}]}, {"name": "L", "id": "later"}]})", {}, {"A", "L"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The result is not checked here because some rows are meant to load; the active scene
        // below tells which did.
        LoadOverEmpty(c.json);
        std::vector<std::string> errors;
        // Keeps the lines that begin with "scenes/", which leaves out the closing "failed to load"
        // message. The whole list is then compared, so an extra or misplaced fault fails too.
        for (const auto& line : log.Lines())
            if (line.text.rfind("scenes/", 0) == 0) errors.push_back(line.text);
        EXPECT_EQ(errors, c.errors);
        EXPECT_EQ(runtime->ActiveScene().name, c.roots.empty() ? "Empty" : "Bad");
        if (!c.roots.empty()) {
            std::vector<std::string> roots;
            for (const SceneObject* r : runtime->Roots(false)) roots.push_back(r->Name());
            EXPECT_EQ(roots, c.roots);
        }
    }
}

TEST_F(ContentLoading, ContentIsReadThroughItsResources) {
    // A content folder in memory: the loader finds its files through the resources alone,
    // and names them by their place in the folder.
    auto files = std::make_unique<MemoryResources>();
    // "Gone" is listed without a file: that is reported, and "Start" still keeps index 0.
    files->SetFile("build.json", R"({"scenes": ["Start", "Gone"]})");
    files->SetFile("scenes/Start.json", R"({"objects": [{"template": "Spike"}]})");
    // A scene goes by its file name without the folder, so the two Rooms clash. This one carries a
    // fault, which later shows which of them was kept.
    files->SetFile("scenes/chapter1/Room.json", R"({"objects": [{"name": "R", "speed": 1}]})");
    files->SetFile("scenes/chapter2/Room.json", R"({"objects": []})");
    files->SetFile("templates/traps/Spike.json", R"({"name": "Spike", "components": [{"type": "Rich", "tuning": "Fast"}]})");
    files->SetFile("assets/tuning.json", R"({"assets": [{"type": "Tuning", "name": "Fast", "speed": 3}]})");
    // Neither loaded nor reported: the index errors below do not mention it.
    files->SetFile("scenes/notes.txt", "not content");
    auto read = Content::FromResources(std::move(files));
    EXPECT_EQ(read->IndexErrors(), (std::vector<std::string>{
                                       "two scene files are named \"Room\": scenes/chapter1/Room.json and scenes/chapter2/Room.json",
                                       "build.json: the scene \"Gone\" has no file"}));
    EXPECT_EQ(read->BuildIndexOf("Start"), 0);
    // Replaces the content filled in SetUp, so "Fast" and "Spike" must come from the files above.
    content = std::move(read);
    Runtime& rt = Start();
    LoadNow("Start");
    ASSERT_NE(rt.FindByPath("Spike"), nullptr);
    EXPECT_EQ(rt.FindByPath("Spike")->GetComponent<Rich>()->tuning->speed, 3.f);
    log.Clear();
    EXPECT_FALSE(rt.LoadScene("Room"));   // refused at the request, with the file's fault
    // The fault is chapter1's, so the first of the two files is the one in use; chapter2's has
    // nothing wrong in it and would have loaded.
    EXPECT_TRUE(log.Contains("scenes/chapter1/Room.json: /objects/0/speed: unknown object key \"speed\""));
}

TEST_F(ContentLoading, ATemplateThatUsesItselfIsAnError) {
    // The shortest possible circle. Following it without a check would not end, so the loader has
    // to notice it, report it and give back no template.
    content->AddTemplate("Loop", R"({"template": "Loop"})");
    Runtime& rt = Start();
    EXPECT_FALSE(rt.GetContent().FindTemplate("Loop"));
    EXPECT_TRUE(log.Contains("the template uses itself"));
}

} // namespace
} // namespace vz::test
