/*
 * Keeps its direct children hidden until a building is built. The first frame records and hides
 * them, and the event handler shows that same recorded list, so children added later are not
 * touched.
 */
#include "game/village/SectorsControl.h"

#include "game/core/NeededInstance.h"
#include "game/village/BuildingGameEvents.h"
#include "game/village/Buildings.h"

void SectorsControl::OnEnabled() {
    _onBuilt = BuildingGameEvents::BuildingBuilded.Connect<&SectorsControl::OnBuildingBuilded>(this);
}

void SectorsControl::OnBeforeFirstFrame() {
    _childs.clear();
    for (vz::SceneObject* child : Object().Children()) _childs.emplace_back(child);
    for (const auto& child : _childs)
        if (vz::SceneObject* c = child.Get()) c->SetActive(false);
}

// Ignores the event's arguments; later events only set active children active again.
void SectorsControl::OnBuildingBuilded(bool, int, vz::SceneObject*) {
    for (const auto& child : _childs)
        if (vz::SceneObject* c = child.Get()) c->SetActive(true);
    if (Buildings* buildings = NeededInstance<Buildings>(*this)) buildings->PutObjectsToList();
}
