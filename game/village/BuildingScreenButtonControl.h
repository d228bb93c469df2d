#pragma once
// The village screen's controller, the one the slot buttons and the milestone choices talk
// to (every village scene holds one): besides what both controllers do
// (BuildingScreenControlBase), the first tap after the camera zoomed onto a built building
// zooms back out, and the close button goes back to the menu. It shows the village's
// short messages ("Ad not available") through its pop-up text.
#include "engine/time/Sequence.h"
#include "game/ingame_ui/PopupText.h"
#include "game/village/BuildingScreenControlBase.h"

#include <string>

class BuildingScreenButtonControl final : public BuildingScreenControlBase {
    VZ_TYPE(BuildingScreenButtonControl, BuildingScreenControlBase)
public:
    static inline vz::Ref<BuildingScreenButtonControl> Instance;

    static void Describe(vz::Schema<BuildingScreenButtonControl>& s) {
        s.Field("_popupTextSC", &BuildingScreenButtonControl::_popupTextSC).Method("LoadMenuScene", &BuildingScreenButtonControl::LoadMenuScene);
    }

    bool BuildingAlreadyBuildedZoomed() const { return _buildingAlreadyBuildedZoomed; }
    void SetBuildingAlreadyBuildedZoomed(bool v) { _buildingAlreadyBuildedZoomed = v; }
    // The slot tapped last; the one before it (another slot) is open again.
    void SetLastClickedSectorButton(SectorButtonNew* button);
    // The close button: 0.1 s for its press, then back to the menu through the fade.
    void LoadMenuScene();
    void CheckHitObject() override;
    void ShowPopupText(const std::string& text);
    // A build button's rewarded ad ("build_building"); when none is ready a load starts and
    // the village says "Ad not available". The reward comes later (BuildingAdFinished).
    static void OfferBuildAd();

protected:
    void OnCreated() override;
    void OnBeforeFirstFrame() override;
    void AfterZoomChecks() override;

private:
    vz::Sequence ToMenu();

    vz::Ref<PopupText> _popupTextSC;
    bool _showBuildedHouse = false;
    bool _buildingAlreadyBuildedZoomed = false;
};
