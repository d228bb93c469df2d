#pragma once
// The service that spawns named visual effects (hits, puffs, fireworks …) from its list
// of effect templates. It never removes a copy: every effect template removes itself
// when it has finished playing.
#include "engine/core/DataRefs.h"
#include "engine/scene/Behaviour.h"

#include <string_view>
#include <vector>

class ParticleManager final : public vz::Behaviour {
    VZ_TYPE(ParticleManager, vz::Behaviour)
public:
    static inline vz::Ref<ParticleManager> Instance;
    static void Describe(vz::Schema<ParticleManager>& s) { s.Field("_effects", &ParticleManager::_effects); }

    // One copy of every template named `effectName` (several names alike give several
    // copies), at `effectPosition` with the template's own rotation, not parented. A name
    // without a template spawns nothing and reports nothing.
    void InstantiateParticleEffect(std::string_view effectName, vz::Vec3 effectPosition);
    // The same; then each copy is made a child of `parent` keeping its world position,
    // gets its local scale back when `ignoreParentScale`, and its local z set to 0 — for
    // effects on interface canvases.
    void InstantiateParticleEffect(std::string_view effectName, vz::Vec3 effectPosition, vz::SceneObject* parent, bool ignoreParentScale);
    const std::vector<vz::TemplateRef>& Effects() const { return _effects; }

protected:
    void OnCreated() override;

private:
    std::vector<vz::SceneObject*> Spawn(std::string_view effectName, vz::Vec3 effectPosition);
    std::vector<vz::TemplateRef> _effects;
};
