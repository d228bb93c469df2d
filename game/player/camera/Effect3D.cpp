/*
 * Counts the effect in when enabled and out when disabled, and does nothing if no effect camera
 * exists.
 */
#include "game/player/camera/Effect3D.h"

#include "game/player/camera/EffectCameraControl.h"

void Effect3D::OnEnabled() {
    if (EffectCameraControl* c = EffectCameraControl::Instance.Get()) c->SetActiveObjects(c->ActiveObjects() + 1);
}

void Effect3D::OnDisabled() {
    if (EffectCameraControl* c = EffectCameraControl::Instance.Get()) c->SetActiveObjects(c->ActiveObjects() - 1);
}
