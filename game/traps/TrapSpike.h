#pragma once
// A bed of spikes that rises in two stages — a harmless warning stage with a shake, then
// the full rise, spinning — and sinks again, spinning the other way. It hurts from the end
// of the shake until it is fully down.
#include "engine/animation/Animator.h"
#include "engine/time/Sequence.h"
#include "game/core/Enumerations.h"
#include "game/traps/TrapNonShooting.h"


class TrapSpike final : public TrapNonShooting {
    VZ_TYPE(TrapSpike, TrapNonShooting)
public:
    static void Describe(vz::Schema<TrapSpike>& s) {
        s.Field("_stayDuration", &TrapSpike::_stayDuration)
            .Field("_showSpeed", &TrapSpike::_showSpeed)
            .Field("_speedUpPos", &TrapSpike::_speedUpPos)
            .Field("_speedDownPos", &TrapSpike::_speedDownPos)
            .Field("_rotateSpikeSpeed", &TrapSpike::_rotateSpikeSpeed)
            .Field("_spikes", &TrapSpike::_spikes)
            .Field("_spikesDownPos", &TrapSpike::_spikesDownPos)
            .Field("_spikesMiddlePos", &TrapSpike::_spikesMiddlePos)
            .Field("_spikesUpPos", &TrapSpike::_spikesUpPos)
            .Field("_spikePosition", &TrapSpike::_spikePosition)
            .Field("_spikeAnimator", &TrapSpike::_spikeAnimator);
    }

protected:
    void OnCreated() override;
    void OnBeforeFirstFrame() override;

private:
    vz::Sequence Rise();
    vz::Sequence Sink();
    void SetShake(bool on);

    float _stayDuration = 1.f;
    float _showSpeed = 1.f;
    float _speedUpPos = 3.f;
    float _speedDownPos = 2.f;
    float _rotateSpikeSpeed = 180.f;
    vz::ObjectRef _spikes;
    vz::Vec3 _spikesDownPos{0.f, -0.5f, 0.f};
    vz::Vec3 _spikesMiddlePos{0.f, -0.3f, 0.f};
    vz::Vec3 _spikesUpPos{0.f, 0.f, 0.f};
    Enumerations::SpikePositon _spikePosition = Enumerations::SpikePositon::UP;
    vz::Ref<vz::Animator> _spikeAnimator;
};
