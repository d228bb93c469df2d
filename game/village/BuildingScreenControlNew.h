#pragma once
// The village screen's second controller, for scenes built around the spots' buttons
// (BuildingScreenButton): it finds the camera before its first frame, looks only at the
// slot buttons when a touch begins, knows when the choice group is on
// (BuildingGameEvents::SecundaryButtonGroupOn) and has no zoom-out after a tapped building.
#include "game/village/BuildingScreenControlBase.h"

#include <string>

class BuildingScreenControlNew final : public BuildingScreenControlBase {
    VZ_TYPE(BuildingScreenControlNew, BuildingScreenControlBase)
public:
    static void Describe(vz::Schema<BuildingScreenControlNew>& s) {
        s.Field("TestText", &BuildingScreenControlNew::TestText)
            .Field("_buttonGroup", &BuildingScreenControlNew::_buttonGroup)
            .Field("_buttonForBuilding", &BuildingScreenControlNew::_buttonForBuilding)
            .Field("_cameraZoom", &BuildingScreenControlNew::_cameraZoom)
            .Field("_buttonContent", &BuildingScreenControlNew::_buttonContent)
            .Method("SetButtonsForBuildings", &BuildingScreenControlNew::SetButtonsForBuildings);
    }

    void CheckHitObject() override;
    // The spot button tapped last; the one before it is open again.
    void SetLastClickedButton(BuildingScreenButton* button);
    void SetButtonsForBuildings() {}
    bool SecundaryButtonsOn() const { return _secundaryButtonsOn; }

    std::string TestText;

protected:
    void OnEnabled() override;
    void OnBeforeFirstFrame() override;
    void AfterPreviewCancelled() override { _secundaryButtonsOn = false; }

private:
    void OnSecundaryButtonGroupOn() { _secundaryButtonsOn = true; }

    vz::ObjectRef _buttonGroup;
    vz::ObjectRef _buttonForBuilding;
    vz::ObjectRef _cameraZoom;
    vz::ObjectRef _buttonContent;
    bool _hitEmpty = false;
    bool _secundaryButtonsOn = false;
    vz::Connection _onSecundaryOn;
};
