#pragma once
// A target on the lock's ring (the template behind LockManager's "_tapAreaGO", tagged
// "TapArea"). A hit switches its trigger off at once, so the paddle cannot take it twice,
// and fades it; the fade's last event removes it.
#include "engine/animation/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Behaviour.h"


class LockTapArea final : public vz::Behaviour {
    VZ_TYPE(LockTapArea, vz::Behaviour)
public:
    static void Describe(vz::Schema<LockTapArea>& s) {
        s.Field("_collider", &LockTapArea::_collider)
            .Field("_animator", &LockTapArea::_animator)
            .Method("PlayAnimation", &LockTapArea::PlayAnimation)
            .Method("DestroyObject", &LockTapArea::DestroyObject);
    }
    void PlayAnimation();
    void DestroyObject();

protected:
    void OnCreated() override;

private:
    vz::Ref<vz::Collider2D> _collider;
    vz::Ref<vz::Animator> _animator;
};
