/*
 * Turns the controller's written descriptions into the index-linked Compiled form, once, at the
 * first call that needs it. Parameters are resolved first, then states, which may name a speed
 * parameter, then transitions and events, which look up what the earlier steps kept. A description
 * that cannot be resolved is logged and left out, while a bad number is logged and replaced, so
 * one mistake does not stop the rest. States keep pointers into the described tracks, so the
 * descriptions must outlive the compiled data and stay unchanged.
 */
#include "engine/animation/AnimationController.h"

#include "platform/Log.h"

#include <algorithm>
#include <cmath>

namespace vz {

namespace {

// Moves stray keys to the nearest end, then sorts by time, the order the track sampling's binary
// search relies on. Keys at 1.2 and 0.5 become 0.5 and 1. `clamped` is set but never cleared, so
// one flag can gather the result of many tracks.
template <class Key> void SortKeys(std::vector<Key>& keys, bool& clamped) {
    for (Key& k : keys)
        if (k.t < 0.f || k.t > 1.f) {
            k.t = std::clamp(k.t, 0.f, 1.f);
            clamped = true;
        }
    // The sort is stable so that two keys at one time keep their file order: inside a track they
    // make a step from the first value to the second.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.t < b.t; });
}

// A bool accepts the trigger test as well; CompileTransitions then rewrites it to True.
bool TestFitsKind(AnimConditionTest test, AnimParameterKind kind) {
    switch (kind) {
    case AnimParameterKind::Trigger: return test == AnimConditionTest::Trigger;
    case AnimParameterKind::Bool:
        return test == AnimConditionTest::Trigger || test == AnimConditionTest::True || test == AnimConditionTest::False;
    case AnimParameterKind::Float:
    case AnimParameterKind::Int:
        return test == AnimConditionTest::Greater || test == AnimConditionTest::Less || test == AnimConditionTest::Equals ||
               test == AnimConditionTest::NotEquals;
    }
    return false;
}

} // namespace

const AnimationController::Compiled& AnimationController::Data() {
    if (!_compiled) Compile();
    return *_compiled;
}

// A linear search that compiles first if need be. The index counts the parameters that were kept,
// not those written, and -1 means there is none of that name.
int AnimationController::FindParameter(std::string_view name) {
    const auto& params = Data().parameters;
    for (std::size_t i = 0; i < params.size(); ++i)
        if (params[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimationController::FindState(std::string_view name) {
    const auto& states = Data().states;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

void AnimationController::Problem(const std::string& what) const {
    Log::Error("Animation controller \"{}\": {}", AssetName(), what);
}

// The caller works out `taken` by searching the entries kept so far, which is why the first of two
// equal names wins.
bool AnimationController::NameIsFree(const char* what, const std::string& name, bool taken) const {
    if (name.empty()) Problem(fmt::format("a {} has no name; it is left out", what));
    else if (taken) Problem(fmt::format("the {} \"{}\" is declared twice; the first is kept", what, name));
    return !name.empty() && !taken;
}

void AnimationController::Compile() {
    // Set before anything is filled in: the steps below call FindParameter and FindState, which go
    // through Data, and a null pointer there would start the compilation again without end.
    _compiled = std::make_unique<Compiled>();
    CompileParameters();
    CompileStates();
    // Without states every transition and event would fail to resolve, so a single message stands
    // for them all. A controller with nothing but parameters is accepted silently.
    if (_compiled->states.empty()) {
        if (!_states.empty() || !_transitions.empty() || !_events.empty()) Problem("it has no playable state");
        return;
    }
    CompileTransitions();
    CompileEvents();
}

void AnimationController::CompileParameters() {
    Compiled& c = *_compiled;
    for (const AnimParameterDesc& d : _parameters) {
        if (!NameIsFree("parameter", d.name, FindParameter(d.name) >= 0)) continue;
        Parameter p;
        p.name = d.name;
        p.kind = d.kind;
        switch (d.kind) {
        case AnimParameterKind::Float: p.defaultFloat = static_cast<float>(d.defaultValue.value); break;
        case AnimParameterKind::Int:
            // The 2e9 limit keeps the cast within the range of int. Defaults of 2.5 and 3e9 both
            // end up as 0.
            if (d.defaultValue.value != std::floor(d.defaultValue.value) || std::fabs(d.defaultValue.value) > 2e9) {
                Problem(fmt::format("the int parameter \"{}\" has the default {}, which is not an integer; 0 is used", d.name,
                                    d.defaultValue.value));
            } else {
                p.defaultInt = static_cast<int>(d.defaultValue.value);
            }
            break;
        case AnimParameterKind::Bool:
        case AnimParameterKind::Trigger: p.defaultInt = d.defaultValue.value != 0.0 ? 1 : 0; break;
        }
        c.parameters.push_back(std::move(p));
    }
}

void AnimationController::CompileStates() {
    Compiled& c = *_compiled;
    for (AnimStateDesc& d : _states) {
        // The name is reserved because a transition's `from` uses it to mean every state.
        if (d.name == "any") {
            Problem("\"any\" cannot name a state; it is left out");
            continue;
        }
        if (!NameIsFree("state", d.name, FindState(d.name) >= 0)) continue;
        State s;
        s.name = d.name;
        s.loop = d.loop;
        s.length = d.length;
        // Written as a negated comparison so that NaN is caught too, as in the speed check below.
        if (!(s.length >= 1e-3f)) {
            Problem(fmt::format("the state \"{}\" has the clip length {}; clips last at least 0.001 s, so 1 s is used", d.name,
                                d.length));
            s.length = 1.f;
        }
        s.speed = d.speed;
        if (!(s.speed >= 0.f)) {
            Problem(fmt::format("the state \"{}\" has the speed {}; clips never play backwards, so it stands still", d.name,
                                d.speed));
            s.speed = 0.f;
        }
        if (!d.speedParameter.empty()) {
            int p = FindParameter(d.speedParameter);
            if (p < 0 || c.parameters[p].kind != AnimParameterKind::Float)
                Problem(fmt::format("the speed parameter \"{}\" of the state \"{}\" is not a float parameter; it is ignored",
                                    d.speedParameter, d.name));
            else
                s.speedParameter = p;
        }
        s.rootVelocity = d.rootVelocity;
        s.rootAngularVelocity = d.rootAngularVelocity;
        s.hasRootRotation = d.rootAngularVelocity != Vec3(0.f);
        // Shared by all tracks of the state and its parts, so a state logs one message however
        // many keys were moved.
        bool clamped = false;
        SortKeys(d.tracks.position, clamped);
        SortKeys(d.tracks.rotation, clamped);
        SortKeys(d.tracks.scale, clamped);
        SortKeys(d.tracks.alpha, clamped);
        SortKeys(d.tracks.color, clamped);
        for (AnimPartDesc& part : d.parts) {
            SortKeys(part.tracks.position, clamped);
            SortKeys(part.tracks.rotation, clamped);
            SortKeys(part.tracks.scale, clamped);
            SortKeys(part.tracks.alpha, clamped);
            SortKeys(part.tracks.color, clamped);
        }
        if (clamped) Problem(fmt::format("a key of the state \"{}\" lies outside [0, 1]; it is moved to the nearest end", d.name));
        // The descriptions stay as they are from here on, so the state may point into them.
        if (!d.tracks.Empty()) s.tracks = &d.tracks;
        CompileParts(d, s);
        c.states.push_back(std::move(s));
    }
    if (c.states.empty()) return;
    // The first state kept is the default unless the file names another that exists.
    c.defaultState = 0;
    if (!_defaultState.empty()) {
        int d = FindState(_defaultState);
        if (d < 0) Problem(fmt::format("the default state \"{}\" does not exist; \"{}\" is used", _defaultState, c.states[0].name));
        else c.defaultState = d;
    }
}

// Part indices are shared by the whole controller: if one state animates "Hips" and "LegL" as 0
// and 1, another that animates only "LegL" also refers to it as 1.
void AnimationController::CompileParts(AnimStateDesc& d, State& s) {
    Compiled& c = *_compiled;
    for (AnimPartDesc& part : d.parts) {
        if (part.path.empty()) {
            Problem(fmt::format("a part of the state \"{}\" names no path; it is left out", d.name));
            continue;
        }
        auto known = std::find(c.partPaths.begin(), c.partPaths.end(), part.path);
        // For a new path this equals the current size, the slot push_back is about to fill. It is
        // taken first because push_back may invalidate `known`.
        const int index = static_cast<int>(known - c.partPaths.begin());
        if (known == c.partPaths.end()) c.partPaths.push_back(part.path);
        if (std::any_of(s.parts.begin(), s.parts.end(), [&](const PartTracks& p) { return p.part == index; })) {
            Problem(fmt::format("the state \"{}\" animates the part \"{}\" twice; the first is kept", d.name, part.path));
            continue;
        }
        if (!part.tracks.Empty()) s.parts.push_back({index, &part.tracks});
    }
}

void AnimationController::CompileTransitions() {
    Compiled& c = *_compiled;
    for (std::size_t ti = 0; ti < _transitions.size(); ++ti) {
        const AnimTransitionDesc& d = _transitions[ti];
        // `ti` is the position in the file, counting transitions that were left out, so it can
        // differ from the compiled index.
        const std::string label = fmt::format("transition {} ({} -> {})", ti, d.from.empty() ? "?" : d.from, d.to.empty() ? "?" : d.to);
        Transition t;
        // -1 stands both for "any" and for a name not found, so the check below looks at the
        // written name again.
        t.from = d.from == "any" ? -1 : FindState(d.from);
        t.to = FindState(d.to);
        if (d.from != "any" && t.from < 0) {
            Problem(fmt::format("{} comes from an unknown state; it is left out", label));
            continue;
        }
        if (t.to < 0) {
            Problem(fmt::format("{} goes to an unknown state; it is left out", label));
            continue;
        }
        // Every negative exit time becomes exactly -1.
        t.exitTime = d.exitTime >= 0.f ? d.exitTime : -1.f;
        bool ok = true;
        for (const AnimConditionDesc& cd : d.conditions) {
            Condition cond;
            cond.parameter = FindParameter(cd.parameter);
            if (cond.parameter < 0) {
                Problem(fmt::format("{} tests the unknown parameter \"{}\"; it is left out", label, cd.parameter));
                // One bad condition drops the whole transition, and only the first bad one is
                // logged.
                ok = false;
                break;
            }
            const Parameter& p = c.parameters[cond.parameter];
            if (!TestFitsKind(cd.test, p.kind)) {
                Problem(fmt::format("{} tests the {} parameter \"{}\" with \"{}\"; it is left out", label, EnumName(p.kind),
                                    p.name, EnumName(cd.test)));
                ok = false;
                break;
            }
            cond.test = p.kind == AnimParameterKind::Bool && cd.test == AnimConditionTest::Trigger ? AnimConditionTest::True : cd.test;
            cond.value = cd.value;
            if (p.kind == AnimParameterKind::Trigger) t.consumesTrigger = true;
            t.conditions.push_back(cond);
        }
        if (!ok) continue;
        // Lists hold positions among the kept transitions: if the file's first is dropped, its
        // second gets index 0.
        const int index = static_cast<int>(c.transitions.size());
        // Unknown sources were dropped above, so a negative `from` can only mean "any" here.
        if (t.from < 0) c.anyTransitions.push_back(index);
        else c.states[t.from].transitions.push_back(index);
        c.transitions.push_back(std::move(t));
    }
}

void AnimationController::CompileEvents() {
    Compiled& c = *_compiled;
    for (const AnimEventDesc& d : _events) {
        int s = FindState(d.state);
        if (s < 0) {
            Problem(fmt::format("an event calling \"{}\" belongs to the unknown state \"{}\"; it is left out", d.method, d.state));
            continue;
        }
        if (d.method.empty()) {
            Problem(fmt::format("an event of the state \"{}\" names no method; it is left out", d.state));
            continue;
        }
        Event e;
        e.time = d.time;
        if (!(e.time >= 0.f && e.time <= 1.f)) {
            Problem(fmt::format("the event \"{}\" of the state \"{}\" is at {}, outside [0, 1]; it is moved to the nearest end",
                                d.method, d.state, d.time));
            e.time = std::clamp(e.time, 0.f, 1.f);
        }
        e.method = d.method;
        e.arg = d.arg.value;
        c.states[s].events.push_back(std::move(e));
    }
    // Runs once all events are handed out, since both the order and `doesNothing` depend on a
    // state's full event list.
    for (State& s : c.states) {
        std::stable_sort(s.events.begin(), s.events.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
        s.doesNothing = !s.tracks && s.parts.empty() && s.events.empty() && s.rootVelocity == Vec3(0.f) && !s.hasRootRotation;
    }
}

} // namespace vz
