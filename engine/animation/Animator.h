#pragma once
// Plays an animation controller on its object: keeps the parameter values, the current
// state and its normalised time, and — once per frame, from the animation system —
// advances the clip, takes a transition, fires the clip's events, writes its animated
// properties and hands its root motion to the object's after-animation hooks.
//
// Transitions are instant: the next state starts at its normalised time 0 with no
// blending. A disabled animator (or one on an inactive object) does not advance, but its
// parameters can still be set and take effect once it runs again.
#include "engine/animation/AnimatedPose.h"
#include "engine/animation/AnimationController.h"
#include "engine/animation/RootMotion.h"
#include "engine/core/DataRefs.h"
#include "engine/scene/Behaviour.h"

#include <string>
#include <string_view>
#include <vector>

namespace vz {

class AnimationSystem;

// Game time stops with the time scale; real time runs on while the game is paused.
VZ_ENUM_CLASS(AnimatorUpdateMode, Game, Real)

class Animator : public Behaviour {
    VZ_TYPE(Animator, Behaviour)
public:
    static void Describe(Schema<Animator>& s) {
        s.Field("controller", &Animator::_controller)
            .Field("updateMode", &Animator::_updateMode)
            .Field("applyRootMotion", &Animator::_applyRootMotion)
            .Field("speed", &Animator::_speed);
    }

    // ---- parameters. A name the controller lacks (or of another kind) logs one warning
    // per animator and name and is otherwise ignored; reading it gives 0 / false.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInt(std::string_view name, int value);
    int GetInt(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    // Also reads a trigger: true while it is set and not yet consumed.
    bool GetBool(std::string_view name) const;
    // Stays set until a transition that tests it is taken (or ResetTrigger).
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // ---- states
    // Enters `state` at once at `normalizedTime` (restarting it if it is the current one);
    // false, with a warning, when the controller has no such state.
    bool Play(std::string_view state, float normalizedTime = 0.f);
    // "" when there is no controller or it has no states.
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view state) const;
    // Time in the current state in clip lengths: the whole part counts completed loops;
    // a clip that does not loop stops at 1.
    float NormalizedTime() const;

    // ---- settings
    AnimationController* Controller() const { return _controller.Get(); }
    // Starts over with the new controller's defaults and default state.
    void SetController(AnimationController* controller);
    AnimatorUpdateMode UpdateMode() const { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode);
    bool ApplyRootMotion() const { return _applyRootMotion; }
    void SetApplyRootMotion(bool apply) { _applyRootMotion = apply; }
    float Speed() const { return _speed; }
    void SetSpeed(float speed);

    // The motion of the last animation update (zero before the first).
    const RootMotion& LastMotion() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class AnimationSystem;
    struct Slot {
        float f = 0.f;
        int i = 0;   // ints; bools and triggers as 0 / 1
    };

    // One animation update over `frameTime` seconds (game or real, as set).
    void Update(float frameTime);
    // Something the transitions or the time depend on is about to change: a resting
    // animator first takes the time it slept through and rejoins the walk.
    void Changing();
    // Advances the current state by `seconds` of frame time (a rest's worth).
    void CatchUp(double seconds);
    double CaughtUpTime(double seconds) const;
    AnimationSystem* System() const;
    // Binds the controller on first use (the getters call it too, hence const).
    AnimationController* Ready() const;
    void Bind();
    void Enter(int state, double normalizedTime);
    float Rate(const AnimationController::State& state) const;
    const AnimationController::Transition* PickTransition(const AnimationController::Compiled& data, double time) const;
    // PickTransition, or nothing without asking while the answer cannot have changed: a
    // state whose transitions all failed keeps failing until a parameter changes, a state
    // is entered or the time reaches the next exit time (most animators sit in a still
    // state waiting for a parameter, and cost next to nothing there).
    const AnimationController::Transition* NextTransition(const AnimationController::Compiled& data, double time);
    // The smallest exit time past `time` among the current state's transitions (+inf: none).
    double NextExitTime(const AnimationController::Compiled& data, double time) const;
    bool Holds(const AnimationController::Condition& c) const;
    // Writes the state's animated properties at clip point `t`: the object's own, then its parts'.
    void Pose(const AnimationController::State& state, float t);
    // The object a part's path names (looked up once; a missing part is warned about once).
    SceneObject* Part(int index);
    void FireEvents(const AnimationController::State& state, double from, double to, bool includeStart, unsigned serial);
    void Fire(const AnimationController::Event& event);
    void MoveRoot(const AnimationController::State& state, double clipSeconds, float frameTime);
    // The slot of `name` when it is a parameter of `kind`, else -1 (warned once a scene).
    int FindSlot(std::string_view name, AnimParameterKind kind, bool triggerReadsAsBool = false) const;

    AssetRef<AnimationController> _controller;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Game;
    bool _applyRootMotion = false;
    float _speed = 1.f;

    AnimationController* _bound = nullptr;
    std::vector<Slot> _slots;
    int _state = -1;
    double _time = 0.0;          // normalised, since the state was entered
    bool _fresh = true;          // no time has run in this state yet: events at its start time are due
    unsigned _serial = 0;        // counts state entries, so an event that plays a state is noticed
    unsigned _paramVersion = 0;  // bumped by every change of a parameter's value, and by the speed
    // No transition fits while the serial, the parameters and the controller stay as they
    // were and the time stays below _quietUntil.
    bool _quiet = false;
    unsigned _quietSerial = 0, _quietParams = 0;
    const AnimationController* _quietBound = nullptr;
    double _quietUntil = 0.0;
    // Resting: asleep in the animation system's walk since its clock read _restClock.
    bool _resting = false;
    double _restClock = 0.0;
    std::size_t _restIndex = 0;   // its place in the system's list of sleepers
    mutable RootMotion _lastMotion;
    AnimatedPose _pose;
    struct PartPose {
        ObjectRef object;
        bool looked = false;
        AnimatedPose pose;
    };
    std::vector<PartPose> _parts;   // by Compiled::partPaths
};

} // namespace vz
