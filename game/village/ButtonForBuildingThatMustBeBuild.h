#pragma once
// One choice of a milestone visit's offer: a tap previews its building at the offer's spawn
// point and shows its build button; building it (at once, or after a rewarded
// "build_building" ad when `_buildForAd`) counts the milestone ("SectorToOpenInBuildingScreen"
// + 1, which opens the sectors one step further), records the building and closes the
// offer: the group hides and the strip of slots comes up.
//
// A button acts only while it holds an offer of this visit and that offer is open: one
// build per offer, whatever else is tapped or rewarded meanwhile.
#include "engine/core/Ref.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class ButtonForBuildingThatMustBeBuild final : public vz::Behaviour {
    VZ_TYPE(ButtonForBuildingThatMustBeBuild, vz::Behaviour)
public:
    static void Describe(vz::Schema<ButtonForBuildingThatMustBeBuild>& s);

    vz::Image* Image() const { return _image.Get(); }
    bool BuildForAd() const { return _buildForAd; }
    // The offer the group gives this visit.
    void SetOffer(int index, vz::SceneObject* spawnPoint);
    bool HasOffer() const { return _hasOffer; }
    // One choice of the offer was built: no more input.
    void CloseOffer();
    bool OfferOpen() const { return _hasOffer && !_offerClosed; }

    void ShowBuilding_OnClick();
    void BuildBuilding_OnClick();
    void OnBuildButtonClickDown();
    void OnBuildButtonUp();
    void CheckForAd();
    void ResetButton();
    void ShowBuildingButton_OnSelect() {}
    void HideBuildingButton_OnDeselect() {}

    int IndexForbuilding = 0;
    vz::ObjectRef SpawnPosition;
    vz::ObjectRef Buildbutton;

protected:
    void OnEnabled() override;
    void OnBeforeFirstFrame() override;

private:
    void OnResetSecondaryButtonsNew(int index);
    void OnBuildingAdFinished();
    void Build();
    void ShowBuildButton(bool shown);
    void SetInteractable(bool on);

    vz::Ref<vz::Image> _image;
    bool _buildForAd = false;
    vz::ObjectRef _selectedButtonBackgroundImageGO;
    vz::Ref<vz::Animator> _animator;
    vz::Ref<vz::Button> _thisButton;
    bool _hasOffer = false;
    bool _offerClosed = false;
    vz::Connection _onReset;
    vz::Connection _onAdFinished;
};
