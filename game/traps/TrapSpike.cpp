#include "game/traps/TrapSpike.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "game/traps/TrapMotion.h"

void TrapSpike::OnCreated() {
    // Contacts are found before the first frame's hooks: the bed's first state must
    // already hold in the room's first physics step.
    if (_spikePosition == Enumerations::SpikePositon::UP) TurnColliderOff();
    else TurnColliderOn();
}

void TrapSpike::OnBeforeFirstFrame() {
    vz::SceneObject* spikes = _spikes.Get();
    if (_spikePosition == Enumerations::SpikePositon::UP) {
        TurnColliderOff();
        if (spikes) spikes->SetLocalPosition(_spikesDownPos);
        Start(Rise());
    } else {
        TurnColliderOn();
        if (spikes) spikes->SetLocalPosition(_spikesUpPos);
        Start(Sink());
    }
}

void TrapSpike::SetShake(bool on) {
    if (vz::Animator* a = _spikeAnimator.Get()) a->SetBool("StartShake", on);
}

vz::Sequence TrapSpike::Rise() {
    co_await vz::Seconds(_stayDuration);
    // From the first stage on the bed shows: the marking warns until the spikes hurt.
    Warn();
    vz::Audio::Play("Spikes_Up");
    co_await TrapMotion::MoveLocalTo(_spikes, _spikesMiddlePos, _showSpeed);
    SetShake(true);
    co_await vz::Seconds(_stayDuration);
    SetShake(false);
    TurnColliderOn();
    co_await TrapMotion::MoveLocalTo(_spikes, _spikesUpPos, _speedUpPos, -_rotateSpikeSpeed);
    Start(Sink());
}

vz::Sequence TrapSpike::Sink() {
    co_await vz::Seconds(_stayDuration);
    vz::Audio::Play("Spikes_Down");
    co_await TrapMotion::MoveLocalTo(_spikes, _spikesDownPos, _speedDownPos, _rotateSpikeSpeed);
    TurnColliderOff();
    if (vz::SceneObject* spikes = _spikes.Get()) spikes->SetLocalPosition(_spikesDownPos);
    Start(Rise());
}
