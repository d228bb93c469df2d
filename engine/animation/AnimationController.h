#pragma once
// An animation controller: a configuration asset shared by every animator that names it.
// Designers write parameters, states, transitions and events by name; the first time the
// controller is used (or when the runtime starts) the names are resolved into indices,
// problems are logged once, and broken parts are left out so the rest still plays.
#include "engine/animation/AnimationControllerData.h"
#include "engine/content/Asset.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vz {

class AnimationController final : public Asset {
    VZ_TYPE(AnimationController, Asset)
public:
    struct Parameter {
        std::string name;
        AnimParameterKind kind = AnimParameterKind::Float;
        float defaultFloat = 0.f;
        int defaultInt = 0;            // ints, and bools and triggers as 0 / 1
    };
    struct Event {
        float time = 0.f;
        std::string method;
        MethodArg arg;
    };
    struct Condition {
        int parameter = -1;
        AnimConditionTest test = AnimConditionTest::Trigger;
        float value = 0.f;
    };
    struct Transition {
        int from = -1;                 // -1: from any state
        int to = 0;
        float exitTime = -1.f;         // negative: none
        bool consumesTrigger = false;
        std::vector<Condition> conditions;
    };
    // A part's tracks in one state; `part` indexes Compiled::partPaths.
    struct PartTracks {
        int part = -1;
        const AnimTracks* tracks = nullptr;
    };
    struct State {
        std::string name;
        float length = 1.f;
        bool loop = false;
        float speed = 1.f;
        int speedParameter = -1;
        Vec3 rootVelocity{0.f};
        Vec3 rootAngularVelocity{0.f};
        bool hasRootRotation = false;
        std::vector<Event> events;          // by time; equal times keep file order
        std::vector<int> transitions;       // indices into Compiled::transitions, file order
        const AnimTracks* tracks = nullptr; // null when the clip animates no property
        std::vector<PartTracks> parts;      // the parts it animates, each once
        bool doesNothing = false;           // no tracks, no parts, no events, no root motion
    };
    struct Compiled {
        std::vector<Parameter> parameters;
        std::vector<State> states;
        std::vector<Transition> transitions;
        std::vector<int> anyTransitions;    // checked before the current state's own
        std::vector<std::string> partPaths; // every part any state animates, once each
        int defaultState = -1;              // -1 only when there are no states
    };

    static void Describe(Schema<AnimationController>& s) {
        s.Field("parameters", &AnimationController::_parameters)
            .Field("states", &AnimationController::_states)
            .Field("defaultState", &AnimationController::_defaultState)
            .Field("transitions", &AnimationController::_transitions)
            .Field("events", &AnimationController::_events);
    }

    // The resolved controller, built on first use.
    const Compiled& Data();
    int FindParameter(std::string_view name);
    int FindState(std::string_view name);

private:
    void Compile();
    void CompileParameters();
    void CompileStates();
    void CompileParts(AnimStateDesc& d, State& s);
    void CompileTransitions();
    void CompileEvents();
    void Problem(const std::string& what) const;
    // Names must be given and unique; of two, the first is kept.
    bool NameIsFree(const char* what, const std::string& name, bool taken) const;

    std::vector<AnimParameterDesc> _parameters;
    std::vector<AnimStateDesc> _states;
    std::string _defaultState;
    std::vector<AnimTransitionDesc> _transitions;
    std::vector<AnimEventDesc> _events;
    std::unique_ptr<Compiled> _compiled;
};

} // namespace vz
