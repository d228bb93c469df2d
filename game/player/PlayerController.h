#pragma once
// The heroine's controller: keeps her run animation in step with the movement and her
// parameters, lays footstep marks, plays "Open" at the exit, and is the target of every
// hit. Lives are per scene: `PlayerDie` is raised at most once per scene.
#include "engine/time/Sequence.h"
#include "game/player/CharacterController.h"
#include "game/player/MoveCharacter.h"

#include <string>
#include <string_view>

namespace vz {
class Animator;
}


class PlayerController final : public CharacterController {
    VZ_TYPE(PlayerController, CharacterController)
public:
    static inline vz::Ref<PlayerController> Instance;

    static void Describe(vz::Schema<PlayerController>& s) {
        s.Field("_slowMovementSpeed", &PlayerController::_slowMovementSpeed)
            .Field("_speedChangeFactor", &PlayerController::_speedChangeFactor)
            .Field("_slowTime", &PlayerController::_slowTime)
            .Field("_footstepOffset", &PlayerController::_footstepOffset)
            .Field("_flyPetPosition", &PlayerController::_flyPetPosition)
            .Method("OnAnimEventPlayerMoveSoundAndEffect", &PlayerController::OnAnimEventPlayerMoveSoundAndEffect)
            .Method("ResetPlayerHP", &PlayerController::ResetPlayerHP);
    }

    // The character's animator, fetched from its own object on first use.
    vz::Animator* AnimationController();
    void SetAnimationController(vz::Animator* animator);
    MoveCharacter* GetMoveCharacter() const { return _moveCharacter.Get(); }
    void SetMoveCharacter(MoveCharacter* m) { _moveCharacter = m; }
    vz::SceneObject* PetPosition() const { return _flyPetPosition.Get(); }
    bool IsDoOnDeathExecuted() const { return _isDoOnDeathExecuted; }
    vz::Vec3 FootstepOffset() const { return _footstepOffset; }
    bool LeftLeg() const { return _leftlegh; }

    // Queues the hit (lives change at the queue's next update). A trap's hit slows her
    // down for a while; while she still has lives it plays the hit sound and effect and
    // raises PlayerTakeDamage with the lives she had before the hit.
    void OnTakeDamage(std::unique_ptr<Damage> damage, EntityController& damageDealer) override;
    // Who dealt the last hit in this scene (set before PlayerTakeDamage is raised): the
    // dealer while it lives, and its kind — its type's name ("TrapSpear"; a projectile's
    // hit is its trap's) and object's name, kept after it is gone (a rock stalker breaks on
    // its hit). Empty before the scene's first hit.
    EntityController* LastDamageDealer() const { return _lastDealer.Get(); }
    std::string_view LastDamageKind() const { return _lastDealerKind; }
    std::string_view LastDamageDealerName() const { return _lastDealerName; }
    // Full lives again (before a retry or the next scene).
    void ResetPlayerHP();
    // Run animation event at each footfall: sound and a footstep mark, left and right by turns.
    void OnAnimEventPlayerMoveSoundAndEffect();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;

private:
    void OnSceneWasLoaded(const vz::SceneInfo& scene, vz::SceneLoadMode mode);
    void OnReachNextlevel();
    vz::Sequence SlowDown();
    // Moves the movement speed towards `target` frame by frame; a rate of 0 or less
    // arrives at once.
    vz::Sequence ChangeSpeedTo(float target);

    vz::Ref<MoveCharacter> _moveCharacter;
    float _slowMovementSpeed = 0.5f;
    float _speedChangeFactor = 2.f;
    float _slowTime = 1.f;
    vz::Vec3 _footstepOffset{0.15f, 0.f, 0.1f};
    vz::ObjectRef _flyPetPosition;
    bool _leftlegh = true;
    bool _isDoOnDeathExecuted = false;
    vz::Ref<vz::Animator> _animationController;
    vz::Ref<EntityController> _lastDealer;
    std::string _lastDealerKind;
    std::string _lastDealerName;
    vz::Connection _onSceneLoaded;
    vz::Connection _onReachNextlevel;
};
