#pragma once
// The finger that points at the heroine after a tutorial series; it fades when she first
// moves (trigger "FadeOut") and the fade's last frame removes it.
#include "engine/scene/Behaviour.h"

namespace vz {
class Animator;
}

class TutorialFinger final : public vz::Behaviour {
    VZ_TYPE(TutorialFinger, vz::Behaviour)
public:
    static void Describe(vz::Schema<TutorialFinger>& s) {
        s.Method("DestroyGameObject_AnimEvent", &TutorialFinger::DestroyGameObject_AnimEvent);
    }
    void FadeOut();
    void DestroyGameObject_AnimEvent();
    // Places the finger on the screen just above `target`'s head, as the room camera shows
    // it (the finger stays where it is when no camera or canvas can tell).
    void PointAt(const vz::SceneObject& target);

protected:
    void OnCreated() override;

private:
    vz::Ref<vz::Animator> _animator;
};
