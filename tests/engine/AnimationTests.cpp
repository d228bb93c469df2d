// Animators playing controllers from content: events, transitions and triggers, time
// modes, root motion, animated properties, and what broken data or calls do.
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/Animatable.h"
#include "engine/core/Register.h"
#include "engine/scene/Objects.h"
#include "engine/time/Time.h"
#include "platform/Transcript.h"
#include "support/RuntimeFixture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>

namespace vz::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Writes the animation events it receives into the journal as "<object>:<what>" and
// keeps every root motion handed to it.
class Listener final : public Behaviour {
    VZ_TYPE(Listener, Behaviour)
public:
    // The strings registered here are what a controller's events write in "method"; the event
    // finds the function by that name, so renaming one means changing the JSON in the tests too.
    static void Describe(Schema<Listener>& s) {
        s.Method("Step", &Listener::Step)
            .Method("Hit", &Listener::Hit)
            .Method("Scale", &Listener::Scale)
            .Method("Say", &Listener::Say)
            .Method("PlayOther", &Listener::PlayOther)
            .Method("Poke", &Listener::Poke)
            .Method("Slow", &Listener::Slow)
            .Method("SwitchOff", &Listener::SwitchOff);
    }
    void Step() { Note("Step"); }
    void Hit(int v) { Note("Hit " + std::to_string(v)); }
    // to_string writes six decimals; the first four characters turn 2 into "2.00", which keeps the
    // journal text short and shows that a float arrived.
    void Scale(float v) { Note("Scale " + std::to_string(v).substr(0, 4)); }
    void Say(const std::string& v) { Note("Say " + v); }
    // Changes the state from inside an event, that is, while the animator is still in the middle
    // of its own frame.
    void PlayOther() {
        Note("PlayOther");
        GetComponent<Animator>()->Play("Other");
    }
    // Sets the bool "Go" of the animator on the object `name`.
    void Poke(const std::string& name) {
        Note("Poke " + name);
        GetRuntime().FindByPath(name)->GetComponent<Animator>()->SetBool("Go", true);
    }
    // Halves the speed of the animator on the object `name`.
    void Slow(const std::string& name) { GetRuntime().FindByPath(name)->GetComponent<Animator>()->SetSpeed(0.5f); }
    // The note comes before the object is switched off, so the journal shows that the event
    // arrived even though nothing after it may.
    void SwitchOff() {
        Note("SwitchOff");
        Object().SetActive(false);
    }
    // One entry for each call of OnAfterAnimation, oldest first. Tests use the size to tell how
    // many frames were heard and the entries to add up the movement.
    std::vector<RootMotion> motions;

protected:
    void OnAfterAnimation(const RootMotion& motion) override { motions.push_back(motion); }

private:
    // All listeners write to the same journal, so its order is the order of firing across objects;
    // the name in front tells whose event it was.
    void Note(const std::string& what) { Journal::Add(Name() + ":" + what); }
};

// Stands in for a canvas group and an image.
class FadeTarget final : public Behaviour, public IAnimatedAlpha, public IAnimatedColor {
    VZ_TYPE(FadeTarget, Behaviour)
public:
    // Starts at 1, so a test can tell a target no track has reached from one that was given a
    // lower value.
    float alpha = 1.f;
    Color color = Color::White();
    float AnimatedAlpha() const override { return alpha; }
    void SetAnimatedAlpha(float a) override { alpha = a; }
    Color AnimatedColor() const override { return color; }
    void SetAnimatedColor(Color c) override { color = c; }
};

// A scene of animated objects; every frame is a quarter second, so normalised times of
// one-second clips add up exactly.
class Animation : public RuntimeFixture {
protected:
    // A quarter has an exact binary form, so sums such as 0.25 + 0.25 hit an exit time of 0.5
    // without rounding error.
    static constexpr double kFrame = 0.25;

    // Both types are registered before a test loads a scene, because the scene JSON names them as
    // component types.
    void SetUp() override {
        RuntimeFixture::SetUp();
        TypeRegistry::Instance().Add<Listener>();
        TypeRegistry::Instance().Add<FadeTarget>();
    }
    void TearDown() override {
        // The transcript test installs a writer that refers to a vector on its own stack. It has
        // to be taken out here, or a later line would be written into a vector that no longer
        // exists.
        Transcript::SetWriter({});
        RuntimeFixture::TearDown();
    }

    // `body`: the controller's fields, without the braces.
    void AddController(const std::string& name, const std::string& body) {
        // The body is pasted into the JSON unchanged, so it has to be a valid list of fields with
        // no comma at either end.
        content->AddAssets("assets/" + name + ".json",
                           R"({"assets": [{"type": "AnimationController", "name": ")" + name + "\", " + body + "}]}");
    }
    // An object with an animator, a listener and a fade target. `fields` are more animator
    // fields ("\"updateMode\": \"real\"", …), `props` more object keys.
    void AddAnimated(const std::string& name, const std::string& controller, const std::string& fields = "",
                     const std::string& props = "") {
        // Objects pile up in _objects as a comma-separated list until Go wraps them into the
        // scene; their order there is their creation order, on which some tests depend.
        if (!_objects.empty()) _objects += ",";
        _objects += R"({"name": ")" + name + "\"" + (props.empty() ? "" : ", " + props) +
                    R"(, "components": [{"type": "Animator", "controller": ")" + controller + "\"" +
                    (fields.empty() ? "" : ", " + fields) + R"(}, {"type": "Listener"}, {"type": "FadeTarget"}]})";
    }
    // Call it last in the setup: controllers and objects added before it are part of the content
    // when the runtime starts. The clock is replaced after Start, and from then on a call of Frame
    // moves time by kFrame. No animation time has passed when it returns.
    void Go() {
        content->AddScene("Stage", R"({"objects": [)" + _objects + "]}");
        Start();
        runtime->SetFrameClock(std::make_unique<SimulatedFrameClock>(kFrame));
        LoadNow("Stage");
    }
    // A controller with one state and an animated object playing it.
    Animator& OneState(const std::string& state, const std::string& more = "", const std::string& fields = "",
                       const std::string& props = "") {
        // `state` lands inside the array, so it may hold several states separated by commas;
        // without a "defaultState" the first one is entered. `more` takes the other controller
        // fields, such as parameters, transitions and events.
        AddController("C", R"("states": [)" + state + "]" + (more.empty() ? "" : ", " + more));
        AddAnimated("Hero", "C", fields, props);
        Go();
        return Anim("Hero");
    }
    // Still waits for "Go" (nothing else can end it); Shake moves the object up and down.
    void AddSleepyController() {
        // Neither transition has an exit time, so the bool alone decides. Still lasts 2 seconds,
        // which makes a quarter-second frame 0.125 of its normalised time, while the same frame is
        // 0.25 of Shake.
        AddController("Sleepy", R"("parameters": [{"name": "Go", "kind": "bool"}], "defaultState": "Still",
            "states": [{"name": "Still", "length": 2, "loop": true},
                       {"name": "Shake", "length": 1, "loop": true, "tracks": {"position": [{"t": 0, "value": [0, 0, 0]}, {"t": 1, "value": [0, 1, 0]}]}}],
            "transitions": [{"from": "Still", "to": "Shake", "conditions": [{"parameter": "Go", "test": "true"}]},
                            {"from": "Shake", "to": "Still", "conditions": [{"parameter": "Go", "test": "false"}]}])");
    }
    // An object playing "Sleepy"; `awake`: with a listener on it, which keeps it awake.
    static std::string Sleeper(const std::string& name, bool awake, const std::string& more = "") {
        // The listener is the one difference between a sleeper and its twin, so any disagreement
        // between the two comes from sleeping.
        return R"({"name": ")" + name + R"(", "components": [{"type": "Animator", "controller": "Sleepy")" + more + "}" +
               (awake ? R"(, {"type": "Listener"})" : "") + "]}";
    }
    // These four look-ups dereference what they find, so the path must exist and the object must
    // carry the component asked for.
    SceneObject& Obj(const std::string& name) { return *runtime->FindByPath(name); }
    Animator& Anim(const std::string& name) { return *Obj(name).GetComponent<Animator>(); }
    Listener& Listen(const std::string& name) { return *Obj(name).GetComponent<Listener>(); }
    FadeTarget& Fade(const std::string& name) { return *Obj(name).GetComponent<FadeTarget>(); }

    std::string _objects;
};

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Euler angles agree up to whole turns.
void ExpectAngles(Vec3 actual, Vec3 expected) {
    // The remainder lies between -180 and 180, so an expected -10 also matches a reported 350: the
    // difference of 360 leaves 0.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(std::remainder(actual[i] - expected[i], 360.f), 0.f, 1e-3f) << "axis " << i;
}

// ---- events -----------------------------------------------------------------------------

struct EventCase {
    const char* what;
    bool loop;
    std::vector<float> eventTimes;      // event i calls Hit(i)
    // The number of entries is also the number of frames the case runs.
    std::vector<float> speeds;          // animator speed in each frame (a frame is 1/4 clip at speed 1)
    // Compared as a whole and in order, so an event too many fails a case just as a missing one
    // does.
    std::vector<std::string> expected;
};

class AnimationEvents : public Animation, public ::testing::WithParamInterface<EventCase> {};

TEST_P(AnimationEvents, FireOnceForEachTimeTheClipPassesThem) {
    const EventCase& c = GetParam();
    std::string events;
    // The index is passed as the argument, so "Hit 2" in the journal is the event at eventTimes[2]
    // wherever it stands in the list. The doubled braces are literal braces to the formatter.
    for (std::size_t i = 0; i < c.eventTimes.size(); ++i)
        events += (i ? ", " : "") + fmt::format(R"({{"state": "Clip", "time": {}, "method": "Hit", "arg": {}}})", c.eventTimes[i], i);
    Animator& a = OneState(fmt::format(R"({{"name": "Clip", "length": 1, "loop": {}}})", c.loop), R"("events": [)" + events + "]");
    // A speed s covers s/4 of the clip in a frame: 3.6 runs from 0 to 0.9 in one go and 8 covers
    // two whole loops.
    for (float speed : c.speeds) {
        a.SetSpeed(speed);
        runtime->Frame();
    }
    EXPECT_THAT(Journal::Entries(), ElementsAreArray(c.expected)) << c.what;
}

// The counts follow from the spans. Speeds 1 and 4 run 0 to 0.25, then to 1.25, passing 0.5 once;
// speeds 1 and 8 end at 2.25, passing 0.5 and 1.5. Eight frames at speed 1 end exactly on 2, so an
// event at 0 fires at 0, 1 and 2, and one at 1 fires at 1 and 2. A time that a frame ends on
// belongs to that frame, and at a wrap the event at 1 precedes the one at 0.
INSTANTIATE_TEST_SUITE_P(
    Clips, AnimationEvents,
    ::testing::Values(
        EventCase{"one frame jumping a whole loop passes the event once", true, {0.5f}, {1, 4}, {"Hero:Hit 0"}},
        EventCase{"one frame jumping two loops passes it twice", true, {0.5f}, {1, 8}, {"Hero:Hit 0", "Hero:Hit 0"}},
        EventCase{"several events in one frame fire in clip order", true, {0.6f, 0.2f, 0.4f}, {3.6f},
                  {"Hero:Hit 1", "Hero:Hit 2", "Hero:Hit 0"}},
        EventCase{"looping: an event at 0 fires at the start and at every wrap", true, {0.f}, {1, 1, 1, 1, 1, 1, 1, 1},
                  {"Hero:Hit 0", "Hero:Hit 0", "Hero:Hit 0"}},
        EventCase{"looping: an event at 1 fires at the end of every loop", true, {1.f}, {1, 1, 1, 1, 1, 1, 1, 1},
                  {"Hero:Hit 0", "Hero:Hit 0"}},
        EventCase{"looping: the end of one loop comes before the start of the next", true, {0.f, 1.f}, {4, 4},
                  {"Hero:Hit 0", "Hero:Hit 1", "Hero:Hit 0", "Hero:Hit 1", "Hero:Hit 0"}},
        EventCase{"not looping: an event at 0 fires once", false, {0.f}, {1, 1, 1, 1, 1, 1, 1, 1}, {"Hero:Hit 0"}},
        EventCase{"not looping: an event at 1 fires once when the clip ends", false, {1.f}, {1, 1, 1, 1, 1, 1, 1, 1},
                  {"Hero:Hit 0"}},
        EventCase{"not looping: a frame past the end fires what it passed, once", false, {0.5f, 1.f}, {8, 8, 8},
                  {"Hero:Hit 0", "Hero:Hit 1"}}));

TEST_F(Animation, EventArgumentsReachMethodsOfEveryKind) {
    OneState(R"({"name": "Clip", "length": 1, "loop": false})", R"("events": [
        {"state": "Clip", "time": 0.1, "method": "Step"},
        {"state": "Clip", "time": 0.2, "method": "Hit", "arg": 7},
        {"state": "Clip", "time": 0.3, "method": "Scale", "arg": 2},
        {"state": "Clip", "time": 0.4, "method": "Say", "arg": "hello"},
        {"state": "Clip", "time": 0.5, "method": "Hit"}])");
    // Two frames end exactly on 0.5, and an event at the end of a frame still belongs to it, so
    // the fifth event is included.
    runtime->RunFrames(2);
    // An integer reaches a method taking a float; no argument passes the default.
    EXPECT_THAT(Journal::Entries(), ElementsAre("Hero:Step", "Hero:Hit 7", "Hero:Scale 2.00", "Hero:Say hello", "Hero:Hit 0"));
}

TEST_F(Animation, AnEventThatPlaysAnotherStateEndsTheClipsOtherEvents) {
    Animator& a = OneState(R"({"name": "Clip", "length": 1, "loop": true}, {"name": "Other", "length": 1, "loop": true},
                              {"name": "Next", "length": 1})",
                           R"("events": [{"state": "Clip", "time": 0.25, "method": "PlayOther"},
                                         {"state": "Clip", "time": 0.5, "method": "Step"}],
                              "transitions": [{"from": "Clip", "to": "Next", "exitTime": 0.5}])");
    a.SetSpeed(4);   // one frame runs the whole clip, past the transition's exit time
    // The frame would run from 0 to 1. At 0.25 the event moves the animator to Other, and what is
    // left of the frame must then be dropped for Clip: otherwise Step at 0.5 would fire, or the
    // exit time at 0.5 would carry the animator on to Next.
    runtime->Frame();
    EXPECT_THAT(Journal::Entries(), ElementsAre("Hero:PlayOther"));
    EXPECT_EQ(a.CurrentStateName(), "Other");
}

TEST_F(Animation, AnEventThatSwitchesTheObjectOffStopsItsAnimation) {
    OneState(R"({"name": "Clip", "length": 1, "loop": true})",
             R"("events": [{"state": "Clip", "time": 0.25, "method": "SwitchOff"}, {"state": "Clip", "time": 0.5, "method": "Step"}])",
             R"("speed": 4)");
    // At speed 4 the first frame spans the whole clip, so SwitchOff and Step fall into the same
    // frame. The rest of that frame is dropped, and not even its own root motion is handed to the
    // listener.
    runtime->RunFrames(3);
    EXPECT_THAT(Journal::Entries(), ElementsAre("Hero:SwitchOff"));
    EXPECT_THAT(Listen("Hero").motions, IsEmpty());
}

TEST_F(Animation, EventsAppearInTheTranscript) {
    std::vector<std::string> lines;
    // The line arrives as a view, which owns no text, so it is copied into the vector.
    Transcript::SetWriter([&](std::string_view line) { lines.emplace_back(line); });
    OneState(R"({"name": "Clip", "length": 1, "loop": false})", R"("events": [{"state": "Clip", "time": 0.5, "method": "Step"}])");
    // Three frames end at 0.75 and pass the event once, so a second line would mean it was written
    // twice.
    runtime->RunFrames(3);
    int anim = 0;
    for (const auto& l : lines)
        if (l.find(R"("kind":"anim","object":"Hero","event":"Step")") != std::string::npos) ++anim;
    EXPECT_EQ(anim, 1);
}

TEST_F(Animation, AnEventNobodyHandlesIsReportedOnce) {
    OneState(R"({"name": "Clip", "length": 1, "loop": true})", R"("events": [{"state": "Clip", "time": 0.5, "method": "Nobody"}])");
    // Twelve frames are three loops, so the event comes due at 0.5, 1.5 and 2.5, yet the log holds
    // one message.
    runtime->RunFrames(12);
    EXPECT_EQ(log.Count("no behaviour of the object has the event method \"Nobody\""), 1);
}

// ---- transitions and triggers -----------------------------------------------------------

constexpr const char* kDoorStates = R"({"name": "Idle", "length": 1, "loop": true}, {"name": "Open", "length": 1, "loop": true})";

TEST_F(Animation, ATriggerWaitsForItsTransitionsExitTimeAndIsThenUsedUp) {
    Animator& a = OneState(kDoorStates, R"("parameters": [{"name": "Open", "kind": "trigger"}, {"name": "Back", "kind": "bool"}],
        "transitions": [{"from": "Idle", "to": "Open", "exitTime": 0.5, "conditions": [{"parameter": "Open"}]},
                        {"from": "Open", "to": "Idle", "conditions": [{"parameter": "Back", "test": "true"}]}])");
    // "Open" is the name of a state and of a trigger here. GetBool reads the trigger, which is how
    // the test sees whether it is still waiting.
    a.SetTrigger("Open");
    runtime->Frame();   // 0.25: the exit time is not reached
    EXPECT_EQ(a.CurrentStateName(), "Idle");
    EXPECT_TRUE(a.GetBool("Open"));
    runtime->Frame();   // 0.5
    EXPECT_EQ(a.CurrentStateName(), "Open");
    EXPECT_FALSE(a.GetBool("Open"));

    // Set where no transition tests it, it stays set for as long as it takes.
    a.SetTrigger("Open");
    // Five whole loops of Open go by. The transition that tests the trigger starts from Idle, so
    // nothing uses it up here.
    runtime->RunFrames(20);
    EXPECT_EQ(a.CurrentStateName(), "Open");
    EXPECT_TRUE(a.GetBool("Open"));
    a.SetBool("Back", true);
    runtime->Frame();
    EXPECT_EQ(a.CurrentStateName(), "Idle");
    // Back is a bool and stays true until it is cleared; left on, it would send the animator out
    // of Open again as soon as it got there.
    a.SetBool("Back", false);
    // Idle was entered anew at time 0, so its exit time has to be reached again: 0.25, then 0.5,
    // where the trigger set long before is finally taken.
    runtime->RunFrames(2);
    EXPECT_EQ(a.CurrentStateName(), "Open");
    EXPECT_FALSE(a.GetBool("Open"));

    a.SetBool("Back", true);
    runtime->Frame();
    a.SetBool("Back", false);
    a.SetTrigger("Open");
    // Taking the trigger back before a frame runs leaves nothing to see: the four frames below go
    // past the exit time at 0.5 and Idle stays.
    a.ResetTrigger("Open");
    runtime->RunFrames(4);
    EXPECT_EQ(a.CurrentStateName(), "Idle");
}

TEST_F(Animation, EventsUpToTheExitTimeFireAndTheRestBelongToNoOne) {
    Animator& a = OneState(R"({"name": "Idle", "length": 1, "loop": true}, {"name": "Next", "length": 1, "loop": true})",
                           R"("transitions": [{"from": "Idle", "to": "Next", "exitTime": 0.5}],
                              "events": [{"state": "Idle", "time": 0.4, "method": "Hit", "arg": 0},
                                         {"state": "Idle", "time": 0.75, "method": "Hit", "arg": 1},
                                         {"state": "Next", "time": 0, "method": "Hit", "arg": 2}])");
    runtime->Frame();   // 0.25
    // At speed 3 a frame covers 0.75, so this one would go from 0.25 to 1.0. The event at 0.4 lies
    // before the exit and fires, the one at 0.75 lies after it and does not.
    a.SetSpeed(3);
    runtime->Frame();   // would run to 1.0; the state ends at 0.5
    EXPECT_EQ(a.CurrentStateName(), "Next");
    EXPECT_THAT(Journal::Entries(), ElementsAre("Hero:Hit 0"));
    // The frame that enters Next leaves it at time 0 without playing it. Its event at 0 comes due
    // when the state first advances, which is this frame.
    runtime->Frame();
    EXPECT_THAT(Journal::Entries(), ElementsAre("Hero:Hit 0", "Hero:Hit 2"));
}

struct ConditionCase {
    const char* condition;
    const char* kind;
    // Holds all kinds in one field: a bool as 0 or not 0, an int as a whole number that is cast
    // back.
    float value;          // set before the frame
    bool moves;
};

class AnimationConditions : public Animation, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(AnimationConditions, DecideTheTransition) {
    const ConditionCase& c = GetParam();
    // The condition goes in as an argument, not as part of the format, so its own braces need no
    // doubling.
    Animator& a = OneState(kDoorStates, fmt::format(R"("parameters": [{{"name": "P", "kind": "{}"}}],
        "transitions": [{{"from": "Idle", "to": "Open", "conditions": [{}]}}])", c.kind, c.condition));
    // The setter has to fit the declared kind. One of another kind logs a warning and leaves the
    // parameter alone, and the case would then test the default value.
    if (std::string(c.kind) == "float") a.SetFloat("P", c.value);
    else if (std::string(c.kind) == "int") a.SetInt("P", static_cast<int>(c.value));
    else a.SetBool("P", c.value != 0.f);
    // One frame is enough, since a transition without an exit time is taken in the first frame in
    // which its conditions hold.
    runtime->Frame();
    EXPECT_EQ(a.IsInState("Open"), c.moves) << c.condition << " with " << c.value;
}

// "greater" is strict: 0.1 does not exceed 0.1. That case also needs the limit to be compared as a
// float, because 0.1f is slightly above the double 0.1 and would pass against it. A condition on a
// bool with no "test" asks for true.
INSTANTIATE_TEST_SUITE_P(
    Tests, AnimationConditions,
    ::testing::Values(ConditionCase{R"({"parameter": "P", "test": "true"})", "bool", 1, true},
                      ConditionCase{R"({"parameter": "P", "test": "true"})", "bool", 0, false},
                      ConditionCase{R"({"parameter": "P", "test": "false"})", "bool", 0, true},
                      ConditionCase{R"({"parameter": "P"})", "bool", 1, true},
                      ConditionCase{R"({"parameter": "P", "test": "greater", "value": 0.1})", "float", 0.2f, true},
                      ConditionCase{R"({"parameter": "P", "test": "greater", "value": 0.1})", "float", 0.1f, false},
                      ConditionCase{R"({"parameter": "P", "test": "less", "value": 0.1})", "float", 0.05f, true},
                      ConditionCase{R"({"parameter": "P", "test": "equals", "value": 3})", "int", 3, true},
                      ConditionCase{R"({"parameter": "P", "test": "equals", "value": 3})", "int", 4, false},
                      ConditionCase{R"({"parameter": "P", "test": "notEquals", "value": 3})", "int", 4, true},
                      ConditionCase{R"({"parameter": "P", "test": "less", "value": 3})", "int", 2, true}));

// An animator that sits in a still state skips asking its transitions again until
// something they depend on changes; each kind of change must still be seen at the next
// frame, however long the animator has been quiet.
TEST_F(Animation, AQuietAnimatorNoticesEveryChangeItsTransitionsDependOn) {
    // Four separate transitions lead from Idle to Go, one for each kind of parameter, while the
    // way back asks for three conditions at once. A value left over from one round would therefore
    // hold the animator in Go.
    Animator& a = OneState(R"({"name": "Idle", "length": 1, "loop": true}, {"name": "Go", "length": 1, "loop": true},
                              {"name": "Late", "length": 1, "loop": true})",
                           R"("parameters": [{"name": "F", "kind": "float"}, {"name": "I", "kind": "int"}, {"name": "B", "kind": "bool"},
                                             {"name": "T", "kind": "trigger"}],
                              "transitions": [{"from": "Idle", "to": "Go", "conditions": [{"parameter": "F", "test": "greater", "value": 0.5}]},
                                              {"from": "Idle", "to": "Go", "conditions": [{"parameter": "I", "test": "equals", "value": 2}]},
                                              {"from": "Idle", "to": "Go", "conditions": [{"parameter": "B", "test": "true"}]},
                                              {"from": "Idle", "to": "Go", "conditions": [{"parameter": "T"}]},
                                              {"from": "Idle", "to": "Late", "exitTime": 40},
                                              {"from": "Go", "to": "Idle", "conditions": [{"parameter": "F", "test": "less", "value": 0.5},
                                                  {"parameter": "I", "test": "notEquals", "value": 2}, {"parameter": "B", "test": "false"}]}])");
    struct Change {
        const char* what;
        // `undo` has to make the way back from Go open again. For the trigger it is empty, because
        // taking the transition has already used it up.
        std::function<void()> set, undo;
    };
    const std::vector<Change> changes = {
        {"float", [&] { a.SetFloat("F", 0.75f); }, [&] { a.SetFloat("F", 0.f); }},
        {"int", [&] { a.SetInt("I", 2); }, [&] { a.SetInt("I", 0); }},
        {"bool", [&] { a.SetBool("B", true); }, [&] { a.SetBool("B", false); }},
        {"trigger", [&] { a.SetTrigger("T"); }, [] {}},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        // Six frames are 1.5 loops with no parameter touched, long enough for the animator to have
        // stopped asking. The exit time of 40 is far off, and each return to Idle starts its count
        // again.
        runtime->RunFrames(6);   // quiet in Idle
        ASSERT_EQ(a.CurrentStateName(), "Idle");
        c.set();
        // Exactly one frame is allowed between a change and its effect; noticing it a frame later
        // fails here.
        runtime->Frame();
        EXPECT_EQ(a.CurrentStateName(), "Go");
        c.undo();
        runtime->Frame();
        EXPECT_EQ(a.CurrentStateName(), "Idle");
    }
    // A change that leaves the answer as it was, then one that does not, both in one quiet spell.
    runtime->RunFrames(3);
    // 0.25 is a real change but stays under the limit of 0.5. The animator asks, gets the same
    // answer and goes quiet again, and it must still notice the next change to 0.9.
    a.SetFloat("F", 0.25f);
    runtime->Frame();
    EXPECT_EQ(a.CurrentStateName(), "Idle");
    a.SetFloat("F", 0.9f);
    runtime->Frame();
    EXPECT_EQ(a.CurrentStateName(), "Go");
    a.SetFloat("F", 0.f);
    runtime->Frame();

    // Play re-enters the still state: its exit time counts from the new entry, and is met
    // on the frame it is reached after a long quiet spell.
    ASSERT_TRUE(a.Play("Idle"));
    // The time counts loops beyond 1, so 159 frames stand at 39.75 and the 160th reaches 40
    // exactly. If the time in Idle before Play still counted, Late would come too early.
    runtime->RunFrames(159);   // 39.75 clip lengths
    EXPECT_EQ(a.CurrentStateName(), "Idle");
    runtime->Frame();
    EXPECT_EQ(a.CurrentStateName(), "Late");
}

TEST_F(Animation, AnAnimatorAtRestSleepsAndWakesAsIfItHadRunAllAlong) {
    // Still waits for "Go"; nothing but a parameter can end it, so an animator there with
    // nobody listening sleeps. Each sleeper has an awake twin (a listener on its object
    // keeps it awake) that gets the same calls: their states and times must agree.
    AddSleepyController();
    // Each twin follows its sleeper, and the real-time pair differs from the others in its update
    // mode alone. Last has no twin and just adds to the count of those at rest.
    _objects = Sleeper("First", false) + "," + Sleeper("Twin", true) + "," + Sleeper("RealSleeper", false, R"(, "updateMode": "real")") +
               "," + Sleeper("RealTwin", true, R"(, "updateMode": "real")") + "," + Sleeper("Later", false) + "," +
               Sleeper("LaterTwin", true) + "," + Sleeper("Last", false);
    Go();
    auto* system = runtime->GetSystem<AnimationSystem>();
    Animator &first = Anim("First"), &twin = Anim("Twin"), &later = Anim("Later"), &laterTwin = Anim("LaterTwin");
    // Compares the three pairs by state, by time and by the length of the last frame. Asking a
    // sleeper must give what its awake twin has, although the sleeper has not been run in between.
    auto agree = [&](const char* when) {
        SCOPED_TRACE(when);
        for (auto [a, b] : {std::pair{"First", "Twin"}, std::pair{"RealSleeper", "RealTwin"}, std::pair{"Later", "LaterTwin"}}) {
            EXPECT_EQ(Anim(a).CurrentStateName(), Anim(b).CurrentStateName()) << a;
            EXPECT_NEAR(Anim(a).NormalizedTime(), Anim(b).NormalizedTime(), 1e-6) << a;
            EXPECT_EQ(Anim(a).LastMotion().deltaTime, Anim(b).LastMotion().deltaTime) << a;
        }
    };
    runtime->RunFrames(5);
    EXPECT_EQ(system->RestingCount(), 4u);   // First, RealSleeper, Later, Last
    agree("asleep a while");
    // Five frames of 0.25 s over a clip of 2 s: 0.625.
    EXPECT_NEAR(first.NormalizedTime(), 5 * 0.25 / 2, 1e-6);

    // The game pauses: the real-time sleeper's time runs on, the game-time ones' stands.
    Time::SetScale(0.f);
    // With the scale at 0 the real-time pair goes on by 3 × 0.125, from 0.625 to 1.0, and the
    // game-time pairs stay at 0.625.
    runtime->RunFrames(3);
    agree("paused");
    Time::SetScale(1.f);

    // Faster, switched off and on again, and back to the same value: each wakes it (or
    // not) exactly as the twin hears it.
    for (Animator* a : {&later, &laterTwin}) a->SetSpeed(3.f);
    // The new speed counts from here on and not for the time already slept: two frames add 2 ×
    // 0.375, from 0.625 to 1.375.
    runtime->RunFrames(2);
    agree("faster");
    for (const char* name : {"Later", "LaterTwin"}) Obj(name).SetActive(false);
    // An inactive object's clip stands still, so these four frames must not be added when the
    // sleeper is brought up to date later.
    runtime->RunFrames(4);
    for (const char* name : {"Later", "LaterTwin"}) Obj(name).SetActive(true);
    runtime->RunFrames(2);
    agree("off for four frames");
    for (Animator* a : {&first, &twin}) a->SetBool("Go", false);   // already false: stays asleep
    // Asked without running a frame: a call that changes nothing must not wake the animator even
    // for a moment.
    EXPECT_EQ(system->RestingCount(), 4u);

    // A listener joining a sleeper's object wakes it: it hears every frame from then on.
    auto* late = Obj("Later").AddComponent<Listener>();
    // A sleeping animator has no one to report to. Once a listener is there, both frames must
    // reach it, which takes Later out of the count and leaves RealSleeper, First and Last.
    runtime->RunFrames(2);
    EXPECT_EQ(late->motions.size(), 2u);
    EXPECT_EQ(system->RestingCount(), 3u);
    Objects::Destroy(late);
    // With the listener gone, nothing keeps Later awake and it goes back to rest within these two
    // frames, its time still in step with its twin's.
    runtime->RunFrames(2);
    EXPECT_EQ(system->RestingCount(), 4u);
    agree("listened to for a while");

    for (Animator* a : {&first, &twin}) a->SetBool("Go", true);
    // The change is seen in the very next frame, so First enters Shake together with the twin that
    // was awake throughout.
    runtime->Frame();
    EXPECT_TRUE(first.IsInState("Shake"));
    EXPECT_EQ(system->RestingCount(), 3u);
    agree("woken by a parameter");
    for (Animator* a : {&first, &twin}) a->SetBool("Go", false);
    // The first frame takes the transition back to Still, and by the end of the second First is at
    // rest again.
    runtime->RunFrames(2);
    EXPECT_EQ(system->RestingCount(), 4u);
    agree("asleep again");
}

TEST_F(Animation, ASleeperWokenDuringTheWalkTakesTheChangeInItsOwnTurn) {
    // An animation event of the caller wakes one sleeper made before it (the walk has
    // passed it: it shakes from the next frame) and one made after it (still to come: it
    // shakes this frame), as animators that never slept would. Another event slows a
    // sleeper after it and its awake twin: this frame already runs at the new speed.
    AddSleepyController();
    // All four events sit at 0.5, so both wake-ups and both changes of speed happen within one
    // frame, during the Caller's turn.
    AddController("Caller", R"("states": [{"name": "Clip", "length": 1, "loop": false}],
        "events": [{"state": "Clip", "time": 0.5, "method": "Poke", "arg": "First"}, {"state": "Clip", "time": 0.5, "method": "Poke", "arg": "Last"},
                   {"state": "Clip", "time": 0.5, "method": "Slow", "arg": "Later"}, {"state": "Clip", "time": 0.5, "method": "Slow", "arg": "LaterTwin"}])");
    // The order matters: animators take their turns in creation order, so First has had its turn
    // when the Caller's events fire, while Last, Later and LaterTwin still have theirs ahead.
    _objects = Sleeper("Twin", true) + "," + Sleeper("First", false) + R"(, {"name": "Caller", "components": [{"type": "Animator", "controller": "Caller"}, {"type": "Listener"}]}, )" +
               Sleeper("Last", false) + "," + Sleeper("Later", false) + "," + Sleeper("LaterTwin", true);
    Go();
    runtime->Frame();
    // First, Last and Later rest; the two twins and the Caller have listeners and stay awake.
    EXPECT_EQ(runtime->GetSystem<AnimationSystem>()->RestingCount(), 3u);
    // The limit of eight frames turns an event that does not come into a failed assertion below
    // instead of an endless loop. The clip reaches 0.5 in the second frame.
    for (int frame = 0; frame < 8 && Journal::Entries().empty(); ++frame) runtime->Frame();
    // Slow writes no note, so the two Pokes are all the journal holds although four events fired.
    ASSERT_THAT(Journal::Entries(), ElementsAre("Caller:Poke First", "Caller:Poke Last"));
    EXPECT_TRUE(Anim("First").IsInState("Still"));
    // First was already counted for this frame when it was woken. Running it again, or bringing it
    // up to date twice, would put it 0.125 ahead of its twin.
    EXPECT_NEAR(Anim("First").NormalizedTime(), Anim("Twin").NormalizedTime(), 1e-9);   // this frame counted once
    EXPECT_TRUE(Anim("Last").IsInState("Shake"));
    // The first frame ran at full speed and this one at half: 0.125 + 0.0625 = 0.1875. Using the
    // old speed for the frame of the change would give 0.25.
    EXPECT_NEAR(Anim("Later").NormalizedTime(), Anim("LaterTwin").NormalizedTime(), 1e-9);
    runtime->Frame();
    EXPECT_NEAR(Anim("Later").NormalizedTime(), Anim("LaterTwin").NormalizedTime(), 1e-9);
    EXPECT_TRUE(Anim("First").IsInState("Shake"));
    // Last entered Shake in the frame before and has now played 0.25 of it. First enters Shake in
    // this frame and so shows its start.
    EXPECT_NEAR(Obj("Last").LocalPosition().y, 0.25f, 1e-5f);   // a frame further into Shake than First
    EXPECT_NEAR(Obj("First").LocalPosition().y, 0.f, 1e-5f);
}

TEST_F(Animation, FromAnyStateABoolHoldsTheStateAndATriggerRestartsIt) {
    Animator& a = OneState(R"({"name": "Idle", "length": 1, "loop": true}, {"name": "Shake", "length": 1, "loop": true},
                              {"name": "Shoot", "length": 1, "loop": true})",
                           R"("parameters": [{"name": "Shaking", "kind": "bool"}, {"name": "Shoot", "kind": "trigger"}],
                              "transitions": [{"from": "any", "to": "Shake", "conditions": [{"parameter": "Shaking", "test": "true"}]},
                                              {"from": "any", "to": "Shoot", "conditions": [{"parameter": "Shoot"}]}])");
    a.SetBool("Shaking", true);
    // The bool stays true through all three frames and the transition starts from any state, Shake
    // included. If it were taken again while already in Shake, the time would read 0 instead of
    // 0.5.
    runtime->RunFrames(3);
    EXPECT_EQ(a.CurrentStateName(), "Shake");
    EXPECT_FLOAT_EQ(a.NormalizedTime(), 0.5f);   // entered in the first frame, then played on
    // Shaking is cleared first, as it would otherwise pull the animator out of Shoot again.
    a.SetBool("Shaking", false);
    a.SetTrigger("Shoot");
    runtime->RunFrames(3);
    EXPECT_EQ(a.CurrentStateName(), "Shoot");
    EXPECT_FLOAT_EQ(a.NormalizedTime(), 0.5f);
    // Shoot is already playing, but a trigger is a single request, so it starts the state over;
    // the time falls from 0.5 back to 0.
    a.SetTrigger("Shoot");
    runtime->Frame();
    EXPECT_EQ(a.CurrentStateName(), "Shoot");
    EXPECT_FLOAT_EQ(a.NormalizedTime(), 0.f);
}

TEST_F(Animation, PlayEntersAStateAtOnce) {
    Animator& a = OneState(R"({"name": "Start", "length": 1, "loop": true}, {"name": "End", "length": 2, "loop": false})",
                           R"("defaultState": "Start", "events": [{"state": "End", "time": 0.5, "method": "Step"}])");
    runtime->Frame();
    // The new state and time can be read right after the call, before any frame has run.
    EXPECT_TRUE(a.Play("End", 0.5f));
    EXPECT_EQ(a.CurrentStateName(), "End");
    EXPECT_FLOAT_EQ(a.NormalizedTime(), 0.5f);
    // End lasts 2 seconds, so the frame adds 0.125 and the time goes from 0.5 to 0.625.
    runtime->Frame();   // the event at the time it was entered at is due
    EXPECT_THAT(Journal::Entries(), ElementsAre("Hero:Step"));
    EXPECT_FLOAT_EQ(a.NormalizedTime(), 0.625f);
    // The start time is limited to the clip: 7 becomes 1.
    EXPECT_TRUE(a.Play("End", 7.f));   // a clip that does not loop stops at its end
    EXPECT_FLOAT_EQ(a.NormalizedTime(), 1.f);
    EXPECT_TRUE(a.Play("Start"));
    EXPECT_FLOAT_EQ(a.NormalizedTime(), 0.f);
}

// ---- time, enabling and pausing ---------------------------------------------------------

TEST_F(Animation, ARealTimeAnimatorRunsWhileTheGameIsPausedAndAGameTimeOneDoesNot) {
    AddController("C", R"("states": [{"name": "Clip", "length": 1, "loop": true}],
                          "events": [{"state": "Clip", "time": 0.5, "method": "Step"}])");
    AddAnimated("Game", "C");
    AddAnimated("Tutorial", "C", R"("updateMode": "real")");
    Go();
    Time::SetScale(0.f);
    runtime->RunFrames(4);
    EXPECT_FLOAT_EQ(Anim("Game").NormalizedTime(), 0.f);
    // One whole loop reads as 1, not as 0: the normalised time keeps counting across wraps.
    EXPECT_FLOAT_EQ(Anim("Tutorial").NormalizedTime(), 1.f);
    EXPECT_THAT(Journal::Entries(), ElementsAre("Tutorial:Step"));
    Time::SetScale(1.f);
    // Game goes from 0 to 0.5 and Tutorial from 1 to 1.5, so both events fall into the same frame
    // and the journal shows who took its turn first.
    runtime->RunFrames(2);
    EXPECT_THAT(Journal::Entries(), ElementsAre("Tutorial:Step", "Game:Step", "Tutorial:Step"));   // creation order
}

struct PauseCase {
    const char* what;
    bool disableAnimator;   // else: deactivate the object
};

class AnimationStopped : public Animation, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(AnimationStopped, DoesNotAdvanceButKeepsParametersSetMeanwhile) {
    const PauseCase& c = GetParam();
    Animator& a = OneState(R"({"name": "Idle", "length": 1, "loop": true}, {"name": "Run", "length": 1, "loop": true})",
                           R"("parameters": [{"name": "Run", "kind": "bool"}],
                              "transitions": [{"from": "Idle", "to": "Run", "conditions": [{"parameter": "Run", "test": "true"}]}],
                              "events": [{"state": "Idle", "time": 0.5, "method": "Step"}])");
    runtime->Frame();
    // Both ways of stopping go through here, so the same checks hold for a disabled animator and
    // for an inactive object.
    auto stop = [&](bool off) {
        if (c.disableAnimator) a.SetEnabled(!off);
        else Obj("Hero").SetActive(!off);
    };
    stop(true);
    a.SetBool("Run", true);
    // Eight frames would be two loops, enough for two Steps and the change to Run if the animator
    // were still moving.
    runtime->RunFrames(8);
    EXPECT_EQ(a.CurrentStateName(), "Idle") << c.what;
    EXPECT_FLOAT_EQ(a.NormalizedTime(), 0.25f);
    EXPECT_TRUE(a.GetBool("Run"));
    EXPECT_THAT(Journal::Entries(), IsEmpty());
    stop(false);
    // The clip first moves from 0.25 to 0.5, which fires Step, and the transition is taken at the
    // end of that same frame. Going to Run first would have lost the event.
    runtime->Frame();
    EXPECT_EQ(a.CurrentStateName(), "Run");
    EXPECT_THAT(Journal::Entries(), ElementsAre("Hero:Step"));   // the clip moved on from where it stood
}

INSTANTIATE_TEST_SUITE_P(Ways, AnimationStopped,
                         ::testing::Values(PauseCase{"animator disabled", true}, PauseCase{"object inactive", false}));

struct StillCase {
    const char* what;
    float timeScale;
    float speedParameter;
};

class AnimationStandingStill : public Animation, public ::testing::WithParamInterface<StillCase> {};

TEST_P(AnimationStandingStill, IsSafeAndMovesNothing) {
    const StillCase& c = GetParam();
    // The state has a root velocity, a turn, a track and an event, so whatever should stand still
    // has something that could move.
    Animator& a = OneState(R"({"name": "Run", "length": 1, "loop": true, "speedParameter": "MovementSpeed",
                              "rootVelocity": [0, 0, 2], "rootAngularVelocity": [0, 30, 0],
                              "tracks": {"alpha": [{"t": 0, "value": 0.5}, {"t": 1, "value": 1}]}})",
                           R"("parameters": [{"name": "MovementSpeed", "kind": "float", "default": 1}],
                              "events": [{"state": "Run", "time": 0, "method": "Step"}])",
                           R"("applyRootMotion": true)");
    a.SetFloat("MovementSpeed", c.speedParameter);
    Time::SetScale(c.timeScale);
    runtime->RunFrames(3);
    // The event sits at 0, where the clip stands, but it comes due only when the clip advances,
    // and here it does not.
    EXPECT_THAT(Journal::Entries(), IsEmpty()) << c.what;
    EXPECT_FLOAT_EQ(a.NormalizedTime(), 0.f);
    const auto& motions = Listen("Hero").motions;
    // Standing still does not silence the animator: a report comes for each of the three frames,
    // with zero movement in it.
    ASSERT_EQ(motions.size(), 3u);
    for (const RootMotion& m : motions) {
        EXPECT_EQ(m.deltaPosition, Vec3(0.f));
        EXPECT_EQ(m.deltaRotation, kIdentity);
        EXPECT_TRUE(std::isfinite(m.deltaTime));
        EXPECT_EQ(m.animator, &a);
    }
    EXPECT_EQ(Obj("Hero").Position(), Vec3(0.f));
    // The pose is still applied at time 0. The target started at 1, so 0.5 shows that the first
    // key was written.
    EXPECT_FLOAT_EQ(Fade("Hero").alpha, 0.5f);
}

// A negative or NaN speed parameter counts as a speed of 0: the clip neither runs backwards nor
// lets NaN into the time or the position.
INSTANTIATE_TEST_SUITE_P(Causes, AnimationStandingStill,
                         ::testing::Values(StillCase{"paused game", 0.f, 1.f}, StillCase{"speed parameter 0", 1.f, 0.f},
                                           StillCase{"negative speed parameter", 1.f, -2.f},
                                           StillCase{"broken speed parameter", 1.f, NAN}));

// ---- root motion ------------------------------------------------------------------------

struct MotionCase {
    const char* what;
    float stateSpeed;
    float speedParameter;
    float animatorSpeed;
    bool apply;
    // The root velocity of 2 times the three speeds times one second; "all three" gives 2 × 0.5 ×
    // 2 × 0.5 = 1.
    float distance;   // over four frames (one second)
};

class RootMotionSpeed : public Animation, public ::testing::WithParamInterface<MotionCase> {};

TEST_P(RootMotionSpeed, ScalesWithEverySpeedAndMovesOnlyWhenApplied) {
    const MotionCase& c = GetParam();
    // Turned a quarter to the right, the clip's forward is the world's +x.
    Animator& a = OneState(fmt::format(R"({{"name": "Run", "length": 0.8, "loop": true, "speed": {}, "speedParameter": "MovementSpeed",
                                           "rootVelocity": [0, 0, 2]}})", c.stateSpeed),
                           R"("parameters": [{"name": "MovementSpeed", "kind": "float", "default": 1}])",
                           fmt::format(R"("applyRootMotion": {}, "speed": {})", c.apply, c.animatorSpeed),
                           R"("rotation": [0, 90, 0])");
    a.SetFloat("MovementSpeed", c.speedParameter);
    // The clip lasts 0.8 s, so at full speed the fourth frame crosses its end. The full distance
    // of 2 therefore also shows that no movement is lost at the wrap.
    runtime->RunFrames(4);
    Vec3 reported{0.f};
    for (const RootMotion& m : Listen("Hero").motions) {
        EXPECT_FLOAT_EQ(m.deltaTime, 0.25f);
        reported += m.deltaPosition;
    }
    // The reported movement is already turned into the world's axes, and it is the same whether or
    // not it is applied.
    ExpectNear(reported, {c.distance, 0.f, 0.f});
    // Without applying, the object stays where it was and the movement is left to whoever listens.
    ExpectNear(Obj("Hero").Position(), c.apply ? Vec3(c.distance, 0.f, 0.f) : Vec3(0.f));
    ExpectNear(a.LastMotion().deltaPosition, {c.distance / 4.f, 0.f, 0.f});
}

INSTANTIATE_TEST_SUITE_P(Speeds, RootMotionSpeed,
                         ::testing::Values(MotionCase{"full speed", 1.f, 1.f, 1.f, true, 2.f},
                                           MotionCase{"state at half speed", 0.5f, 1.f, 1.f, true, 1.f},
                                           MotionCase{"speed parameter at half", 1.f, 0.5f, 1.f, true, 1.f},
                                           MotionCase{"animator at half speed", 1.f, 1.f, 0.5f, true, 1.f},
                                           MotionCase{"all three", 0.5f, 2.f, 0.5f, true, 1.f},
                                           MotionCase{"not applied", 1.f, 1.f, 1.f, false, 2.f},
                                           MotionCase{"half speed, not applied", 0.5f, 1.f, 1.f, false, 1.f}));

TEST_F(Animation, RootRotationTurnsTheObjectWhenApplied) {
    AddController("C", R"("states": [{"name": "Turn", "length": 1, "loop": true, "rootAngularVelocity": [0, 90, 0]}])");
    AddAnimated("Applied", "C", R"("applyRootMotion": true)");
    AddAnimated("Reported", "C");
    Go();
    runtime->RunFrames(2);
    EXPECT_NEAR(Obj("Applied").EulerAngles().y, 45.f, 1e-3f);
    EXPECT_NEAR(Obj("Reported").EulerAngles().y, 0.f, 1e-3f);
    // One frame of 90 degrees a second is 22.5 degrees. The listener gets this even on the object
    // that is not turned.
    EXPECT_NEAR(AngleBetween(Listen("Reported").motions.back().deltaRotation, kIdentity), 22.5f, 1e-2f);
}

TEST_F(Animation, AClipThatDoesNotLoopStopsMovingAtItsEnd) {
    OneState(R"({"name": "Jump", "length": 0.5, "loop": false, "rootVelocity": [0, 0, 4]})", "", R"("applyRootMotion": true)");
    // The clip is over after two frames, having moved 0.5 s × 4 = 2. The four frames after it are
    // still reported, with no movement.
    runtime->RunFrames(6);
    ExpectNear(Obj("Hero").Position(), {0.f, 0.f, 2.f});
    EXPECT_EQ(Listen("Hero").motions.back().deltaPosition, Vec3(0.f));
}

// ---- animated properties ----------------------------------------------------------------

TEST_F(Animation, AlphaAndColourTracksDriveTheObjectsFadeTarget) {
    // The alpha keys are out of order on purpose; they have to be put in order by time before
    // values between them make sense.
    OneState(R"({"name": "Fade", "length": 1, "loop": false, "tracks": {
        "alpha": [{"t": 1, "value": 1}, {"t": 0, "value": 0}, {"t": 0.5, "value": 0.8}],
        "color": [{"t": 0, "value": "#000000"}, {"t": 1, "value": "#ffffff"}]}})");
    FadeTarget& f = Fade("Hero");
    runtime->Frame();   // 0.25: halfway to the middle key
    EXPECT_FLOAT_EQ(f.alpha, 0.4f);
    EXPECT_FLOAT_EQ(f.color.r, 0.25f);
    // At 0.5 the alpha is exactly on its middle key, while the colour has two keys and is halfway
    // between black and white.
    runtime->Frame();
    EXPECT_FLOAT_EQ(f.alpha, 0.8f);
    EXPECT_FLOAT_EQ(f.color.g, 0.5f);
    runtime->RunFrames(4);   // past the end the last keys hold
    EXPECT_FLOAT_EQ(f.alpha, 1.f);
    EXPECT_EQ(f.color, Color::White());
}

TEST_F(Animation, AStateLeftAtItsExitTimeShowsItsPoseThereBeforeTheNextOne) {
    // Frames of 0.3 s: the fade's exit at 1.0 falls inside the fourth frame.
    AddController("C", R"("states": [
        {"name": "FadeIn", "length": 1, "loop": false, "tracks": {"alpha": [{"t": 0, "value": 0}, {"t": 1, "value": 1}],
                                                                   "position": [{"t": 0, "value": [0, 0, 0]}, {"t": 1, "value": [0, 2, 0]}]}},
        {"name": "Shown", "length": 1, "loop": true}],
        "transitions": [{"from": "FadeIn", "to": "Shown", "exitTime": 1}])");
    _objects = R"({"name": "Screen", "components": [{"type": "Animator", "controller": "C"}, {"type": "FadeTarget"}]})";
    Go();
    // Go has installed the quarter-second clock, so this one has to come after it.
    runtime->SetFrameClock(std::make_unique<SimulatedFrameClock>(0.3));
    runtime->RunFrames(3);
    EXPECT_NEAR(Fade("Screen").alpha, 0.9f, 1e-5f);
    // The frame would run to 1.2 but leaves FadeIn at 1.0. Shown has no tracks, so without a last
    // pose at the exit the alpha would stay at 0.9 and the height at 1.8 for good.
    runtime->Frame();
    EXPECT_TRUE(Anim("Screen").IsInState("Shown"));
    EXPECT_FLOAT_EQ(Fade("Screen").alpha, 1.f);
    EXPECT_NEAR(Obj("Screen").LocalPosition().y, 2.f, 1e-5f);
}

TEST_F(Animation, TracksReachTheFadeTargetThatIsThereNowAsTargetsComeAndGo) {
    AddController("C", R"("states": [{"name": "Glow", "length": 1, "loop": true,
        "tracks": {"alpha": [{"t": 0, "value": 0}, {"t": 1, "value": 1}]}}])");
    _objects = R"({"name": "Lamp", "components": [{"type": "Animator", "controller": "C"}]})";
    Go();
    // The clip's time runs on even though its track has no target, so the one added next starts at
    // the current value and not at 0.
    runtime->Frame();   // nobody takes the alpha yet
    auto* first = Obj("Lamp").AddComponent<FadeTarget>();
    runtime->Frame();   // 0.5
    EXPECT_FLOAT_EQ(first->alpha, 0.5f);
    auto* second = Obj("Lamp").AddComponent<FadeTarget>();
    // With two targets on the object the alpha goes to one of them, the first; the second keeps
    // its initial 1.
    runtime->Frame();   // the first one still comes first
    EXPECT_FLOAT_EQ(first->alpha, 0.75f);
    EXPECT_FLOAT_EQ(second->alpha, 1.f);
    Objects::Destroy(first);
    // From 0.75 the clip goes to 1.0 and then 1.25. The track has to let go of the destroyed
    // target and find the one that remains.
    runtime->RunFrames(2);   // 0.25 of the next loop
    EXPECT_FLOAT_EQ(second->alpha, 0.25f);
}

TEST_F(Animation, AClipThatAnimatesNothingKeepsItsTimeAndTellsListenersThatJoinLater) {
    // An idle loop with no tracks, events or motion on an object where nobody listens:
    // its exit time still comes on time, and a listener added later hears every frame.
    AddController("C", R"("states": [{"name": "Idle", "length": 1, "loop": true},
        {"name": "Rise", "length": 1, "loop": false, "tracks": {"position": [{"t": 0, "value": [0, 0, 0]}, {"t": 1, "value": [0, 4, 0]}]}}],
        "transitions": [{"from": "Idle", "to": "Rise", "exitTime": 1.5}])");
    _objects = R"({"name": "Trap", "components": [{"type": "Animator", "controller": "C"}]})";
    Go();
    Animator& a = Anim("Trap");
    runtime->RunFrames(3);   // 0.75 of a loop
    // The length of the last frame can be read although nobody listened and the clip had nothing
    // to show.
    EXPECT_EQ(a.LastMotion().deltaTime, static_cast<float>(kFrame));
    auto* late = Obj("Trap").AddComponent<Listener>();
    // The listener joined after three frames and hears exactly the two that follow.
    runtime->RunFrames(2);   // 1.25 loops
    EXPECT_TRUE(a.IsInState("Idle"));
    EXPECT_EQ(late->motions.size(), 2u);
    Objects::Destroy(late);
    // Removing the listener must not disturb the count: six frames of 0.25 make 1.5, so the change
    // comes now.
    runtime->Frame();        // 1.5: the exit time
    EXPECT_TRUE(a.IsInState("Rise"));
    // Rise was entered at 0 in the frame before, so two frames bring it to 0.5, half of the height
    // of 4.
    runtime->RunFrames(2);
    EXPECT_NEAR(Obj("Trap").LocalPosition().y, 2.f, 1e-5f);
}

// A figure's limbs: the states animate parts of the object by their paths, each part's
// offsets taken back when another state takes over, and a part the object lacks is told
// once while the rest plays.
TEST_F(Animation, PartsOfTheObjectAreAnimatedByTheirPathsAndHandOverBetweenStates) {
    // The leg is animated in both states, the hips in Run alone, and "Tail" names a part that the
    // object below does not have. A track with a single key holds its value for the whole clip.
    AddController("Figure", R"("parameters": [{"name": "Run", "kind": "bool"}], "defaultState": "Idle",
        "states": [
          {"name": "Idle", "length": 1, "loop": true,
           "parts": [{"path": "Hips/Leg", "tracks": {"rotation": [{"t": 0, "value": [10, 0, 0]}]}}]},
          {"name": "Run", "length": 1, "loop": true, "tracks": {"position": [{"t": 0, "value": [0, 0, 0]}, {"t": 1, "value": [0, 1, 0]}]},
           "parts": [{"path": "Hips/Leg", "tracks": {"rotation": [{"t": 0, "value": [0, 0, 0]}, {"t": 1, "value": [-40, 0, 0]}]}},
                     {"path": "Hips", "tracks": {"position": [{"t": 0, "value": [0, 0, 0]}, {"t": 1, "value": [0, 0, 2]}]}},
                     {"path": "Tail", "tracks": {"scale": [{"t": 0, "value": [2, 2, 2]}]}}]}],
        "transitions": [{"from": "Idle", "to": "Run", "conditions": [{"parameter": "Run", "test": "true"}]},
                        {"from": "Run", "to": "Idle", "conditions": [{"parameter": "Run", "test": "false"}]}])");
    // Hips and Leg get poses of their own that differ from zero, so the test can tell an offset
    // added to the pose from a value that replaces it.
    _objects = R"({"name": "Hero", "components": [{"type": "Animator", "controller": "Figure"}],
        "children": [{"name": "Hips", "position": [0, 1, 0], "children": [{"name": "Leg", "rotation": [0, 30, 0]}]}]})";
    Go();
    SceneObject& hips = Obj("Hero/Hips");
    SceneObject& leg = Obj("Hero/Hips/Leg");
    runtime->Frame();
    ExpectAngles(leg.LocalEulerAngles(), {10.f, 30.f, 0.f});   // the offset rides on the pose it was given
    Anim("Hero").SetBool("Run", true);
    runtime->Frame();   // enters Run at its start
    runtime->Frame();   // a quarter of the clip
    // A quarter of the way to -40 is -10. Idle's offset of 10 has been taken back first; were it
    // still there, the angle would be 0.
    ExpectAngles(leg.LocalEulerAngles(), {-10.f, 30.f, 0.f});
    ExpectNear(hips.LocalPosition(), {0.f, 1.f, 0.5f});
    ExpectNear(Obj("Hero").LocalPosition(), {0.f, 0.25f, 0.f});
    EXPECT_EQ(log.Count("animates the part \"Tail\", which Hero does not have"), 1);
    Anim("Hero").SetBool("Run", false);
    // This frame enters Idle and already shows its pose.
    runtime->Frame();
    // Idle animates the leg again; the hips keep where Run left them, as any property does.
    ExpectAngles(leg.LocalEulerAngles(), {10.f, 30.f, 0.f});
    runtime->RunFrames(3);
    EXPECT_EQ(log.Count("animates the part \"Tail\""), 1);
}

TEST_F(Animation, PositionOffsetsRideOnMovementByGameCode) {
    OneState(R"({"name": "Bob", "length": 1, "loop": true,
                 "tracks": {"position": [{"t": 0, "value": [0, 0, 0]}, {"t": 0.5, "value": [0, 1, 0]}, {"t": 1, "value": [0, 0, 0]}]}})",
             "", "", R"("position": [1, 0, 0])");
    SceneObject& hero = Obj("Hero");
    // A quarter of the clip is halfway to the key at 0.5, so the offset is 0.5 on top of the
    // object's own position.
    runtime->Frame();
    ExpectNear(hero.LocalPosition(), {1.f, 0.5f, 0.f});
    hero.SetLocalPosition(hero.LocalPosition() + Vec3(3.f, 0.f, 0.f));   // the game moves it
    // The animator takes back the offset it added last and adds the new one, (4, 0.5) - 0.5 + 1 =
    // (4, 1), so the game's 3 units survive. Writing rest position plus offset would undo the
    // game's move.
    runtime->Frame();
    ExpectNear(hero.LocalPosition(), {4.f, 1.f, 0.f});
    // The clip comes round to its start, where the offset is 0 and what is left is the position
    // the game gave.
    runtime->RunFrames(2);
    ExpectNear(hero.LocalPosition(), {4.f, 0.f, 0.f});
}

TEST_F(Animation, ScaleTracksMultiplyTheRestScaleEvenFromZero) {
    OneState(R"({"name": "Pop", "length": 1, "loop": false,
                 "tracks": {"scale": [{"t": 0, "value": [0, 0, 0]}, {"t": 1, "value": [1, 1, 1]}]}})",
             "", "", R"("scale": [2, 2, 2])");
    SceneObject& hero = Obj("Hero");
    // The clip is held at time 0 so that the factor 0 is really applied to the object for a frame.
    Time::SetScale(0.f);
    runtime->Frame();
    // A factor of 0 cannot be divided out again, so the rest scale of 2 has to be remembered apart
    // from the object's current scale; otherwise the object would stay at 0.
    ExpectNear(hero.LocalScale(), Vec3(0.f));
    Time::SetScale(1.f);
    // At 0.5 the factor is 0.5, and 2 × 0.5 = 1.
    runtime->RunFrames(2);
    ExpectNear(hero.LocalScale(), Vec3(1.f));
    runtime->RunFrames(2);
    ExpectNear(hero.LocalScale(), Vec3(2.f));
}

// ---- calls and data that do not fit -----------------------------------------------------

TEST_F(Animation, UnknownNamesWarnOncePerAnimatorAndNameAndChangeNothing) {
    AddController("C", R"("parameters": [{"name": "Run", "kind": "bool"}], "states": [{"name": "Idle"}])");
    AddAnimated("A", "C");
    AddAnimated("B", "C");
    Go();
    Animator& a = Anim("A");
    // Two setters and a getter all use the same unknown name on A and cause one message between
    // them. The getter gives 0.
    a.SetFloat("Nope", 1.f);
    a.SetTrigger("Nope");
    EXPECT_FLOAT_EQ(a.GetFloat("Nope"), 0.f);
    // B shares the controller but warns for itself, which makes the count 2.
    Anim("B").SetFloat("Nope", 1.f);
    EXPECT_EQ(log.Count("controller \"C\" has no parameter \"Nope\""), 2);   // once for A, once for B

    // The name exists but is of another kind. The value is dropped, not converted, and the second
    // call adds no message.
    a.SetFloat("Run", 1.f);
    a.SetFloat("Run", 1.f);
    EXPECT_EQ(log.Count("the parameter \"Run\" of controller \"C\" is a Bool, not a Float"), 1);
    EXPECT_FALSE(a.GetBool("Run"));

    // A failed Play returns false and leaves the current state as it is.
    EXPECT_FALSE(a.Play("Missing"));
    EXPECT_FALSE(a.Play("Missing"));
    EXPECT_EQ(log.Count("controller \"C\" has no state \"Missing\""), 1);
    EXPECT_EQ(a.CurrentStateName(), "Idle");
    runtime->Frame();
}

TEST_F(Animation, AnAnimatorWithoutAControllerDoesNothing) {
    content->AddScene("Stage", R"({"objects": [{"name": "Bare", "components": [{"type": "Animator"}, {"type": "Listener"}]}]})");
    Start();
    LoadNow("Stage");
    Animator& a = Anim("Bare");
    // The value has nowhere to go, so it reads back as false below. Setting and reading the same
    // name leave one message.
    a.SetBool("Run", true);
    EXPECT_FALSE(a.GetBool("Run"));
    EXPECT_FALSE(a.Play("Idle"));
    EXPECT_EQ(a.CurrentStateName(), "");
    runtime->RunFrames(2);
    // Without a controller there is no state to play, so the listener is not called at all, unlike
    // with an animator that stands still.
    EXPECT_THAT(Listen("Bare").motions, IsEmpty());
    EXPECT_EQ(log.Count("has no controller; the parameter \"Run\" is ignored"), 1);
}

struct BrokenCase {
    const char* what;
    const char* body;
    const char* error;
    // Two frames are half a clip of the default length, which is where the exit times of 0.5 in
    // the cases below fall due.
    const char* stateAfterTwoFrames;
};

class BrokenController : public Animation, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenController, IsReportedWhenTheGameStartsAndTheRestPlays) {
    const BrokenCase& c = GetParam();
    AddController("C", c.body);
    AddAnimated("Hero", "C");
    Go();
    // Asked before the test runs its own frames, so the message must not wait until the broken
    // entry is used.
    EXPECT_TRUE(log.Contains(c.error)) << c.what;
    runtime->RunFrames(2);
    EXPECT_EQ(Anim("Hero").CurrentStateName(), c.stateAfterTwoFrames) << c.what;
}

constexpr const char* kTwoStates = R"("states": [{"name": "A", "loop": true}, {"name": "B", "loop": true}])";

// The last column shows how far the damage goes. A transition with a bad target or condition is
// dropped whole, so the animator stays in A instead of moving without a condition. A clip length
// of 0 still lets the exit time be met, and a speed parameter of the wrong kind is ignored, so
// both reach B. A state with the speed -1 stands still and its exit time does not come.
INSTANTIATE_TEST_SUITE_P(
    Data, BrokenController,
    ::testing::Values(
        BrokenCase{"transition to an unknown state", R"("states": [{"name": "A", "loop": true}], "transitions": [{"from": "A", "to": "Z"}])",
                   "Animation controller \"C\": transition 0 (A -> Z) goes to an unknown state; it is left out", "A"},
        BrokenCase{"condition on an unknown parameter",
                   R"("states": [{"name": "A", "loop": true}, {"name": "B"}], "transitions": [
                       {"from": "A", "to": "B", "conditions": [{"parameter": "Missing"}]}])",
                   "tests the unknown parameter \"Missing\"", "A"},
        BrokenCase{"a test that does not fit the parameter",
                   R"("parameters": [{"name": "Run", "kind": "bool", "default": true}], "states": [{"name": "A", "loop": true}, {"name": "B"}],
                       "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "Run", "test": "greater"}]}])",
                   "tests the Bool parameter \"Run\" with \"Greater\"; it is left out", "A"},
        BrokenCase{"unknown default state", R"("defaultState": "Nope", "states": [{"name": "A", "loop": true}])",
                   "the default state \"Nope\" does not exist; \"A\" is used", "A"},
        BrokenCase{"clip of length 0", R"("states": [{"name": "A", "length": 0}, {"name": "B"}],
                       "transitions": [{"from": "A", "to": "B", "exitTime": 0.5}])",
                   "the state \"A\" has the clip length 0", "B"},
        BrokenCase{"negative state speed", R"("states": [{"name": "A", "speed": -1}, {"name": "B"}],
                       "transitions": [{"from": "A", "to": "B", "exitTime": 0.5}])",
                   "the state \"A\" has the speed -1", "A"},
        BrokenCase{"speed parameter that is not a float",
                   R"("parameters": [{"name": "Run", "kind": "bool"}], "states": [{"name": "A", "speedParameter": "Run"}, {"name": "B"}],
                       "transitions": [{"from": "A", "to": "B", "exitTime": 0.5}])",
                   "the speed parameter \"Run\" of the state \"A\" is not a float parameter; it is ignored", "B"},
        BrokenCase{"state declared twice", R"("states": [{"name": "A", "loop": true}, {"name": "A"}])",
                   "the state \"A\" is declared twice; the first is kept", "A"},
        BrokenCase{"event of an unknown state", R"("states": [{"name": "A", "loop": true}], "events": [{"state": "Q", "method": "Step"}])",
                   "an event calling \"Step\" belongs to the unknown state \"Q\"", "A"},
        BrokenCase{"part without a path", R"("states": [{"name": "A", "loop": true, "parts": [{"tracks": {"scale": [{"t": 0, "value": [2, 2, 2]}]}}]}])",
                   "a part of the state \"A\" names no path; it is left out", "A"},
        BrokenCase{"part animated twice", R"("states": [{"name": "A", "loop": true, "parts": [
                       {"path": "P", "tracks": {"scale": [{"t": 0, "value": [2, 2, 2]}]}}, {"path": "P", "tracks": {"scale": [{"t": 0, "value": [3, 3, 3]}]}}]}])",
                   "the state \"A\" animates the part \"P\" twice; the first is kept", "A"},
        BrokenCase{"unknown parameter kind", R"("parameters": [{"name": "P", "kind": "double"}], "states": [{"name": "A"}])",
                   "unknown enumeration member \"double\"", "A"}));

TEST_F(Animation, AnEventOutsideTheClipIsMovedToItsEnd) {
    OneState(R"({"name": "Clip", "length": 1, "loop": false})", R"("events": [{"state": "Clip", "time": 1.5, "method": "Step"}])");
    // The message is there before a frame has run. The event is then treated as one at 1, since a
    // clip that does not loop would not get to 1.5.
    EXPECT_TRUE(log.Contains("the event \"Step\" of the state \"Clip\" is at 1.5, outside [0, 1]"));
    runtime->RunFrames(3);
    EXPECT_THAT(Journal::Entries(), IsEmpty());
    // The first of these frames reaches the end at 1.0 and fires the event; the other two stay
    // there and do not repeat it.
    runtime->RunFrames(3);
    EXPECT_THAT(Journal::Entries(), ElementsAre("Hero:Step"));
}

TEST_F(Animation, SpawnedCopiesAnimateOnTheirOwn) {
    AddController("C", R"("parameters": [{"name": "Go", "kind": "bool"}],
        "states": [{"name": "Idle", "loop": true}, {"name": "Moving", "loop": true, "rootVelocity": [0, 0, 1]}],
        "transitions": [{"from": "Idle", "to": "Moving", "conditions": [{"parameter": "Go", "test": "true"}]}])");
    // The template is added before Start, like the scene. Both copies come from it and share the
    // controller "C", so parameters and state have to be kept per animator.
    content->AddTemplate("Walker", R"({"name": "Walker", "components": [
        {"type": "Animator", "controller": "C", "applyRootMotion": true}, {"type": "Listener"}]})");
    content->AddScene("Stage", R"({"objects": []})");
    Start();
    runtime->SetFrameClock(std::make_unique<SimulatedFrameClock>(kFrame));
    LoadNow("Stage");
    SceneObject* first = runtime->Spawn(*runtime->GetContent().TemplateRoot("Walker"));
    SceneObject* second = runtime->Spawn(*runtime->GetContent().TemplateRoot("Walker"));
    first->GetComponent<Animator>()->SetBool("Go", true);
    // The frame that enters Moving brings no movement, so four frames of 0.25 at speed 1 give the
    // distance of 1.
    runtime->RunFrames(5);   // the first frame takes the transition
    ExpectNear(first->Position(), {0.f, 0.f, 1.f});
    ExpectNear(second->Position(), Vec3(0.f));
    EXPECT_EQ(runtime->GetSystem<AnimationSystem>()->AnimatorCount(), 2u);
    runtime->Destroy(first);
    // The count is read after a frame has passed since the call of Destroy. The animator of the
    // destroyed copy must then be gone from the system, while the other one stays.
    runtime->Frame();
    EXPECT_EQ(runtime->GetSystem<AnimationSystem>()->AnimatorCount(), 1u);
}

} // namespace
} // namespace vz::test
