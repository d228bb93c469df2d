/*
 * Adds to the shared touch handling the slots, the look at a finished building and the way back to
 * the menu. CheckHitObject only sets flags on the press; the base acts on them on release and ends
 * with AfterZoomChecks.
 */
#include "game/village/BuildingScreenButtonControl.h"

#include "engine/scene/Objects.h"
#include "game/ads/AdKeys.h"
#include "game/ads/AdRequest.h"
#include "game/core/InGameEvents.h"
#include "game/core/NeededInstance.h"
#include "game/core/SceneLoader.h"
#include "game/ingame_ui/FadePanel.h"
#include "game/ingame_ui/PopupText.h"
#include "game/village/SectorButtonNew.h"
#include "game/village/VillageButtonKey.h"
#include "platform/Log.h"
#include "platform/Transcript.h"

void BuildingScreenButtonControl::OnCreated() {
    if (!Instance) Instance = this;
    FindCamera();
}

void BuildingScreenButtonControl::OnBeforeFirstFrame() {
    _buildingButtonsNew.clear();
    std::vector<const vz::Behaviour*> named;
    for (SectorButtonNew* slot : vz::Objects::FindAll<SectorButtonNew>(true)) {
        _buildingButtonsNew.emplace_back(slot);
        named.push_back(slot);
    }
    _sectorButtons = _buildingButtonsNew;
    // Used slots are stored under their object names, so two slots with one name would share a
    // single used state.
    VillageButtonKey::WarnSharedNames(named);
}

void BuildingScreenButtonControl::CheckHitObject() {
    // Returning here leaves the flags unset, so a tap on the interface neither cancels a preview
    // nor zooms out.
    if (PointerOverInterface()) {
        SwitchCameraDrag(false);
        return;
    }
    if (AnyBuildButtonShown(true)) _activeBuildButton = true;
    // A fresh build goes first; the zoomed view of an older building is considered only when there
    // is none.
    if (BuildingBuilded()) _buildInProgres = true;
    else if (_buildingAlreadyBuildedZoomed) _showBuildedHouse = true;
}

void BuildingScreenButtonControl::AfterZoomChecks() {
    if (!_showBuildedHouse) return;
    InGameEvents::OnZoomOutCamera();
    _buildingAlreadyBuildedZoomed = false;
    _showBuildedHouse = false;
}

// Tapping the same slot again does not reset it; passing null resets the last slot and forgets it.
void BuildingScreenButtonControl::SetLastClickedSectorButton(SectorButtonNew* button) {
    SectorButtonNew* last = _lastClickedSectorButton.Get();
    if (last && last != button) last->ResetButton();
    _lastClickedSectorButton = button;
}

void BuildingScreenButtonControl::LoadMenuScene() { Start(ToMenu()); }

vz::Sequence BuildingScreenButtonControl::ToMenu() {
    co_await vz::Seconds(0.1);
    // The loader is looked up when the callback runs, so nothing of this controller is captured.
    FadePanel::FadeInThen({[] {
        if (SceneLoader* loader = NeededInstance<SceneLoader>("BuildingScreenButtonControl")) loader->LoadMenuScene();
    }});
}

void BuildingScreenButtonControl::OfferBuildAd() {
    AdRequest::ShowRewarded(AdKeys::BUILD_BUILDING_REWARDED, [] {
        // Looks the controller up at the time of the call instead of holding a pointer to one.
        if (BuildingScreenButtonControl* screen = NeededInstance<BuildingScreenButtonControl>("The village's build button"))
            screen->ShowPopupText(std::string(AdRequest::NotAvailableText));
    });
}

void BuildingScreenButtonControl::ShowPopupText(const std::string& text) {
    if (PopupText* popup = _popupTextSC.Get()) {
        popup->SetAndShowPopupText(text);
        return;
    }
    // Without a pop-up the text goes to the log, and to the transcript if that is enabled.
    vz::Log::Info("{}", text);
    if (vz::Transcript::Enabled()) vz::Transcript::Record("ui", {{"popup_text", text}});
}
