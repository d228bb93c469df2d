/*
 * Spawns effect copies by comparing the wanted name with the name of each template's root object.
 * Both public calls share Spawn, and the longer one then fits the copies under a parent.
 */
#include "game/shared/ParticleManager.h"

#include "engine/scene/Objects.h"

void ParticleManager::OnCreated() {
    // The first manager created keeps the role and persists; a later one leaves Instance alone.
    if (Instance) return;
    Instance = this;
    vz::Objects::MakePersistent(&Object());
}

std::vector<vz::SceneObject*> ParticleManager::Spawn(std::string_view effectName, vz::Vec3 effectPosition) {
    std::vector<vz::SceneObject*> copies;
    for (const vz::TemplateRef& t : _effects) {
        const vz::SceneObject* root = t.root.Get();
        if (!root || root->Name() != effectName) continue;
        if (vz::SceneObject* copy = vz::Objects::Spawn(*root, effectPosition, root->Rotation())) copies.push_back(copy);
    }
    return copies;
}

void ParticleManager::InstantiateParticleEffect(std::string_view effectName, vz::Vec3 effectPosition) { Spawn(effectName, effectPosition); }

void ParticleManager::InstantiateParticleEffect(std::string_view effectName, vz::Vec3 effectPosition, vz::SceneObject* parent,
                                                bool ignoreParentScale) {
    for (vz::SceneObject* copy : Spawn(effectName, effectPosition)) {
        if (!parent) continue;
        // Read before SetParent, since keeping the world placement under a scaled parent can
        // rewrite the local scale.
        const vz::Vec3 scale = copy->LocalScale();
        copy->SetParent(parent, true);
        if (ignoreParentScale) copy->SetLocalScale(scale);
        vz::Vec3 local = copy->LocalPosition();
        local.z = 0.f;
        copy->SetLocalPosition(local);
    }
}
