#pragma once
// What the creatures that move through a room share: the way they face where they go, the
// line that draws their way on the ground, and how their danger marking reads.
//
// A creature's marking lies over the stretch of the heroine's path that its way crosses.
// It shows DANGEROUS while the creature can hurt and touches the ground under the marking
// (her body standing anywhere on it), WARNING while the creature could get there within
// its warning time at its fastest pace, and SAFE otherwise. The creature closes in on the
// marked ground by at most its fastest pace, so every danger comes after a warning at
// least that long, however its way turns; one that turns away before it gets there has
// warned for nothing, which a player forgives.
#include "engine/core/Math.h"
#include "engine/physics/Shapes.h"
#include "game/traps/TrapPhase.h"

#include <optional>
#include <vector>

namespace vz {
class Collider;
class LineRenderer;
class SceneObject;
}
class TrapZone;

class CreatureWay {
public:
    // The heading from `from` to `to` by the creatures' facing rule: the direction,
    // normalised, with its vertical part then set to 0. None when the two stand one above
    // the other (or at one spot): there is no way to face, and the creature keeps facing
    // as it does.
    static std::optional<vz::Vec3> Heading(vz::Vec3 from, vz::Vec3 to);
    // Turns `creature` at once to face `to` (nothing when there is no heading).
    static void Face(vz::SceneObject& creature, vz::Vec3 to);
    // Moves `creature` towards `to` by at most `step` (none when it is 0 or less); a creature
    // that does not move is left as it is (a move, even to where it stands, moves its parts).
    static void StepTowards(vz::SceneObject& creature, vz::Vec3 to, float step);

    // Lays `line` (when there is one) along `points` on the ground, in world space; with
    // `closed` back to the first point.
    static void DrawWay(vz::LineRenderer* line, const std::vector<vz::Vec3>& points, bool closed);

    // Takes the ground under `zone` (null: no marking) as the ground the creature must not
    // reach unannounced: the marking widened by the heroine's radius, up to her height.
    void Mark(const TrapZone* zone);
    bool Marked() const { return _marked; }

    // The phase the marking shows for `collider` as it stands now: `canHurt` says whether
    // it could hurt at this moment (a burrower underground cannot), `fastest` is the most
    // it moves in a second, `warningTime` the warning it owes. Without a marking: DANGEROUS
    // while it can hurt, else SAFE.
    TrapPhase PhaseOf(const vz::Collider* collider, bool canHurt, float fastest, float warningTime) const;
    // Units between `collider` and the marked ground (0 when they touch).
    float Clearance(const vz::Collider& collider) const;

private:
    float ClearanceOf(const vz::Shape3& shape) const;

    vz::Shape3 _ground;   // a box standing on the marking, her size about it
    bool _marked = false;
};
