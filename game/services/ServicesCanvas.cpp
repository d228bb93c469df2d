/*
 * Lets the first canvas claim the shared instance; a later copy destroys itself without claiming
 * it, and OnDestroyed clears the reference only for its owner.
 */
#include "game/services/ServicesCanvas.h"

#include "engine/scene/Objects.h"
#include "game/shared/CustomScreen.h"

void ServicesCanvas::OnCreated() {
    if (Instance && Instance.Get() != this) {
        vz::Objects::Destroy(&Object());
        return;
    }
    Instance = this;
    vz::Objects::MakePersistent(&Object().Root());
}

void ServicesCanvas::OnDestroyed() {
    if (Instance.Get() == this) Instance = nullptr;
}
