#pragma once
// The saw trap: an arm that turns all the time about its own vertical axis with a spinning
// blade at each end (each blade sits on a holder that carries its trigger and a
// TrapPartContact, so touching a blade is a hit, and its spin does not move the trigger). Everything turns by negative angles when `_rotateLeft` is set.
// Its "Saw" sounds before its first frame.
//
// It stands beside the path, so the blades sweep over the marked ground in turn: the marking
// is dangerous while a blade can reach her walking past on it (the blade's own radius and
// hers, from the line she walks over the marking and her radius beyond), warns for the last `_warningTime` seconds before a blade gets there, and is
// safe between. The arm's turn is steady, so when a blade arrives is known from the angle it
// still has to turn: the blades' headings about the hub are worked out once and then follow
// the arm's turn.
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
    // One blade's way round the hub, as the marking sees it: whether it ever comes within
    // reach of her walking over the marking (or always is), within how many degrees of pointing at
    // it it does, and its heading about the hub when the saw started.
    struct BladeSweep {
        bool sweeps = false;
        bool always = false;
        float halfArc = 0.f;
        float heading = 0.f;
    };
    BladeSweep SweepOf(const vz::SceneObject* blade) const;
    void ShowPhase();

    float _wholeTrapRotateSpeed = 60.f;
    float _sawsRotateSpeed = 720.f;
    vz::ObjectRef _wholeTrapBody;
    vz::ObjectRef _sawOneBody;
    vz::ObjectRef _sawTwoBody;
    bool _rotateLeft = false;
    float _warningTime = 1.f;

    bool _marked = false;
    float _middleHeading = 0.f;   // of the marking's middle, about the hub
    float _turnSign = 1.f;        // the way a heading grows as a part turns by positive angles
    float _turned = 0.f;          // how far the arm has turned since the saw started (degrees)
    std::array<BladeSweep, 2> _sweeps{};
};
