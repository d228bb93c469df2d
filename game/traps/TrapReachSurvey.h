#pragma once
// Where each trap of a scene can hurt the heroine, watched over its cycles, against where
// its danger marking says it does. The rule every trap kind keeps: a trap hurts only on the
// path points under its marking (those lie on the trap-zone layer, 6), its marking covers
// only points it can hurt, no path point is marked without a trap over it, and every
// danger is announced by a warning long enough to be seen and acted on.
//
// The survey looks at the running scene after each frame: for every trap, each collider it
// can hurt through (TrapController::CollectReachColliders) that is switched on, against the
// heroine's body standing on every path point, and the phase its marking shows. It reads
// only what the traps do, so it holds for every kind, moving ones and those whose hits fly
// included, as long as it watches whole cycles. The shipped-rooms test runs it over every
// scene; a content check can run it the same way (Watch, then Faults).
#include "engine/core/Ref.h"
#include "engine/physics/Shapes.h"

#include <limits>
#include <string>
#include <vector>

namespace vz {
class Runtime;
class SceneObject;
}
class TrapController;

struct TrapReachFinding {
    std::string trap;                   // the trap object's name
    std::vector<std::string> reached;   // path points its colliders touched, by name, in path order
    std::vector<std::string> marked;    // path points under its marking
    bool hasMarking = false;
    int dangerousTimes = 0;             // how often it turned dangerous while watched
    // The shortest warning seen before a danger (game seconds; +inf when none ended in one
    // while watched).
    float shortestWarning = std::numeric_limits<float>::infinity();
    // It turned dangerous straight from safe, with no warning between (its first phase excepted).
    bool struckUnwarned = false;
    // It goes its way once, after she has come near (a rock stalker): one danger is its whole cycle.
    bool goesOnce = false;
};

class TrapReachSurvey {
public:
    // Takes the scene's traps, its path points and the heroine's body as they stand now.
    explicit TrapReachSurvey(vz::Runtime& runtime);

    // One look at the scene, `gameSeconds` after the last one.
    void Look(float gameSeconds);
    // Runs the scene's frames until `gameSeconds` of game time have passed (a paused room
    // does not count; at most `maxFrames` frames), looking after each.
    void Watch(float gameSeconds, int maxFrames = 100000);
    // Wakes the traps that go their way once, after she has come near (the rock stalkers):
    // for each, `heroine` walks from its first point along the path at `runSpeed` units a
    // second until she is far enough for it to go (invincible meanwhile, as the other traps'
    // cycles go on), looked at after every frame; then she stands at the path's start again.
    void WakeOnceOnlyTraps(vz::SceneObject& heroine, float runSpeed);

    const std::vector<TrapReachFinding>& Findings() const { return _findings; }
    // Every break of the rule, one sentence each naming the trap and the points; empty when
    // the scene keeps it. Warnings shorter than `shortestWarning` seconds count as breaks,
    // and so does a trap seen turning dangerous fewer than `wholeCycles` + 1 times (the
    // watch was too short to tell; once for a trap that goes its way once).
    std::vector<std::string> Faults(float shortestWarning, int wholeCycles = 1) const;

private:
    struct Point {
        std::string name;
        vz::Vec3 position{0.f};
        bool onTrapZoneLayer = false;
    };
    struct Watched {
        vz::Ref<TrapController> trap;   // empty once the trap is gone (a scene change)
        std::vector<bool> reached;   // by point
        bool looked = false;
        int phase = 0;
        float phaseStarted = 0.f;
    };
    vz::Shape3 BodyAt(vz::Vec3 point) const;

    vz::Runtime& _runtime;
    std::vector<Point> _points;
    std::vector<Watched> _watched;
    std::vector<TrapReachFinding> _findings;
    vz::Shape3 _body;              // the heroine's body standing at the origin
    float _time = 0.f;
};
