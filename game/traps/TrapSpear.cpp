/*
 * Runs two spear sets as separate loops of sequences. StartSequence waits DelayInStart, then
 * launches DownThrust and, through UpDelay, UpThrust; from there each thrust starts its retract
 * and each retract the next thrust. Both loops share one collider, which DownThrust turns on and
 * UpRetract turns off, so the time it stays on depends on how far _delayForUpSpear sets the loops
 * apart.
 */
#include "game/traps/TrapSpear.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "game/traps/TrapMotion.h"

void TrapSpear::OnCreated() {
    // Contacts are found before the first frame's hooks: a collider left on in the data
    // would hurt in the room's first physics step.
    TurnColliderOff();
}

void TrapSpear::OnBeforeFirstFrame() {
    TurnColliderOff();
    // Both start positions are stored before any sequence runs, as the retracts return to them.
    if (vz::SceneObject* down = _spearDown.Get()) _spearDownStartPos = down->LocalPosition();
    if (vz::SceneObject* up = _spearUp.Get()) _spearUpStartPos = up->LocalPosition();
    Start(StartSequence());
}

void TrapSpear::SetShake(const vz::Ref<vz::Animator>& animator, const char* parameter, bool on) {
    if (vz::Animator* a = animator.Get()) a->SetBool(parameter, on);
}

vz::Vec3 TrapSpear::ThrustTarget(const vz::ObjectRef& set) const {
    const vz::SceneObject* o = set.Get();
    const vz::Vec3 now = o ? o->LocalPosition() : vz::Vec3(0.f);
    // Only z changes: a set at (2, 1, 0) with an end z of 3 is sent to (2, 1, 3).
    return {now.x, now.y, _spearEndPos.z};
}

vz::Sequence TrapSpear::StartSequence() {
    co_await vz::Seconds(DelayInStart);
    Start(DownThrust());
    Start(UpDelay());
}

vz::Sequence TrapSpear::DownThrust() {
    co_await vz::Seconds(_stayDuration);
    SetShake(_spearDownAnimator, "ShakeDown", true);
    vz::Audio::Play("SpearUp");
    co_await vz::Seconds(_prepareTime);
    SetShake(_spearDownAnimator, "ShakeDown", false);
    // Switched on before the move, so the spears can already hurt on their way out.
    TurnColliderOn();
    co_await TrapMotion::MoveLocalTo(_spearDown, ThrustTarget(_spearDown), _moveSpeed);
    // Started as a new sequence rather than awaited, so this one can end; awaiting would nest one
    // level deeper with each half cycle.
    Start(DownRetract());
}

vz::Sequence TrapSpear::DownRetract() {
    co_await vz::Seconds(_stayDuration);
    vz::Audio::Play("SpearDown");
    co_await TrapMotion::MoveLocalTo(_spearDown, _spearDownStartPos, _moveSpeed);
    Start(DownThrust());
}

vz::Sequence TrapSpear::UpDelay() {
    // Every wait lasts at least a frame: without a delay the two sets start together.
    if (_delayForUpSpear > 0.f) co_await vz::Seconds(_delayForUpSpear);
    Start(UpThrust());
}

vz::Sequence TrapSpear::UpThrust() {
    co_await vz::Seconds(_stayDuration);
    SetShake(_spearUpAnimator, "ShakeUp", true);
    co_await vz::Seconds(_prepareTime);
    SetShake(_spearUpAnimator, "ShakeUp", false);
    co_await TrapMotion::MoveLocalTo(_spearUp, ThrustTarget(_spearUp), _moveSpeed);
    Start(UpRetract());
}

vz::Sequence TrapSpear::UpRetract() {
    co_await vz::Seconds(_stayDuration);
    TurnColliderOff();
    co_await TrapMotion::MoveLocalTo(_spearUp, _spearUpStartPos, _moveSpeed);
    Start(UpThrust());
}
