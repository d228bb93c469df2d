#pragma once
// A 3D model shown over the interface (the heroine on the result screens, a pet or a coin
// on the shop's screens) that slides from its start point to a target. The heroine's start
// point is taken once, so every later slide starts from the same place.
#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Sequence.h"

namespace vz {
class Animator;
}

class InGameUICharacter final : public vz::Behaviour {
    VZ_TYPE(InGameUICharacter, vz::Behaviour)
public:
    static void Describe(vz::Schema<InGameUICharacter>& s) { s.Field("_moveSpeed", &InGameUICharacter::_moveSpeed); }

    void MoveCharacterToPosition(vz::Vec3 targetPosition);
    // When these slides end, the display's pet may start flying.
    void MovePetToPosition(vz::Vec3 targetPosition);
    void MoveGoldToPosition(vz::Vec3 targetPosition);
    // The start point, the first time only.
    void SetCharacterOriginalPosition();
    void SetPetOriginalPosition();
    void SetGoldOriginalPosition();

    vz::Vec3 OriginalPosition() const { return _originalPosition; }
    // Sizes the model for a screen whose interface is drawn at `factor` of its reference
    // size: its scale as designed (read the first time) times the factor.
    void FitToInterface(float factor);
    // Its own animator, taken on first use.
    vz::Animator* GetAnimator();

private:
    vz::Sequence Slide(vz::Vec3 target, bool petStartsAfter);
    void StartSlide(vz::Vec3 target, bool petStartsAfter);

    vz::Vec3 _originalPosition{0.f};
    vz::Vec3 _designedScale{1.f};
    bool _hasDesignedScale = false;
    vz::Ref<vz::Animator> _animator;
    float _moveSpeed = 2.f;
    bool _hasSetOriginalPosition = false;
};
