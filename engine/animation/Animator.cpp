/*
 * Steps a controller's state machine through one frame at a time and writes the result to the
 * object. Update moves the normalised time, picks a transition, fires the events passed on the
 * way, poses the object and then applies root motion, in that order. Ready binds the controller
 * lazily, so slots and parts match its data before they are indexed. Setters call Changing before
 * they write, because a sleeping animator must first work out its slept time from the old values.
 * Two counters, _serial for state entries and _paramVersion for inputs, tell Update and
 * NextTransition when an earlier answer no longer holds.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/WarnOnce.h"
#include "platform/Log.h"
#include "platform/Transcript.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vz {

namespace {
// A clip a few milliseconds long played fast could loop thousands of times in one
// frame; past this many loops only the last ones' events fire.
constexpr double kMaxLoopsPerUpdate = 1000.0;

// Where in its clip a state stands at normalised time `time`, for writing its properties.
float ClipPoint(const AnimationController::State& state, double time) {
    // A looping time of 2.25 gives 0.25, and exactly 2.0 gives 0, the clip's start. A clip that
    // does not loop holds at 1, its end.
    return static_cast<float>(state.loop ? time - std::floor(time) : std::min(time, 1.0));
}
} // namespace

// ---- binding ------------------------------------------------------------------------------

AnimationController* Animator::Ready() const {
    // Binding only fills in the controller's defaults; const readers may trigger it.
    if (_bound != _controller.Get()) const_cast<Animator*>(this)->Bind();
    return _bound;
}

// Drops everything tied to the old controller and starts the new one from its defaults. With no
// controller the slots stay empty and the state stays -1, which makes Update return at once.
void Animator::Bind() {
    // Must come first: waking a sleeper works out its time from the old _bound, _state and _slots,
    // which the next lines replace.
    Changing();
    _bound = _controller.Get();
    _slots.clear();
    _parts.clear();
    _state = -1;
    _time = 0.0;
    _fresh = true;
    ++_serial;
    ++_paramVersion;
    if (!_bound) return;
    const auto& data = _bound->Data();
    _slots.resize(data.parameters.size());
    _parts.resize(data.partPaths.size());
    for (std::size_t i = 0; i < data.parameters.size(); ++i) {
        _slots[i].f = data.parameters[i].defaultFloat;
        _slots[i].i = data.parameters[i].defaultInt;
    }
    // A controller without a default state leaves _state at -1 until Play enters one.
    if (data.defaultState >= 0) Enter(data.defaultState, 0.0);
}

void Animator::SetController(AnimationController* controller) {
    _controller.ptr = controller;
    // Binds even when the controller is the same one, so setting it again restarts it and resets
    // its parameters.
    Bind();
}

// The one way into a state, used by Bind, Play and transitions. The new _serial voids
// NextTransition's stored refusal and tells a running Update that an event has changed the state.
void Animator::Enter(int state, double normalizedTime) {
    Changing();
    _state = state;
    _time = normalizedTime;
    _fresh = true;
    ++_serial;
}

void Animator::OnEnabled() {
    if (auto* system = GetRuntime().GetSystem<AnimationSystem>()) system->Add(*this);
}

void Animator::OnDisabled() {
    if (auto* system = GetRuntime().GetSystem<AnimationSystem>()) system->Remove(*this);
}

// ---- parameters ---------------------------------------------------------------------------

int Animator::FindSlot(std::string_view name, AnimParameterKind kind, bool triggerReadsAsBool) const {
    // Ready may bind here and resize _slots, so the index returned below fits the slots the caller
    // then reads or writes.
    AnimationController* c = Ready();
    if (!c) {
        WarnOncePerScene(*this, name, "Animator on {} has no controller; the parameter \"{}\" is ignored", Name(), name);
        return -1;
    }
    const int i = c->FindParameter(name);
    if (i < 0) {
        WarnOncePerScene(*this, name, "Animator on {}: controller \"{}\" has no parameter \"{}\"", Name(), c->AssetName(), name);
        return -1;
    }
    const AnimParameterKind actual = c->Data().parameters[i].kind;
    // The one mismatch let through is reading a trigger as a bool. SetBool does not ask for it, so
    // it cannot set a trigger.
    if (actual != kind && !(triggerReadsAsBool && kind == AnimParameterKind::Bool && actual == AnimParameterKind::Trigger)) {
        WarnOncePerScene(*this, name, "Animator on {}: the parameter \"{}\" of controller \"{}\" is a {}, not a {}", Name(), name,
                         c->AssetName(), EnumName(actual), EnumName(kind));
        return -1;
    }
    return i;
}

// Changing runs before the write because a state's speed may depend on this parameter. With a
// 4-second clip, 2 seconds slept at a value of 1 add 0.5; writing 3 first would make them add 1.5.
// A NaN differs from itself, so setting one again still counts as a change.
void Animator::SetFloat(std::string_view name, float value) {
    if (int i = FindSlot(name, AnimParameterKind::Float); i >= 0) {
        // Game code sets many parameters every frame to what they already are; only a
        // real change makes the animator ask its transitions again.
        if (_slots[i].f != value) Changing();
        _slots[i].f = value;
    }
}
float Animator::GetFloat(std::string_view name) const {
    const int i = FindSlot(name, AnimParameterKind::Float);
    return i >= 0 ? _slots[i].f : 0.f;
}
void Animator::SetInt(std::string_view name, int value) {
    if (int i = FindSlot(name, AnimParameterKind::Int); i >= 0) {
        if (_slots[i].i != value) Changing();
        _slots[i].i = value;
    }
}
int Animator::GetInt(std::string_view name) const {
    const int i = FindSlot(name, AnimParameterKind::Int);
    return i >= 0 ? _slots[i].i : 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (int i = FindSlot(name, AnimParameterKind::Bool); i >= 0) {
        if (_slots[i].i != (value ? 1 : 0)) Changing();
        _slots[i].i = value ? 1 : 0;
    }
}
bool Animator::GetBool(std::string_view name) const {
    const int i = FindSlot(name, AnimParameterKind::Bool, true);
    return i >= 0 && _slots[i].i != 0;
}
void Animator::SetTrigger(std::string_view name) {
    if (int i = FindSlot(name, AnimParameterKind::Trigger); i >= 0) {
        // A trigger is a flag, not a count: setting it twice before a transition takes it gives
        // one transition.
        if (_slots[i].i != 1) Changing();
        _slots[i].i = 1;
    }
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = FindSlot(name, AnimParameterKind::Trigger); i >= 0) {
        if (_slots[i].i != 0) Changing();
        _slots[i].i = 0;
    }
}

// ---- states -------------------------------------------------------------------------------

bool Animator::Play(std::string_view state, float normalizedTime) {
    AnimationController* c = Ready();
    const int s = c ? c->FindState(state) : -1;
    if (s < 0) {
        // The prefix keeps this warning's key apart from that of a parameter with the same name.
        const std::string key = "state:" + std::string(state);
        if (c) WarnOncePerScene(*this, key, "Animator on {}: controller \"{}\" has no state \"{}\"", Name(), c->AssetName(), state);
        else WarnOncePerScene(*this, key, "Animator on {} has no controller; it cannot play \"{}\"", Name(), state);
        return false;
    }
    // Negative, NaN and infinite starts become 0. A looping state keeps the whole part, so 2.25
    // starts a quarter into its third loop.
    double t = std::isfinite(normalizedTime) && normalizedTime > 0.f ? normalizedTime : 0.0;
    if (!c->Data().states[s].loop) t = std::min(t, 1.0);
    // Only the state and time change here; the object's properties are written by the next Update.
    Enter(s, t);
    return true;
}

const std::string& Animator::CurrentStateName() const {
    static const std::string kNone;
    AnimationController* c = Ready();
    return c && _state >= 0 ? c->Data().states[_state].name : kNone;
}

bool Animator::IsInState(std::string_view state) const {
    AnimationController* c = Ready();
    return c && _state >= 0 && c->Data().states[_state].name == state;
}

// Works out a sleeper's time without waking it, so polling this does not put the animator back in
// the walk.
float Animator::NormalizedTime() const {
    // Called for its side effect: a controller not bound yet resets _time and the state first.
    Ready();
    if (_resting)
        if (const AnimationSystem* system = System())
            return static_cast<float>(CaughtUpTime(system->ClockFor(*this, _updateMode) - _restClock));
    return static_cast<float>(_time);
}

const RootMotion& Animator::LastMotion() const {
    // At rest the motion is always none over the last frame time.
    if (_resting)
        if (const AnimationSystem* system = System()) _lastMotion.deltaTime = system->DeltaFor(*this, _updateMode);
    return _lastMotion;
}

void Animator::SetSpeed(float speed) {
    // The slept time is counted at the old speed, so this precedes the write. There is no check
    // for an equal value, so each call wakes a sleeper.
    Changing();
    _speed = speed;
}

void Animator::SetUpdateMode(AnimatorUpdateMode mode) {
    if (mode == _updateMode) return;
    Changing();   // the time slept so far was counted in the old mode's clock
    _updateMode = mode;
}

// ---- resting ------------------------------------------------------------------------------

AnimationSystem* Animator::System() const { return GetRuntime().GetSystem<AnimationSystem>(); }

// The version goes up even when awake, since NextTransition's stored refusal has to be dropped
// then too. Waking goes through CatchUp, which does not call back here.
void Animator::Changing() {
    ++_paramVersion;
    if (!_resting) return;
    if (AnimationSystem* system = System()) system->Wake(*this);
    else _resting = false;
}

double Animator::CaughtUpTime(double seconds) const {
    // Written as a negated test so that a NaN also leaves the time as it is.
    if (!(seconds > 0.0) || _state < 0 || !_bound) return _time;
    const AnimationController::State& state = _bound->Data().states[_state];
    const float rate = Rate(state);
    if (rate <= 0.f) return _time;
    // From 0.25, 3 seconds at rate 2 on a 4-second clip add 1.5 and give 1.75, or 1 if the clip
    // does not loop. Update uses the same formula, so a slept stretch and a walked one end at
    // about the same time.
    double to = _time + seconds * rate / state.length;
    if (!state.loop) to = std::min(to, 1.0);
    return std::max(to, _time);
}

void Animator::CatchUp(double seconds) {
    const double to = CaughtUpTime(seconds);
    // Once time has run, events at the state's start are no longer due.
    if (to != _time) _fresh = false;
    _time = to;
}

// ---- the update ---------------------------------------------------------------------------

float Animator::Rate(const AnimationController::State& state) const {
    // The factors multiply: a state speed of 1.5, an animator speed of 2 and a parameter of 0.5
    // give 1.5. A negative speedParameter means the state has none.
    float rate = state.speed * _speed;
    if (state.speedParameter >= 0) rate *= _slots[state.speedParameter].f;
    // Clips never run backwards; a negative or broken speed stands the clip still.
    return rate > 0.f && std::isfinite(rate) ? rate : 0.f;
}

// The trigger and bool tests read the integer slot; the comparisons work in float. Integers beyond
// 2^24 can therefore round: 16777217 compares equal to 16777216.
bool Animator::Holds(const AnimationController::Condition& c) const {
    const Slot& s = _slots[c.parameter];
    const float value = _bound->Data().parameters[c.parameter].kind == AnimParameterKind::Float ? s.f : static_cast<float>(s.i);
    switch (c.test) {
    case AnimConditionTest::Trigger:
    case AnimConditionTest::True: return s.i != 0;
    case AnimConditionTest::False: return s.i == 0;
    case AnimConditionTest::Greater: return value > c.value;
    case AnimConditionTest::Less: return value < c.value;
    case AnimConditionTest::Equals: return value == c.value;
    case AnimConditionTest::NotEquals: return value != c.value;
    }
    return false;
}

// The first fit wins: transitions from any state come before the state's own, each in list order.
const AnimationController::Transition* Animator::PickTransition(const AnimationController::Compiled& data, double time) const {
    const AnimationController::State& state = data.states[_state];
    auto fits = [&](const AnimationController::Transition& t) {
        // From any state into the current one would restart it every frame; only a
        // trigger (used up by the restart) may do that.
        if (t.from < 0 && t.to == _state && !t.consumesTrigger) return false;
        // A negative exit time means none. For a looping state it is measured against the total
        // time, so 2.5 waits for two and a half loops, and 0.75 stays met in every later loop.
        // Without looping it is capped at 1, where the time stops.
        if (t.exitTime >= 0.f && time < (state.loop ? t.exitTime : std::min(t.exitTime, 1.f))) return false;
        for (const auto& c : t.conditions)
            if (!Holds(c)) return false;
        // With no conditions, the exit time alone decides, and without one the transition fits at
        // once.
        return true;
    };
    for (int i : data.anyTransitions)
        if (fits(data.transitions[i])) return &data.transitions[i];
    for (int i : state.transitions)
        if (fits(data.transitions[i])) return &data.transitions[i];
    return nullptr;
}

double Animator::NextExitTime(const AnimationController::Compiled& data, double time) const {
    const AnimationController::State& state = data.states[_state];
    double until = std::numeric_limits<double>::infinity();
    auto consider = [&](const AnimationController::Transition& t) {
        if (t.exitTime < 0.f) return;
        const double exit = state.loop ? t.exitTime : std::min(t.exitTime, 1.f);
        // Exit times already reached were tested by PickTransition and failed on a condition, so
        // they cannot change the answer as time passes. At time 1.2, exits at 0.75, 1.5 and 2 give
        // 1.5.
        if (exit > time) until = std::min(until, exit);
    };
    for (int i : data.anyTransitions) consider(data.transitions[i]);
    for (int i : state.transitions) consider(data.transitions[i]);
    return until;
}

const AnimationController::Transition* Animator::NextTransition(const AnimationController::Compiled& data, double time) {
    // Each test guards one input of PickTransition: state entry, parameters, controller and time.
    // Dropping one could hide a transition that now fits.
    if (_quiet && _quietSerial == _serial && _quietParams == _paramVersion && _quietBound == _bound && time < _quietUntil) return nullptr;
    const AnimationController::Transition* next = PickTransition(data, time);
    _quiet = next == nullptr;
    // Only a refusal is stored; a transition found is about to be taken.
    if (_quiet) {
        _quietSerial = _serial;
        _quietParams = _paramVersion;
        _quietBound = _bound;
        _quietUntil = NextExitTime(data, time);
    }
    return next;
}

void Animator::Update(float frameTime) {
    AnimationController* controller = Ready();
    if (!controller || _state < 0) return;
    const auto& data = controller->Data();
    const AnimationController::State& state = data.states[_state];

    const float dt = frameTime > 0.f && std::isfinite(frameTime) ? frameTime : 0.f;
    const float rate = Rate(state);
    // With a zero frame time or rate no time runs and no events fire, but transitions are still
    // tested, so a trigger works on a paused animator.
    const bool running = dt > 0.f && rate > 0.f;
    const double from = _time;
    double to = from;
    if (running) {
        to = from + static_cast<double>(dt) * rate / state.length;
        if (!state.loop) to = std::min(to, 1.0);
        to = std::max(to, from);
    }
    // Stored before the events fire, so an event method that asks for NormalizedTime gets the end
    // of this step.
    _time = to;

    // A transition with an exit time ends the state there: events after it belong to a
    // time the state no longer plays.
    const AnimationController::Transition* next = NextTransition(data, to);
    // A clip that animates nothing, fires nothing and moves nothing, with nobody on the
    // object to hear about it, only advances its time (every trap at rest loops one).
    if (!next && state.doesNothing && !(Object().Hooks() & kHookAfterAnimation)) {
        if (running) _fresh = false;
        // Replaces the last moving frame's motion, which LastMotion would otherwise keep
        // reporting.
        _lastMotion = RootMotion{};
        _lastMotion.deltaTime = dt;
        _lastMotion.animator = this;
        // Nothing but a parameter or a play can end this state (no exit time lies ahead):
        // the animator can sleep until one comes.
        if (_quiet && std::isinf(_quietUntil))
            if (AnimationSystem* system = System()) system->Rest(*this);
        return;
    }
    // Going from 0.7 to 0.9 with an exit at 0.8 ends at 0.8: an event at 0.85 does not fire, and
    // the remaining 0.1 is not carried into the next state. An exit at or before the start was
    // held up by a condition, so the full step counts.
    double end = to;
    if (next && next->exitTime >= 0.f) {
        const double exit = state.loop ? next->exitTime : std::min(next->exitTime, 1.f);
        if (exit > from && exit < to) end = exit;
    }

    const unsigned serial = _serial;
    if (running) {
        // Copied and cleared before firing, because an event that plays a state sets _fresh for
        // the new state, and clearing it afterwards would lose that state's events at its start.
        const bool includeStart = _fresh;
        _fresh = false;
        FireEvents(state, from, end, includeStart, serial);
        if (!IsActiveAndEnabled()) return;   // an event switched the animator or its object off
    }
    // An event that played a state has already chosen what comes next.
    if (next && _serial == serial) {
        // The state that ends here shows where it ends first: a fade handing over at its
        // exit time ends fully shown, not at its last frame's value.
        Pose(state, ClipPoint(state, end));
        for (const auto& c : next->conditions)
            if (data.parameters[c.parameter].kind == AnimParameterKind::Trigger) {
                // Uses up the triggers of the transition taken; triggers tested by transitions
                // that were not taken stay set.
                _slots[c.parameter].i = 0;
                ++_paramVersion;
            }
        Enter(next->to, 0.0);
    }

    // Reads the controller and state again, since an event or the transition may have changed
    // them. A state just entered is thus shown in this same frame.
    if (_bound && _state >= 0) {
        const AnimationController::State& now = _bound->Data().states[_state];
        Pose(now, ClipPoint(now, _time));
    }
    // The motion belongs to the state that played during this step, not to one just entered. Going
    // from 0.7 to 0.8 of a 2-second clip moves the root by 0.2 seconds of clip time.
    MoveRoot(state, (end - from) * state.length, dt);
}

void Animator::Pose(const AnimationController::State& state, float t) {
    if (state.tracks) _pose.Apply(Object(), *state.tracks, t);
    for (const auto& part : state.parts)
        if (SceneObject* o = Part(part.part)) _parts[static_cast<std::size_t>(part.part)].pose.Apply(*o, *part.tracks, t);
}

SceneObject* Animator::Part(int index) {
    PartPose& part = _parts[static_cast<std::size_t>(index)];
    if (!part.looked) {
        // Set before the search so that a missing part is not searched for each frame. Bind clears
        // _parts, so a new binding looks again.
        part.looked = true;
        const std::string& path = _bound->Data().partPaths[static_cast<std::size_t>(index)];
        part.object = Object().FindPath(path);
        if (!part.object)
            WarnOncePerScene(*this, "part:" + path, "Animator on {}: controller \"{}\" animates the part \"{}\", which {} does not have",
                             Name(), _bound->AssetName(), path, Name());
    }
    return part.object.Get();
}

// Fires events after `from` up to and including `to`, so one on the border of two frames fires
// once. `includeStart` adds those exactly at `from`, which no earlier step has covered in a
// freshly entered state.
void Animator::FireEvents(const AnimationController::State& state, double from, double to, bool includeStart, unsigned serial) {
    if (state.events.empty()) return;
    auto due = [&](double at) { return (at > from || (includeStart && at == from)) && at <= to; };
    // An event may play another state or switch the object off; the rest of this
    // clip's events then no longer happen.
    auto stillPlaying = [&] { return _serial == serial && IsActiveAndEnabled(); };
    if (!state.loop) {
        for (const auto& e : state.events)
            if (due(e.time)) {
                Fire(e);
                if (!stillPlaying()) return;
            }
        return;
    }
    // From 1.8 to 2.3 this visits loops 1 and 2: an event at 0.1 is not due at 1.1 but fires at
    // 2.1, and one at 0.9 fires at 1.9.
    double loop = std::floor(from);
    const double lastLoop = std::floor(to);
    if (lastLoop - loop > kMaxLoopsPerUpdate) {
        WarnOncePerScene(*this, "loops:" + state.name,
                         "Animator on {}: the state \"{}\" looped {} times in one update; only the events of the last {} loops fire", Name(),
                         state.name, lastLoop - loop, kMaxLoopsPerUpdate);
        loop = lastLoop - kMaxLoopsPerUpdate;
    }
    for (; loop <= lastLoop; loop += 1.0)
        for (const auto& e : state.events) {
            const double at = loop + e.time;
            // Ending the loop here relies on the events being sorted by time.
            if (at > to) break;
            if (due(at)) {
                Fire(e);
                if (!stillPlaying()) return;
            }
        }
}

void Animator::Fire(const AnimationController::Event& event) {
    SceneObject& object = Object();
    // Recorded before the call, so anything the event method causes to be recorded comes after it.
    if (Transcript::Enabled()) Transcript::Record("anim", {{"object", object.Name()}, {"event", event.method}});
    if (InvokeByName(object, event.method, event.arg) == 0)
        WarnOncePerScene(*this, "event:" + event.method, "Animator on {}: no behaviour of the object has the event method \"{}\"", Name(),
                         event.method);
}

// Turns clip time into a movement and a turn, even when they are not applied here, so that the
// hooks and LastMotion can still use them.
void Animator::MoveRoot(const AnimationController::State& state, double clipSeconds, float frameTime) {
    SceneObject& object = Object();
    RootMotion motion;
    motion.deltaTime = frameTime;
    motion.animator = this;
    if (clipSeconds > 0.0) {
        const float seconds = static_cast<float>(clipSeconds);
        // The velocity is in the object's own axes and is turned by its rotation before this
        // step's turn is applied.
        if (state.rootVelocity != Vec3(0.f)) motion.deltaPosition = object.Rotation() * (state.rootVelocity * seconds);
        if (state.hasRootRotation) motion.deltaRotation = EulerToQuat(state.rootAngularVelocity * seconds);
    }
    // Stored before the hooks run, so a hook that asks for LastMotion gets this frame's motion.
    _lastMotion = motion;
    if (_applyRootMotion) {
        if (motion.deltaPosition != Vec3(0.f)) object.SetPosition(object.Position() + motion.deltaPosition);
        // Multiplying on the right turns the object about its own axes. Normalising keeps rounding
        // errors from building up over many frames.
        if (state.hasRootRotation && clipSeconds > 0.0) object.SetRotation(glm::normalize(object.Rotation() * motion.deltaRotation));
    }
    if (!(object.Hooks() & kHookAfterAnimation)) return;
    // Behaviours added by a hook are reached too; none go away before the frame ends.
    for (std::size_t i = 0; i < object.Behaviours().size(); ++i) {
        // Fetched by index each time, since a hook that adds a behaviour may make the list move
        // its storage.
        Behaviour* b = object.Behaviours()[i];
        if ((b->Type().hooks & kHookAfterAnimation) && b->IsActiveAndEnabled()) HookCaller::AfterAnimation(*b, motion);
    }
}

} // namespace vz
