#pragma once
// The choice group of a milestone visit. The visits follow a fixed sequence of spawn
// points: on a visit (GameConfiguration::GoToVilage) the group offers its buttons' worth of
// the offers list, in order, for the next spawn point of the sequence, and the camera
// zooms onto that spot. Which spawn point is next is "SectorToOpenInBuildingScreen" (grown
// by each milestone build); how far the offers list has been used, "buildingOrder" (stored
// when the offer is built). Once the last spawn point has been offered, the visits end for
// good ("BuildingOfBuildingsThatMustBeBuildedFinished" = 1).
//
// The counters are bounded by the lists: a button without an offer is hidden, and a spawn
// point past the sequence (a damaged store) ends the visits, shows no offer and says so —
// the strip of slots comes up as on any other visit.
#include "engine/core/DataRefs.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Sequence.h"

#include <string_view>
#include <vector>

namespace vz {
class Animator;
}
class BuildingDataNew;
class ButtonForBuildingThatMustBeBuild;
class CustomScreen;

class SecondaryButtonGroup final : public vz::Behaviour {
    VZ_TYPE(SecondaryButtonGroup, vz::Behaviour)
public:
    static constexpr std::string_view BuildingOrderKey = "buildingOrder";
    // The group comes up this long after the village opens.
    static constexpr float kShowAfter = 0.5f;

    static void Describe(vz::Schema<SecondaryButtonGroup>& s);

    void ShowSecondButtonGroup();
    // The end of the group's hide animation: the panel stops taking touches.
    void HideOndButtonGroup();
    void SetIndexesForrButtons();

    int IndexForWhichBuildingToBuild() const { return _indexForWhichBuildingToBuild; }
    int BuildingOrder() const { return _buildingOrder; }
    bool Shown() const { return _activeSeconddaryButton; }
    // An offer is on show (set up this visit and not built yet).
    bool Offering() const { return _offering; }

protected:
    void OnEnabled() override;
    void OnBeforeFirstFrame() override;

private:
    void OnHideSecundaryButtonGroup();
    vz::Sequence ShowAfterAWhile();
    // No offer can be made this visit: the visits end and the village opens as usual.
    void NoOffer();

    vz::Ref<CustomScreen> _secondButtonGroupCustomScreen;
    std::vector<vz::Ref<ButtonForBuildingThatMustBeBuild>> _buttons;
    std::vector<vz::AssetRef<BuildingDataNew>> _buildingsToBuild;
    std::vector<vz::ObjectRef> _spawnPositions;
    int _indexForWhichBuildingToBuild = 0;
    int _buildingOrder = 0;
    vz::Ref<vz::Animator> _animator;
    bool _activeSeconddaryButton = false;
    bool _offering = false;
    vz::Connection _onHide;
};
