/*
 * Drives the heroine's animator and takes her hits. OnFrame copies her parameters to the movement
 * component and the animator and watches her lives. A hit is noted, queued in DamageControl and
 * announced at once; the lives it costs show up later in OnFrame, which raises the death event.
 * The object persists across scenes, so OnSceneWasLoaded clears what belongs to a single scene.
 */
#include "game/player/PlayerController.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/scene/Objects.h"
#include "engine/scene/WarnOnce.h"
#include "engine/time/Time.h"
#include "game/core/InGameEvents.h"
#include "game/core/NeededInstance.h"
#include "game/core/PoolManager.h"
#include "game/core/Utility.h"
#include "game/player/DamageControl.h"
#include "game/player/MoveCharacter.h"
#include "game/shared/ParticleManager.h"
#include "platform/Log.h"

#include <cmath>

// A declaration is enough here: the trap test below asks only for the type's info.
class TrapController;

namespace {
// A speed change ends when this near its target.
constexpr float kSpeedArrival = 0.01f;
// The hit effect shows a little above her feet.
constexpr float kHitEffectHeight = 0.3f;
} // namespace

void PlayerController::OnCreated() {
    CharacterController::OnCreated();
    // The first controller takes Instance; a later one does not replace it while that reference
    // holds.
    if (!Instance) Instance = this;
    vz::Objects::MakePersistent(&Object());
}

void PlayerController::OnEnabled() {
    _onSceneLoaded = GetRuntime().SceneLoaded.Connect<&PlayerController::OnSceneWasLoaded>(this);
    _onReachNextlevel = InGameEvents::ReachNextlevel.Connect<&PlayerController::OnReachNextlevel>(this);
}

vz::Animator* PlayerController::AnimationController() {
    if (!_animationController) _animationController = GetComponent<vz::Animator>();
    return _animationController.Get();
}

void PlayerController::SetAnimationController(vz::Animator* animator) { _animationController = animator; }

// Polls instead of listening for changes, so a new speed in the parameters, such as each step of
// ChangeSpeedTo, reaches the animator here. Values are written only when they differ, and each
// part is skipped while its component is missing.
void PlayerController::OnFrame() {
    CharacterParameters* parameters = GetCharacterParameters();
    MoveCharacter* move = _moveCharacter.Get();
    vz::Animator* animator = AnimationController();
    if (parameters && move) {
        if (move->MoveBackSpeed() != parameters->MovebackSpeed()) move->SetMoveBackSpeed(parameters->MovebackSpeed());
        if (move->RotationSpeed() != parameters->RotationSpeed()) move->SetRotationSpeed(parameters->RotationSpeed());
    }
    if (parameters && animator && animator->GetFloat("MovementSpeed") != parameters->MovementSpeed())
        animator->SetFloat("MovementSpeed", parameters->MovementSpeed());
    if (move && animator && animator->GetBool("Run") != move->IsMoving()) animator->SetBool("Run", move->IsMoving());

    if (parameters && parameters->CurrentHp() <= 0 && !_isDoOnDeathExecuted) {
        // Set before the event goes out, so lives that stay at 0 in later frames do not raise it
        // again; the next scene load clears it.
        _isDoOnDeathExecuted = true;
        InGameEvents::OnPlayerDie();
    }
}

void PlayerController::OnSceneWasLoaded(const vz::SceneInfo&, vz::SceneLoadMode) {
    _isDoOnDeathExecuted = false;
    _lastDealer = nullptr;
    _lastDealerKind.clear();
    _lastDealerName.clear();
    if (vz::Animator* animator = AnimationController()) animator->SetBool("Run", false);
}

void PlayerController::OnReachNextlevel() {
    if (vz::Animator* animator = AnimationController()) animator->SetTrigger("Open");
}

void PlayerController::OnTakeDamage(std::unique_ptr<Damage> damage, EntityController& damageDealer) {
    CharacterParameters* parameters = GetCharacterParameters();
    if (!parameters) {
        vz::Log::Error("The heroine has no parameters; a hit is lost");
        return;
    }
    // Read before the hit is queued, since the event below reports the lives she had before it.
    const int livesBefore = parameters->CurrentHp();
    _lastDealer = &damageDealer;
    _lastDealerKind = damageDealer.Type().name;
    _lastDealerName = damageDealer.Object().Name();
    if (DamageControl* queue = parameters->GetDamageControl()) queue->AddDamage(std::move(damage));
    else vz::Log::Error("The heroine has no damage queue; a hit is lost");

    const vz::TypeInfo* trap = vz::TypeOf<TrapController>();
    if (trap && Utility::IsTypeChildOf(damageDealer.Type(), *trap)) {
        // A running slow-down must end first, or its return to full speed would work against the
        // new one. A second trap hit therefore starts the slow time afresh.
        StopAllSequences();
        Start(SlowDown());
    }
    // A hit on a heroine already at 0 lives is still queued but stays silent. The hit that takes
    // her last life does play, as the queue has not applied it yet.
    if (livesBefore > 0) {
        vz::Audio::Play("PlayerHit");
        if (ParticleManager* effects = NeededInstance<ParticleManager>(*this))
            effects->InstantiateParticleEffect("PlayerHit", Object().Position() + vz::Vec3(0.f, kHitEffectHeight, 0.f));
        InGameEvents::OnPlayerTakeDamage(livesBefore);
    }
}

// With the default values she drops from 1 to 0.5 at 2 per second, in about 0.25 s, stays slow for
// 1 s and needs another 0.25 s to recover.
vz::Sequence PlayerController::SlowDown() {
    co_await ChangeSpeedTo(_slowMovementSpeed);
    co_await vz::Seconds(_slowTime);
    co_await ChangeSpeedTo(1.f);
}

vz::Sequence PlayerController::ChangeSpeedTo(float target) {
    for (;;) {
        CharacterParameters* parameters = GetCharacterParameters();
        if (!parameters) co_return;
        // Written as a negated test so that NaN also lands here, not just 0 and negative rates;
        // otherwise the loop would never end.
        if (!(_speedChangeFactor > 0.f)) {
            vz::WarnOnce("The slow-down rate {} never arrives; the heroine's speed changes at once", _speedChangeFactor);
            parameters->SetMovementSpeed(target);
            co_return;
        }
        const float speed = vz::MoveTowards(parameters->MovementSpeed(), target, _speedChangeFactor * vz::Time::DeltaTime());
        parameters->SetMovementSpeed(speed);
        // Snaps to the exact target, so a tiny remainder does not stay in her speed.
        if (std::abs(speed - target) <= kSpeedArrival) {
            parameters->SetMovementSpeed(target);
            co_return;
        }
        co_await vz::NextFrame();
    }
}

void PlayerController::ResetPlayerHP() {
    if (CharacterParameters* parameters = GetCharacterParameters()) parameters->SetCurrentHp(parameters->MaxHP());
}

void PlayerController::OnAnimEventPlayerMoveSoundAndEffect() {
    vz::Audio::Play("PlayerMove");
    // The signs flip before use: with the default offset the first mark lies at (-0.15, 0, -0.1)
    // from her, the next at (0.15, 0, 0.1).
    _footstepOffset.x = -_footstepOffset.x;
    _footstepOffset.z = -_footstepOffset.z;
    vz::SceneObject& self = Object();
    vz::SceneObject* mark = nullptr;
    if (PoolManager* pools = NeededInstance<PoolManager>(*this))
        mark = pools->SpawnFromPool("Footstep", self.Position() + _footstepOffset, self.Rotation());
    if (mark && mark->ChildCount() > 0)
        if (auto* particles = mark->Child(0)->GetComponent<vz::ParticleEffect>())
            particles->SetFlip(_leftlegh ? vz::Vec3(-1.f, 0.f, 0.f) : vz::Vec3(1.f, 0.f, 0.f));
    // Changes even when no mark was spawned, so it stays in step with the offset's signs.
    _leftlegh = !_leftlegh;
}
