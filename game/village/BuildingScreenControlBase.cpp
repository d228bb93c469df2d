/*
 * Turns presses, releases and camera events into a few flags that decide when a preview is
 * cancelled, when the camera goes back up and when it may be dragged. A press lets the derived
 * controller set _activeBuildButton or _buildInProgres, and the release consumes them in
 * CheckForZoom. The camera events keep the two zoom flags, which hold back presses and dragging.
 */
#include "game/village/BuildingScreenControlBase.h"

#include "engine/scene/Objects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "game/core/InGameEvents.h"
#include "game/player/CustomInput.h"
#include "game/village/BuildingGameEvents.h"
#include "game/village/BuildingScreenButton.h"
#include "game/village/Buildings.h"
#include "game/village/CameraMoveForBuildingScreen.h"
#include "game/village/SectorButtonNew.h"

void BuildingScreenControlBase::OnEnabled() {
    _onZoomIn = InGameEvents::ZoomInCamera.Connect<&BuildingScreenControlBase::OnZoomInCamera>(this);
    _onZoomInFinished = InGameEvents::ZoomInFinished.Connect<&BuildingScreenControlBase::OnZoomInFinished>(this);
    _onZoomOutFinished = InGameEvents::ZoomOutFinished.Connect<&BuildingScreenControlBase::OnZoomOutFinished>(this);
    _onBuildingBuilded = BuildingGameEvents::BuildingBuilded.Connect<&BuildingScreenControlBase::OnBuildingBuilded>(this);
}

void BuildingScreenControlBase::FindCamera() { _cameraMove = vz::Objects::FindFirst<CameraMoveForBuildingScreen>(); }

bool BuildingScreenControlBase::PointerOverInterface() const {
    const vz::Canvas* canvas = vz::UiSystem::CanvasOf(Object());
    return canvas ? vz::UiSystem::IsPointerOverUi(*canvas) : vz::UiSystem::IsPointerOverUi();
}

void BuildingScreenControlBase::SwitchCameraDrag(bool on) {
    if (CameraMoveForBuildingScreen* camera = _cameraMove.Get()) camera->SwitchDrag(on);
}

void BuildingScreenControlBase::OnFrame() {
    // Presses are ignored while the camera zooms in, but releases are still handled below, so the
    // touch always ends properly.
    if (CustomInput::MouseButtonDown() && !_zoomInOn) CheckHitObject();
    if (CustomInput::MouseButtonUp()) {
        CheckForZoom();
        // A release gives the drag back only if the camera is not zoomed in or still on its way
        // out.
        if (!_zoomOutOn) SwitchCameraDrag(true);
        // Frees the claim made by a show button, so that the next touch can show a building.
        _buildingSet = false;
    }
}

bool BuildingScreenControlBase::AnyBuildButtonShown(bool withSpotButtons) const {
    if (withSpotButtons)
        for (const auto& b : _buttons)
            if (const BuildingScreenButton* button = b.Get(); button && button->BuildButton() && button->BuildButton()->ActiveSelf()) return true;
    for (const auto& s : _buildingButtonsNew)
        if (const SectorButtonNew* slot = s.Get(); slot && slot->BuildButton() && slot->BuildButton()->ActiveSelf()) return true;
    return false;
}

void BuildingScreenControlBase::ZoomOutAndClear() {
    InGameEvents::OnZoomOutCamera();
    if (Buildings* buildings = Buildings::Instance.Get()) buildings->LastBuiltObject = {};
    // The slot is reset but stays remembered as the last one clicked.
    if (SectorButtonNew* slot = _lastClickedSectorButton.Get()) slot->ResetButton();
    InGameEvents::OnDestroyShownBuilding();
}

void BuildingScreenControlBase::CheckForZoom() {
    if (_activeBuildButton) {
        ZoomOutAndClear();
        AfterPreviewCancelled();
        _activeBuildButton = false;
    }
    if (_buildInProgres) {
        // Cleared here so that only one tap after a build zooms out; otherwise the next press
        // would set _buildInProgres again.
        _buildingBuilded = false;
        ZoomOutAndClear();
        _buildInProgres = false;
    }
    AfterZoomChecks();
}

void BuildingScreenControlBase::OnZoomInCamera(vz::Vec3) {
    SwitchCameraDrag(false);
    _zoomInOn = true;
    // Set already at the start of the zoom in and cleared only by OnZoomOutFinished. After a zoom
    // in has finished, _zoomInOn is false and _zoomOutOn still true: taps work again, but the drag
    // stays off until the camera is back up.
    _zoomOutOn = true;
}

void BuildingScreenControlBase::OnZoomInFinished() { _zoomInOn = false; }

void BuildingScreenControlBase::OnZoomOutFinished() {
    _zoomOutOn = false;
    SwitchCameraDrag(true);
}

void BuildingScreenControlBase::OnBuildingBuilded(bool, int, vz::SceneObject*) { _buildingBuilded = true; }
