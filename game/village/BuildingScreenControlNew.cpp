/*
 * Gathers what the inherited controller needs on this screen: the slot buttons before the first
 * frame, and at a touch whether the interface was hit or a building is in progress. Enabling also
 * subscribes to the choice group's event, which only raises a flag.
 */
#include "game/village/BuildingScreenControlNew.h"

#include "engine/scene/Objects.h"
#include "game/village/BuildingGameEvents.h"
#include "game/village/BuildingScreenButton.h"
#include "game/village/SectorButtonNew.h"

void BuildingScreenControlNew::OnEnabled() {
    BuildingScreenControlBase::OnEnabled();
    _onSecundaryOn = BuildingGameEvents::SecundaryButtonGroupOn.Connect<&BuildingScreenControlNew::OnSecundaryButtonGroupOn>(this);
}

void BuildingScreenControlNew::OnBeforeFirstFrame() {
    FindCamera();
    _buildingButtonsNew.clear();
    for (SectorButtonNew* slot : vz::Objects::FindAll<SectorButtonNew>(true)) _buildingButtonsNew.emplace_back(slot);
    _sectorButtons = _buildingButtonsNew;
}

void BuildingScreenControlNew::CheckHitObject() {
    if (PointerOverInterface()) {
        SwitchCameraDrag(false);
        _hitEmpty = false;
        return;
    }
    _hitEmpty = true;
    // Both flags are only raised here; a false answer leaves their earlier value standing.
    if (AnyBuildButtonShown(false)) _activeBuildButton = true;
    if (BuildingBuilded()) _buildInProgres = true;
}

void BuildingScreenControlNew::SetLastClickedButton(BuildingScreenButton* button) {
    BuildingScreenButton* last = _lastClickedButton.Get();
    // Tapping the same button twice must not reset it, hence the comparison.
    if (last && last != button) last->ResetButtonState();
    _lastClickedButton = button;
}
