#include "game/traps/TrapSpear.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/traps/TrapMotion.h"

void TrapSpear::OnCreated() {
    // Contacts are found before the first frame's hooks: a collider left on in the data
    // would hurt in the room's first physics step.
    TurnColliderOff();
}

void TrapSpear::OnBeforeFirstFrame() {
    TurnColliderOff();
    if (vz::SceneObject* down = _spearDown.Get()) _spearDownStartPos = down->LocalPosition();
    if (vz::SceneObject* up = _spearUp.Get()) _spearUpStartPos = up->LocalPosition();
    StretchShafts(_spearDown, _spearDownShafts);
    StretchShafts(_spearUp, _spearUpShafts);
    Start(StartSequence());
}

void TrapSpear::SetShake(const vz::Ref<vz::Animator>& animator, const char* parameter, bool on) {
    if (vz::Animator* a = animator.Get()) a->SetBool(parameter, on);
}

void TrapSpear::StretchShafts(const vz::ObjectRef& set, const vz::ObjectRef& shafts) const {
    const vz::SceneObject* s = set.Get();
    const vz::SceneObject* holder = shafts.Get();
    if (!s || !holder) return;
    // Below a hair's length a shaft is still inside the mount.
    constexpr float kShortest = 0.01f;
    const float length = s->LocalPosition().z - _mountFace;
    const bool out = length >= kShortest;
    // The renderers are told by their registered type (a pointer walk), not a cast: this
    // runs at every step of every spear's move.
    const vz::TypeInfo* const renderer = vz::TypeOf<vz::MeshRenderer>();
    for (vz::Behaviour* b : holder->Behaviours()) {
        auto* shaft = renderer ? (b->Type().IsA(*renderer) ? static_cast<vz::MeshRenderer*>(b) : nullptr) : dynamic_cast<vz::MeshRenderer*>(b);
        if (!shaft) continue;
        if (shaft->Enabled() != out) shaft->SetEnabled(out);
        if (!out) continue;
        const vz::Vec3 size = shaft->Size(), centre = shaft->Center();
        shaft->SetSize({size.x, size.y, length});
        shaft->SetCenter({centre.x, centre.y, -length * 0.5f});
    }
}

vz::Sequence TrapSpear::MoveSet(vz::ObjectRef set, vz::Vec3 target, bool down) {
    // The step's callback holds only what fits inside std::function (no heap at each move);
    // `set` is the set `down` names.
    if (!(down ? _spearDownShafts : _spearUpShafts)) co_await TrapMotion::MoveLocalTo(set, target, _moveSpeed);
    else
        co_await TrapMotion::MoveLocalTo(set, target, _moveSpeed, 0.f, [this, down] {
            if (down) StretchShafts(_spearDown, _spearDownShafts);
            else StretchShafts(_spearUp, _spearUpShafts);
        });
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
    Warn();
    vz::Audio::Play("SpearUp");
    co_await vz::Seconds(_prepareTime);
    SetShake(_spearDownAnimator, "ShakeDown", false);
    TurnColliderOn();
    co_await MoveSet(_spearDown, ThrustTarget(_spearDown), true);
    Start(DownRetract());
}

vz::Sequence TrapSpear::DownRetract() {
    co_await vz::Seconds(_stayDuration);
    vz::Audio::Play("SpearDown");
    co_await MoveSet(_spearDown, _spearDownStartPos, true);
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
    co_await MoveSet(_spearUp, ThrustTarget(_spearUp), false);
    Start(UpRetract());
}

vz::Sequence TrapSpear::UpRetract() {
    co_await vz::Seconds(_stayDuration);
    TurnColliderOff();
    co_await MoveSet(_spearUp, _spearUpStartPos, false);
    Start(UpThrust());
}
