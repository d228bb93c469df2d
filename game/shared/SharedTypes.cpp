/*
 * Adds the shared screen and particle behaviours to the single type registry.
 */
#include "game/shared/SharedTypes.h"

#include "engine/core/Register.h"
#include "game/shared/CustomScreen.h"
#include "game/shared/ParticleManager.h"

void RegisterSharedTypes() {
    auto& r = vz::TypeRegistry::Instance();
    r.Add<CustomScreen>();
    r.Add<ParticleManager>();
}
