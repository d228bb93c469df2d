/*
 * Makes the first catalogue created the shared Instance, and refills the spot list with enabled
 * spots on request.
 */
#include "game/village/Buildings.h"

#include "game/village/ObjectToBuild.h"

void Buildings::OnCreated() {
    if (!Instance) Instance = this;
}

void Buildings::PutObjectsToList() {
    ObjectsToBuild.clear();
    for (ObjectToBuild* spot : Object().GetComponentsInChildren<ObjectToBuild>(false))
        if (spot->Enabled()) ObjectsToBuild.emplace_back(spot);
}
