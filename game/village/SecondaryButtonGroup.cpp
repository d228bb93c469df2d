/*
 * Sets up the choice of a milestone visit before the first frame: it reads the two stored
 * counters, gives the buttons their entries from the offers list, zooms the camera onto the spawn
 * point and brings the panel up after a short wait. Where no offer can be made, NoOffer ends the
 * visits and sends the same hide event this group listens to. That event closes the buttons, hides
 * the panel and stores the offers counter.
 */
#include "game/village/SecondaryButtonGroup.h"

#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/GameConfiguration.h"
#include "game/core/InGameEvents.h"
#include "game/core/PlayerData.h"
#include "game/shared/CustomScreen.h"
#include "game/village/BuildingDataNew.h"
#include "game/village/BuildingGameEvents.h"
#include "game/village/ButtonForBuildingThatMustBeBuild.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Transcript.h"

void SecondaryButtonGroup::Describe(vz::Schema<SecondaryButtonGroup>& s) {
    s.Field("_secondButtonGroupCustomScreen", &SecondaryButtonGroup::_secondButtonGroupCustomScreen)
        .Field("_buttons", &SecondaryButtonGroup::_buttons)
        .Field("_buildingsToBuild", &SecondaryButtonGroup::_buildingsToBuild)
        .Field("_spawnPositions", &SecondaryButtonGroup::_spawnPositions)
        .Field("_animator", &SecondaryButtonGroup::_animator)
        .Method("ShowSecondButtonGroup", &SecondaryButtonGroup::ShowSecondButtonGroup)
        .Method("HideOndButtonGroup", &SecondaryButtonGroup::HideOndButtonGroup);
}

void SecondaryButtonGroup::OnEnabled() {
    _onHide = BuildingGameEvents::HideSecundaryButtonGroup.Connect<&SecondaryButtonGroup::OnHideSecundaryButtonGroup>(this);
}

void SecondaryButtonGroup::OnBeforeFirstFrame() {
    _indexForWhichBuildingToBuild = PlayerData::SectorToOpenInBuildingScreen();
    _buildingOrder = vz::Platform::Prefs().GetInt(BuildingOrderKey, 0);
    if (PlayerData::BuildingOfBuildingsThatMustBeBuildedFinished() != 0 || !GameConfiguration::GoToVilage()) return;
    const int spawnPoints = static_cast<int>(_spawnPositions.size());
    // A counter equal to the list's size is already past it: with 5 spawn points, 0 to 4 are
    // valid.
    if (_indexForWhichBuildingToBuild < 0 || _indexForWhichBuildingToBuild >= spawnPoints) {
        vz::Log::Warning("The village's milestone counter stands at {}, past its {} spawn points; the milestone visits end here",
                         _indexForWhichBuildingToBuild, spawnPoints);
        NoOffer();
        return;
    }
    vz::SceneObject* spawn = _spawnPositions[static_cast<std::size_t>(_indexForWhichBuildingToBuild)].Get();
    // Must run before the counters below move on, since it reads both as they stand for this
    // visit.
    SetIndexesForrButtons();
    if (!_offering || !spawn) {
        vz::Log::Warning("The village has no offer for milestone {} (offers from {} on, {} in the list{}); the milestone visits end here",
                         _indexForWhichBuildingToBuild, _buildingOrder, _buildingsToBuild.size(), spawn ? "" : ", no spawn point");
        _offering = false;
        NoOffer();
        return;
    }
    Start(ShowAfterAWhile());
    InGameEvents::OnZoomInCamera(spawn->Position());
    _indexForWhichBuildingToBuild += 1;
    // With 3 buttons and a counter of 6 this visit offers entries 6, 7 and 8 and the counter goes
    // to 9. It is stored only in OnHideSecundaryButtonGroup, so a visit that ends without that
    // event leaves the stored value as it was.
    _buildingOrder += static_cast<int>(_buttons.size());
    // The counter was just raised: with 5 spawn points the visit to index 4 makes it 5, so that
    // was the last one.
    if (_indexForWhichBuildingToBuild >= spawnPoints) PlayerData::SetBuildingOfBuildingsThatMustBeBuildedFinished(1);
    if (vz::Transcript::Enabled())
        vz::Transcript::Record("village", {{"offer", _indexForWhichBuildingToBuild - 1}, {"last", _indexForWhichBuildingToBuild >= spawnPoints}});
}

void SecondaryButtonGroup::SetIndexesForrButtons() {
    const int spawnIndex = _indexForWhichBuildingToBuild;
    vz::SceneObject* spawn = spawnIndex >= 0 && spawnIndex < static_cast<int>(_spawnPositions.size())
                                 ? _spawnPositions[static_cast<std::size_t>(spawnIndex)].Get()
                                 : nullptr;
    _offering = false;
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        ButtonForBuildingThatMustBeBuild* button = _buttons[i].Get();
        if (!button) continue;
        // Summed as long long, so a huge stored counter can't overflow; it falls outside the list
        // and the button gets no offer.
        const long long entry = static_cast<long long>(i) + _buildingOrder;
        const BuildingDataNew* offer =
            entry >= 0 && entry < static_cast<long long>(_buildingsToBuild.size()) ? _buildingsToBuild[static_cast<std::size_t>(entry)].Get() : nullptr;
        // A button without an offer is not shown.
        button->Object().SetActive(offer != nullptr);
        if (!offer) continue;
        button->SetOffer(offer->Index(), spawn);
        if (offer->ImageSprite())
            if (vz::Image* picture = button->Image()) picture->SetSprite(offer->ImageSprite());
        _offering = true;
    }
}

void SecondaryButtonGroup::NoOffer() {
    // Both flags are set before the event goes out, so its listeners already see the visits as
    // ended.
    PlayerData::SetBuildingOfBuildingsThatMustBeBuildedFinished(1);
    GameConfiguration::SetGoToVilage(false);
    // The strip of slots and the close button come up as on any visit.
    BuildingGameEvents::OnHideSecundaryButtonGroup();
}

vz::Sequence SecondaryButtonGroup::ShowAfterAWhile() {
    co_await vz::Seconds(kShowAfter);
    ShowSecondButtonGroup();
}

void SecondaryButtonGroup::ShowSecondButtonGroup() {
    _activeSeconddaryButton = true;
    if (CustomScreen* panel = _secondButtonGroupCustomScreen.Get()) panel->Show();
    if (vz::Animator* a = _animator.Get()) a->SetBool("ShowButtonGroup", true);
}

void SecondaryButtonGroup::OnHideSecundaryButtonGroup() {
    // One build per offer: no choice takes input any more.
    for (const auto& b : _buttons)
        if (ButtonForBuildingThatMustBeBuild* button = b.Get()) button->CloseOffer();
    if (CustomScreen* panel = _secondButtonGroupCustomScreen.Get())
        if (vz::CanvasGroup* g = panel->GetCanvasGroup()) g->SetInteractable(false);
    // Once the panel was shown, the animator plays the hide and HideOndButtonGroup follows at its
    // end; before that there is nothing to animate and the panel is hidden at once.
    if (_activeSeconddaryButton && _animator) _animator->SetBool("ShowButtonGroup", false);
    else HideOndButtonGroup();
    // After NoOffer this writes back the value that was read, since the counter hasn't moved.
    vz::Platform::Prefs().SetInt(BuildingOrderKey, _buildingOrder);
    _offering = false;
}

void SecondaryButtonGroup::HideOndButtonGroup() {
    if (CustomScreen* panel = _secondButtonGroupCustomScreen.Get()) panel->Hide();
}
