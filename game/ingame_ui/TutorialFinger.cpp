/*
 * FadeOut only sets a trigger; the object stays until DestroyGameObject_AnimEvent is called, so
 * the fade animation must carry that event.
 */
#include "game/ingame_ui/TutorialFinger.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Objects.h"

void TutorialFinger::OnCreated() { _animator = GetComponent<vz::Animator>(); }

void TutorialFinger::FadeOut() {
    if (vz::Animator* a = _animator.Get()) a->SetTrigger("FadeOut");
}

void TutorialFinger::DestroyGameObject_AnimEvent() { vz::Objects::Destroy(&Object()); }
