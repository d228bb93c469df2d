#pragma once
// A creature that lies in wait and then goes its way once (the rock stalker). It waits
// until the heroine has come within 0.5 of its first point and then moved
// `DistanceFromPlayer` away from it; then it goes from point to point to the last, where
// it stays. Its contact hurts her and removes the creature, invincible or not. Its way is
// drawn on the ground; its marking over the path it crosses warns from the moment she
// wakes it until it has gone its way, and glows red while it is on the marked ground. (She
// walks `DistanceFromPlayer` less 0.5 after waking it before it goes, and it rolls from
// where it waits to the marked ground: together at least `_warningTime` for a warning long
// enough.)
#include "engine/core/Schema.h"
#include "engine/effects/LineRenderer.h"
#include "game/traps/CreatureWay.h"
#include "game/traps/TrapController.h"

#include <string_view>
#include <vector>

// One point of its way (scene data).
struct SetPositions {
    static constexpr std::string_view TypeName = "SetPositions";
    vz::ObjectRef Position;
    bool EnabledPosition = true;

    static void Describe(vz::Schema<SetPositions>& s) {
        s.Field("Position", &SetPositions::Position).Field("EnabledPosition", &SetPositions::EnabledPosition);
    }
};

class TrapMovesOnPath : public TrapController {
    VZ_TYPE(TrapMovesOnPath, TrapController)
public:
    static void Describe(vz::Schema<TrapMovesOnPath>& s) {
        s.Field("Positions", &TrapMovesOnPath::Positions)
            .Field("DistanceFromPlayer", &TrapMovesOnPath::DistanceFromPlayer)
            .Field("MoveSpeed", &TrapMovesOnPath::MoveSpeed)
            .Field("RotateSpeed", &TrapMovesOnPath::RotateSpeed)
            .Field("ObjectToRotate", &TrapMovesOnPath::ObjectToRotate)
            .Field("_warningTime", &TrapMovesOnPath::_warningTime)
            .Field("_wayLine", &TrapMovesOnPath::_wayLine);
    }

    // She wakes it within this of its first point.
    static constexpr float kTriggerDistance = 0.5f;
    // Within this of a point it has arrived.
    static constexpr float kArrival = 0.1f;

    std::vector<SetPositions> Positions;
    float DistanceFromPlayer = 3.f;
    float MoveSpeed = 2.f;        // units a second
    float RotateSpeed = 360.f;    // degrees a second of the roll
    vz::ObjectRef ObjectToRotate;

    std::vector<vz::Vec3> PositionsToMove;
    int IndexForNextPos = 0;
    bool CanMove = false;
    bool Triggered() const { return _istriggered; }

protected:
    TrapMovesOnPath() = default;
    void OnBeforeFirstFrame() override;
    void OnFrame() override;
    virtual void Move() = 0;
    // The enabled points' places, in list order (the disabled ones are skipped).
    virtual void SetPositionsForMove();
    // The contact handler: she is hit (invincible or not) and the creature is gone.
    void OnTriggerEnter(vz::Collider& other) override;

    bool _istriggered = false;

private:
    // The release rule, each frame.
    void WatchHeroine();
    void ShowApproach();

    float _warningTime = 1.2f;
    vz::Ref<vz::LineRenderer> _wayLine;
    CreatureWay _way;
};
