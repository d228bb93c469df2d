#pragma once
// What the village screen's two controllers share: a tap on the open village (not on the
// interface) while a building's build button is shown cancels the preview and zooms out;
// the first tap after a build zooms out; the camera's drag is off while the finger is on
// the interface and while a zoom runs. The touch is looked at when it begins
// (CheckHitObject) and when it ends (CheckForZoom).
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Sequence.h"
#include "game/village/BuildingScreenButton.h"
#include "game/village/CameraMoveForBuildingScreen.h"
#include "game/village/SectorButtonNew.h"

#include <vector>

class BuildingScreenControlBase : public vz::Behaviour {
    VZ_TYPE(BuildingScreenControlBase, vz::Behaviour)
public:
    bool BuildingSet() const { return _buildingSet; }
    void SetBuildingSet(bool v) { _buildingSet = v; }
    bool BuildingBuilded() const { return _buildingBuilded; }
    void SetBuildingBuilded(bool v) { _buildingBuilded = v; }
    BuildingScreenButton* LastClickedButton() const { return _lastClickedButton.Get(); }
    SectorButtonNew* LastClickedSectorButton() const { return _lastClickedSectorButton.Get(); }

    virtual void CheckHitObject() = 0;
    void CheckForZoom();

    bool ZoomInOn() const { return _zoomInOn; }
    bool ZoomOutOn() const { return _zoomOutOn; }
    CameraMoveForBuildingScreen* CameraMove() const { return _cameraMove.Get(); }

protected:
    void OnEnabled() override;
    void OnFrame() override;

    // Steps of CheckForZoom the controllers do differently.
    virtual void AfterPreviewCancelled() {}
    virtual void AfterZoomChecks() {}
    void FindCamera();
    // The first touch is on an element of this controller's canvas (all canvases without one).
    bool PointerOverInterface() const;
    void SwitchCameraDrag(bool on);
    // Whether a build button of a slot (or of a spot's button) is on show.
    bool AnyBuildButtonShown(bool withSpotButtons) const;

    std::vector<vz::Ref<SectorButtonNew>> _sectorButtons;
    std::vector<vz::Ref<BuildingScreenButton>> _buttons;
    std::vector<vz::Ref<SectorButtonNew>> _buildingButtonsNew;
    vz::Ref<CameraMoveForBuildingScreen> _cameraMove;
    vz::Ref<BuildingScreenButton> _lastClickedButton;
    vz::Ref<SectorButtonNew> _lastClickedSectorButton;
    bool _activeBuildButton = false;
    bool _buildInProgres = false;
    bool _zoomInOn = false;
    bool _zoomOutOn = false;
    bool _buildingSet = false;
    bool _buildingBuilded = false;

private:
    void OnZoomInCamera(vz::Vec3);
    void OnZoomInFinished();
    void OnZoomOutFinished();
    void OnBuildingBuilded(bool, int, vz::SceneObject*);
    // The preview goes, the camera goes back up, the last slot is open again.
    void ZoomOutAndClear();

    vz::Connection _onZoomIn;
    vz::Connection _onZoomInFinished;
    vz::Connection _onZoomOutFinished;
    vz::Connection _onBuildingBuilded;
};
