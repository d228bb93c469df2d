/*
 * Runs one choice button of a milestone visit, from the offer it is given to the finished
 * building. A tap on the button announces the building at its spawn point and reveals the build
 * button; the other choice buttons hear of it through an event and return to their open state. A
 * tap on the build button builds at once or, when `_buildForAd` is set, after the event that the
 * ad has finished. Once built, the offer is closed, and the handlers that test OfferOpen() do
 * nothing more.
 */
#include "game/village/ButtonForBuildingThatMustBeBuild.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GameConfiguration.h"
#include "game/core/NeededInstance.h"
#include "game/core/PlayerData.h"
#include "game/village/BuildingGameEvents.h"
#include "game/village/BuildingScreenButtonControl.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Transcript.h"

void ButtonForBuildingThatMustBeBuild::Describe(vz::Schema<ButtonForBuildingThatMustBeBuild>& s) {
    s.Field("IndexForbuilding", &ButtonForBuildingThatMustBeBuild::IndexForbuilding)
        .Field("SpawnPosition", &ButtonForBuildingThatMustBeBuild::SpawnPosition)
        .Field("Buildbutton", &ButtonForBuildingThatMustBeBuild::Buildbutton)
        .Field("_image", &ButtonForBuildingThatMustBeBuild::_image)
        .Field("_buildForAd", &ButtonForBuildingThatMustBeBuild::_buildForAd)
        .Field("_selectedButtonBackgroundImageGO", &ButtonForBuildingThatMustBeBuild::_selectedButtonBackgroundImageGO)
        .Field("_animator", &ButtonForBuildingThatMustBeBuild::_animator)
        .Field("_thisButton", &ButtonForBuildingThatMustBeBuild::_thisButton)
        .Method("ShowBuilding_OnClick", &ButtonForBuildingThatMustBeBuild::ShowBuilding_OnClick)
        .Method("BuildBuilding_OnClick", &ButtonForBuildingThatMustBeBuild::BuildBuilding_OnClick)
        .Method("OnBuildButtonClickDown", &ButtonForBuildingThatMustBeBuild::OnBuildButtonClickDown)
        .Method("OnBuildButtonUp", &ButtonForBuildingThatMustBeBuild::OnBuildButtonUp)
        .Method("ShowBuildingButton_OnSelect", &ButtonForBuildingThatMustBeBuild::ShowBuildingButton_OnSelect)
        .Method("HideBuildingButton_OnDeselect", &ButtonForBuildingThatMustBeBuild::HideBuildingButton_OnDeselect);
}

void ButtonForBuildingThatMustBeBuild::OnEnabled() {
    _onReset = BuildingGameEvents::ResetSecondaryButtonsNew.Connect<&ButtonForBuildingThatMustBeBuild::OnResetSecondaryButtonsNew>(this);
    _onAdFinished = BuildingGameEvents::BuildingAdFinished.Connect<&ButtonForBuildingThatMustBeBuild::OnBuildingAdFinished>(this);
}

void ButtonForBuildingThatMustBeBuild::OnBeforeFirstFrame() {
    // A button set in the scene data wins; otherwise the one on this object is used.
    if (!_thisButton) _thisButton = GetComponent<vz::Button>();
    ShowBuildButton(false);
}

void ButtonForBuildingThatMustBeBuild::SetOffer(int index, vz::SceneObject* spawnPoint) {
    IndexForbuilding = index;
    SpawnPosition = spawnPoint;
    _hasOffer = true;
    // A new offer reopens a button whose last one was closed. Interactability is not touched here.
    _offerClosed = false;
}

void ButtonForBuildingThatMustBeBuild::CloseOffer() {
    _offerClosed = true;
    SetInteractable(false);
}

void ButtonForBuildingThatMustBeBuild::ShowBuildButton(bool shown) {
    if (vz::SceneObject* b = Buildbutton.Get()) b->SetActive(shown);
    if (vz::SceneObject* frame = _selectedButtonBackgroundImageGO.Get()) frame->SetActive(shown);
}

void ButtonForBuildingThatMustBeBuild::SetInteractable(bool on) {
    if (vz::Button* b = _thisButton.Get()) b->SetInteractable(on);
}

void ButtonForBuildingThatMustBeBuild::ShowBuilding_OnClick() {
    if (!OfferOpen()) return;
    const vz::SceneObject* spawn = SpawnPosition.Get();
    SetInteractable(false);
    // Without a spawn point the building is announced at the origin with no rotation.
    BuildingGameEvents::OnShowBuildingNew(IndexForbuilding, spawn ? spawn->Position() : vz::Vec3(0.f), spawn ? spawn->EulerAngles() : vz::Vec3(0.f));
    // This button hears the event too, but skips it because the index is its own. With buttons for
    // 4 and 7, a tap on 7 resets 4 and leaves 7 selected.
    BuildingGameEvents::OnResetSecondaryButtonsNew(IndexForbuilding);
    ShowBuildButton(true);
}

void ButtonForBuildingThatMustBeBuild::OnResetSecondaryButtonsNew(int index) {
    if (index != IndexForbuilding) ResetButton();
}

void ButtonForBuildingThatMustBeBuild::ResetButton() {
    // Keeps a reset from making a button tappable again after CloseOffer has locked it.
    if (!OfferOpen()) return;
    SetInteractable(true);
    ShowBuildButton(false);
}

void ButtonForBuildingThatMustBeBuild::BuildBuilding_OnClick() {
    if (!OfferOpen()) return;
    if (!_buildForAd) {
        Build();
        return;
    }
    // Stored before the ad is offered, because the finishing event carries no index and each
    // button compares this value with its own.
    GameConfiguration::SetBuildIndex(IndexForbuilding);
    CheckForAd();
}

void ButtonForBuildingThatMustBeBuild::CheckForAd() { BuildingScreenButtonControl::OfferBuildAd(); }

void ButtonForBuildingThatMustBeBuild::OnBuildingAdFinished() {
    // Every enabled choice button hears this event; the stored index picks out the one whose
    // building was asked for.
    if (OfferOpen() && GameConfiguration::BuildIndex() == IndexForbuilding) Build();
}

void ButtonForBuildingThatMustBeBuild::Build() {
    const vz::SceneObject* spawn = SpawnPosition.Get();
    // The milestone count moves on before the build event is raised, so code reading it from then
    // on, the log line below included, gets the new number: 2 becomes 3.
    PlayerData::SetSectorToOpenInBuildingScreen(PlayerData::SectorToOpenInBuildingScreen() + 1);
    BuildingGameEvents::OnBuildingBuildedNew(IndexForbuilding, spawn ? spawn->Position() : vz::Vec3(0.f), spawn ? spawn->EulerAngles() : vz::Vec3(0.f));
    // The group closes the offer on every button, this one among them.
    BuildingGameEvents::OnHideSecundaryButtonGroup();
    ShowBuildButton(false);
    // The screen controller may be absent; the building then still counts, and only this flag is
    // not set.
    if (BuildingScreenButtonControl* screen = NeededInstance<BuildingScreenButtonControl>(*this)) screen->SetBuildingBuilded(true);
    GameConfiguration::SetGoToVilage(false);
    // Whether or not a group heard it, this offer is spent.
    CloseOffer();
    // IndexForbuilding is still valid here, since closing an offer does not clear it.
    vz::Log::Info("Village: milestone building {} built; {} milestone(s) done", IndexForbuilding, PlayerData::SectorToOpenInBuildingScreen());
    if (vz::Transcript::Enabled())
        vz::Transcript::Record("village", {{"milestone", IndexForbuilding}, {"milestones_done", PlayerData::SectorToOpenInBuildingScreen()}});
}

void ButtonForBuildingThatMustBeBuild::OnBuildButtonClickDown() {
    // Only plays the press animation; building itself hangs on BuildBuilding_OnClick. Without an
    // animator nothing happens.
    if (vz::Animator* a = _animator.Get()) a->SetTrigger("SecondDowpUpButton");
}

void ButtonForBuildingThatMustBeBuild::OnBuildButtonUp() {
    if (vz::Animator* a = _animator.Get()) a->SetTrigger("SecondShakeButton");
    // Outside the animator check, so the device vibrates on release even when there is nothing to
    // animate.
    vz::Device::Vibrate();
}
