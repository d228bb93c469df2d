/*
 * Drives one slot from closed through open and previewed to built. A tap previews the building and
 * raises a reset carrying the slot's id, which slots with another id answer by going back to rest.
 * Building takes two steps: the build button stores the id in GameConfiguration and asks for the
 * ad, and the ad's event later makes the slot with that id build. _canResetButton is the latch
 * between the two halves of a slot's life: once DisableButton clears it, sector checks and resets
 * return early.
 */
#include "game/village/SectorButtonNew.h"

#include "engine/animation/Animator.h"
#include "engine/scene/WarnOnce.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GameConfiguration.h"
#include "game/core/NeededInstance.h"
#include "game/core/PlayerData.h"
#include "game/village/BuildingGameEvents.h"
#include "game/village/BuildingScreenButtonControl.h"
#include "game/village/VillageButtonKey.h"
#include "platform/Device.h"
#include "platform/Transcript.h"

// _thisButton and _buttonImage are not bound here because OnBeforeFirstFrame looks them up on the
// slot's own object.
void SectorButtonNew::Describe(vz::Schema<SectorButtonNew>& s) {
    s.Field("_indexForHouseToBuild", &SectorButtonNew::_indexForHouseToBuild)
        .Field("_sectorIndex", &SectorButtonNew::_sectorIndex)
        .Field("_spawnPos", &SectorButtonNew::_spawnPos)
        .Field("_buildButton", &SectorButtonNew::_buildButton)
        .Field("_enabledImage", &SectorButtonNew::_enabledImage)
        .Field("_unEnabledImage", &SectorButtonNew::_unEnabledImage)
        .Field("_imageForBuilding", &SectorButtonNew::_imageForBuilding)
        .Field("_selectedButtonImageGO", &SectorButtonNew::_selectedButtonImageGO)
        .Field("_unknowBackground", &SectorButtonNew::_unknowBackground)
        .Field("_checkerImageGo", &SectorButtonNew::_checkerImageGo)
        .Field("_animator", &SectorButtonNew::_animator)
        .Method("ShowBuilding_OnClick", &SectorButtonNew::ShowBuilding_OnClick)
        .Method("BuildBuilding_OnClick", &SectorButtonNew::BuildBuilding_OnClick)
        .Method("OnBuildButtonClickDown", &SectorButtonNew::OnBuildButtonClickDown)
        .Method("OnBuildButtonUp", &SectorButtonNew::OnBuildButtonUp);
}

void SectorButtonNew::SetAnimator(vz::Animator* animator) { _animator = animator; }

void SectorButtonNew::OnEnabled() {
    _onReset = BuildingGameEvents::ResetButtonsNew.Connect<&SectorButtonNew::OnResetButtonsNew>(this);
    _onHideSecundary = BuildingGameEvents::HideSecundaryButtonGroup.Connect<&SectorButtonNew::OnHideSecundaryButtonGroup>(this);
    _onAdFinished = BuildingGameEvents::BuildingAdFinished.Connect<&SectorButtonNew::OnBuildingAdFinished>(this);
}

// The order matters. The component lookups come first because SetInteractable does nothing without
// _thisButton. The stored mark is applied before the sector check, so that for a built slot
// CheckIfSectorEnabled returns at once and cannot make it tappable again.
void SectorButtonNew::OnBeforeFirstFrame() {
    _buttonImage = GetComponent<vz::Image>();
    _thisButton = GetComponent<vz::Button>();
    _canResetButton = true;
    ShowBuildButton(false);
    if (VillageButtonKey::Used(*this)) DisableButton();
    CheckIfSectorEnabled();
}

void SectorButtonNew::ShowBuildButton(bool shown) {
    if (vz::SceneObject* b = _buildButton.Get()) b->SetActive(shown);
    if (vz::SceneObject* frame = _selectedButtonImageGO.Get()) frame->SetActive(shown);
}

void SectorButtonNew::SetInteractable(bool on) {
    if (vz::Button* b = _thisButton.Get()) b->SetInteractable(on);
}

// Without a spawn object the position, like the angles below, is a zero vector, so previewing and
// building still go ahead.
vz::Vec3 SectorButtonNew::SpawnPosition() const {
    const vz::SceneObject* spawn = _spawnPos.Get();
    return spawn ? spawn->Position() : vz::Vec3(0.f);
}

vz::Vec3 SectorButtonNew::SpawnAngles() const {
    const vz::SceneObject* spawn = _spawnPos.Get();
    return spawn ? spawn->EulerAngles() : vz::Vec3(0.f);
}

void SectorButtonNew::CheckIfSectorEnabled() {
    if (!_canResetButton) return;
    const int opened = PlayerData::SectorToOpenInBuildingScreen();
    // With opened at 2, sectors 0 and 1 are open and sector 2 is closed. With opened at 0 only
    // sector 0 is open, which is why it has a test of its own: 0 < 0 would close it.
    const bool open = _sectorIndex == 0 ? opened >= 0 : _sectorIndex < opened;
    _ifSectorEnabled = open;
    if (vz::Image* image = _buttonImage.Get()) image->SetSprite(open ? _enabledImage : _unEnabledImage);
    SetInteractable(open);
    if (vz::SceneObject* picture = _imageForBuilding.Get()) picture->SetActive(open);
    if (vz::SceneObject* unknown = _unknowBackground.Get()) unknown->SetActive(!open);
    ShowBuildButton(false);
}

void SectorButtonNew::ShowBuilding_OnClick() {
    if (!_spawnPos) vz::WarnOncePerScene(*this, "spawn point", "SectorButtonNew {}: no spawn point; its building is shown at the origin", Name());
    BuildingGameEvents::OnShowBuildingNew(_indexForHouseToBuild, SpawnPosition(), SpawnAngles());
    SetInteractable(false);
    ShowBuildButton(true);
    // The reset carries this slot's own id, and OnResetButtonsNew skips a matching id, so the
    // build button shown just above stays up while the other slots hide theirs.
    BuildingGameEvents::OnResetButtonNew(_indexForHouseToBuild);
    if (BuildingScreenButtonControl* screen = NeededInstance<BuildingScreenButtonControl>(*this)) screen->SetLastClickedSectorButton(this);
}

void SectorButtonNew::OnResetButtonsNew(int index) {
    if (index != _indexForHouseToBuild) ResetButton();
}

void SectorButtonNew::ResetButton() {
    // A slot in a closed sector must not become tappable because some other slot was tapped, and a
    // built one never does again.
    if (!_canResetButton || !_ifSectorEnabled) return;
    SetInteractable(true);
    ShowBuildButton(false);
}

void SectorButtonNew::BuildBuilding_OnClick() {
    // Stored before the ad is asked for, since OnBuildingAdFinished compares against it to find
    // the slot that pays out.
    GameConfiguration::SetBuildIndex(_indexForHouseToBuild);
    CheckForAd();
}

void SectorButtonNew::CheckForAd() { BuildingScreenButtonControl::OfferBuildAd(); }

void SectorButtonNew::OnBuildingAdFinished() {
    // The event carries no id and reaches each connected slot, so this test picks the one whose
    // build button was pressed.
    if (GameConfiguration::BuildIndex() != _indexForHouseToBuild) return;
    BuildingGameEvents::OnBuildingBuildedNew(_indexForHouseToBuild, SpawnPosition(), SpawnAngles());
    ShowBuildButton(false);
    DisableButton();
    if (BuildingScreenButtonControl* screen = NeededInstance<BuildingScreenButtonControl>(*this)) screen->SetBuildingBuilded(true);
    if (vz::Transcript::Enabled()) vz::Transcript::Record("village", {{"slot", Name()}, {"built", _indexForHouseToBuild}});
}

// Serves both a fresh build and the restoring of a built slot at the start. In the second case the
// mark is simply written again as 1.
void SectorButtonNew::DisableButton() {
    if (vz::SceneObject* tick = _checkerImageGo.Get()) tick->SetActive(true);
    ChangedButtonOpacity();
    SetKeyForPlayerPreffs();
    SetInteractable(false);
    _canResetButton = false;
}

void SectorButtonNew::ChangedButtonOpacity() {
    for (vz::SceneObject* child : Object().Children()) {
        vz::Image* image = child->GetComponent<vz::Image>();
        // Only direct children are visited. Those with a Button of their own keep their opacity,
        // as do children without an Image. Alpha is set to 0.5 rather than multiplied, so a second
        // call fades nothing further.
        if (!image || child->GetComponent<vz::Button>()) continue;
        vz::Color c = image->GetColor();
        c.a = 0.5f;
        image->SetColor(c);
    }
}

void SectorButtonNew::SetKeyForPlayerPreffs() { VillageButtonKey::MarkUsed(*this); }

void SectorButtonNew::OnBuildButtonClickDown() {
    if (vz::Animator* a = _animator.Get()) a->SetTrigger("DowpUpButton");
}

void SectorButtonNew::OnBuildButtonUp() {
    if (vz::Animator* a = _animator.Get()) a->SetTrigger("ShakeButton");
    vz::Device::Vibrate();
}
