/*
 * Adds the particle, trail and line behaviours to the one shared registry, each after its base
 * chain.
 */
#include "engine/effects/EffectsTypes.h"

#include "engine/core/Register.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/effects/TrailRenderer.h"

namespace vz {

void RegisterEffectsTypes() {
    auto& r = TypeRegistry::Instance();
    r.Add<ParticleEffect>();
    r.Add<TrailRenderer>();
    r.Add<LineRenderer>();
}

} // namespace vz
