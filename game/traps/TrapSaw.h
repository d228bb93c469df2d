#pragma once
// The saw trap: an arm that turns all the time about its own vertical axis with a spinning
// blade at each end (each blade's object carries its trigger and a TrapPartContact, so
// touching a blade is a hit). Everything turns by negative angles when `_rotateLeft` is set.
// Its "Saw" sounds before its first frame.
//
// It stands beside the path, so the blades sweep over the marked ground in turn: the marking
// is dangerous while a blade is within reach of its middle (the blade's own radius and the
// heroine's), warns for the last `_warningTime` seconds before a blade gets there, and is
// safe between. The arm's turn is steady, so when a blade arrives is known from the angle it
// still has to turn.
#include "game/traps/TrapNonShooting.h"

#include <array>

class TrapSaw final : public TrapNonShooting {
    VZ_TYPE(TrapSaw, TrapNonShooting)
public:
    static void Describe(vz::Schema<TrapSaw>& s) {
        s.Field("_wholeTrapRotateSpeed", &TrapSaw::_wholeTrapRotateSpeed)
            .Field("_sawsRotateSpeed", &TrapSaw::_sawsRotateSpeed)
            .Field("_wholeTrapBody", &TrapSaw::_wholeTrapBody)
            .Field("_sawOneBody", &TrapSaw::_sawOneBody)
            .Field("_sawTwoBody", &TrapSaw::_sawTwoBody)
            .Field("_rotateLeft", &TrapSaw::_rotateLeft)
            .Field("_warningTime", &TrapSaw::_warningTime);
    }
    // The heroine's radius: a blade this much beyond its own reaches her.
    static constexpr float kHeroineRadius = 0.3f;

protected:
    void OnBeforeFirstFrame() override;
    void OnFrame() override;

private:
    // What the marking tells about one blade: how far (degrees, the way the arm turns) it
    // still has to turn before it is over the marking's middle, and within how many degrees
    // of that it reaches there.
    struct BladeSweep {
        bool sweeps = false;   // it ever passes within reach
        bool always = false;   // it is always within reach
        float halfArc = 0.f;
    };
    BladeSweep SweepOf(const vz::SceneObject* blade) const;
    float DegreesToReach(const vz::SceneObject* blade, const BladeSweep& sweep) const;
    void ShowPhase();

    float _wholeTrapRotateSpeed = 60.f;
    float _sawsRotateSpeed = 720.f;
    vz::ObjectRef _wholeTrapBody;
    vz::ObjectRef _sawOneBody;
    vz::ObjectRef _sawTwoBody;
    bool _rotateLeft = false;
    float _warningTime = 1.f;

    vz::Vec3 _middle{0.f};        // the marking's middle, on the ground
    bool _marked = false;
    float _turnSign = 1.f;        // the way a heading grows as the arm turns
    std::array<BladeSweep, 2> _sweeps{};
};
