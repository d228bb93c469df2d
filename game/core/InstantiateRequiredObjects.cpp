/*
 * Spawns the listed templates and remembers the copies so they can be destroyed together; a second
 * spawn without a destroy between adds another full set.
 */
#include "game/core/InstantiateRequiredObjects.h"

#include "engine/content/Content.h"
#include "engine/scene/Objects.h"
#include "game/core/PersistentInstance.h"

void InstantiateRequiredObjects::OnCreated() { ClaimPersistentInstance(Instance, *this); }

void InstantiateRequiredObjects::InstantiateObjectsForScene() {
    vz::Content& content = GetRuntime().GetContent();
    for (const std::string& name : _listForInstantiateObjectsInScene) {
        vz::TemplateRef t = content.FindTemplate(name);   // built the first time
        t.name = name;                                     // named in the error when missing
        // A failed spawn is left out of the list, and the loop goes on with the next name.
        if (vz::SceneObject* copy = vz::Objects::Spawn(t, vz::Vec3(0.f), vz::kIdentity)) _objectsOnScene.emplace_back(copy);
    }
}

void InstantiateRequiredObjects::DestroyInstantiatedObjectsOnscene() {
    for (const auto& o : _objectsOnScene)
        if (vz::SceneObject* obj = o.Get()) vz::Objects::Destroy(obj);
    // Emptying the list keeps old references from piling up across visits.
    _objectsOnScene.clear();
}
