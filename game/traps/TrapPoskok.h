#pragma once
// The burrower: travels between holes dug at each of its points (TrapMovingOnGround),
// underground and harmless on some legs, on the surface and biting on the others. It first
// goes underground to point 0; on each arrival it comes up when the next point's index is
// odd and dives when it is even, so with points P0 … P3 it goes under to P0, over to P1,
// under to P2, over to P3. Coming up and diving throw up a puff of earth; underground only
// its mound shows, and the body shrinks away ("Shrink").
#include "engine/core/DataRefs.h"
#include "game/traps/TrapMovingOnGround.h"

class TrapPoskok final : public TrapMovingOnGround {
    VZ_TYPE(TrapPoskok, TrapMovingOnGround)
public:
    static void Describe(vz::Schema<TrapPoskok>& s) {
        s.Field("_hole", &TrapPoskok::_hole)
            .Field("_poskok", &TrapPoskok::_poskok)
            .Field("_undergroundSpeed", &TrapPoskok::_undergroundSpeed)
            .Field("_childAnimator", &TrapPoskok::_childAnimator);
    }

    // Puffs rise this high above the burrower's feet.
    static constexpr float kPuffHeight = 0.3f;

    // Comes up: faces the next point, a puff, the body shown and grown, the collider on, the
    // surface pace.
    void ParametersOn();
    // Dives: a puff, the body shrunk away, the collider off, the underground pace.
    void ParametersOff();
    bool Surfaced() const { return _surfaced; }

protected:
    void OnBeforeFirstFrame() override;
    void Move() override;
    float FastestSpeed() const override;

private:
    void Puff() const;

    vz::TemplateRef _hole;
    vz::ObjectRef _poskok;
    float _undergroundSpeed = 2.f;
    vz::Ref<vz::Animator> _childAnimator;
    float _startSpeed = 0.f;
    bool _firstTimeInHole = false;
    bool _surfaced = false;
};
