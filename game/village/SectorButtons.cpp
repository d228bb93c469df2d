/*
 * Opens a hidden sector, either by a tap or silently for one opened before. Both paths go through
 * Reveal, call on Buildings and end by hiding this button; the tap also moves the camera, scrolls
 * the strip and passes the sector index to BuildingLoader.
 */
#include "game/village/SectorButtons.h"

#include "engine/scene/WarnOnce.h"
#include "game/core/InGameEvents.h"
#include "game/core/NeededInstance.h"
#include "game/village/BuildingGameEvents.h"
#include "game/village/BuildingLoader.h"
#include "game/village/Buildings.h"

void SectorButtons::Reveal() {
    vz::SceneObject* sector = _sectorToUnlock.Get();
    if (!sector) {
        vz::WarnOncePerScene(*this, "sector", "SectorButtons {}: no sector to unlock", Name());
        return;
    }
    // Without a parent the sector is still shown, just left where it is in the scene.
    if (vz::SceneObject* parent = _parentForUnlockedSectors.Get()) sector->SetParent(parent, true);
    sector->SetActive(true);
}

void SectorButtons::UnlockSector_OnClick() {
    InGameEvents::OnZoomInCameraToSector(Object().Position());
    Reveal();
    BuildingGameEvents::OnMoveScroll();
    // Runs after Reveal, so the sector is already active.
    if (Buildings* buildings = NeededInstance<Buildings>(*this)) buildings->PutObjectsToList();
    if (BuildingLoader* loader = NeededInstance<BuildingLoader>(*this)) loader->AddSectorIndexes(_sectorIndex);
    Object().SetActive(false);
}

void SectorButtons::AlreadyUnlocked() {
    Reveal();
    if (Buildings* buildings = NeededInstance<Buildings>(*this)) buildings->PutObjectsToList();
    Object().SetActive(false);
}
