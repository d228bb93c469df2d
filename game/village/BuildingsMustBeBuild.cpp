/*
 * Hands the templates of one offer to the choice buttons shortly after the scene starts. A
 * sequence waits, looks up the offer and its spawn point, fills each button it can, then shows the
 * button group and moves the camera. Without an offer or a spawn point it warns and does none of
 * this.
 */
#include "game/village/BuildingsMustBeBuild.h"

#include "engine/scene/WarnOnce.h"
#include "engine/ui/Image.h"
#include "game/core/InGameEvents.h"
#include "game/village/BuildingGameEvents.h"
#include "game/village/BuildingThatMustbeBuild.h"
#include "game/village/BuildingToBeBuild.h"
#include "game/village/ButtonForBuildingThatMustBeBuild.h"

void BuildingsMustBeBuild::OnBeforeFirstFrame() {
    _indexForWhichBuildingToBuild = 0;
    Start(SetUp());
}

vz::Sequence BuildingsMustBeBuild::SetUp() {
    co_await vz::Seconds(0.1);
    const auto at = static_cast<std::size_t>(_indexForWhichBuildingToBuild);
    // Both lists are checked against the index, so a short or empty one gives null and ends in the
    // warning below.
    const BuildingThatMustbeBuild* offer = at < _buildingsToBuild.size() ? _buildingsToBuild[at].Get() : nullptr;
    vz::SceneObject* spawn = at < _spawnPositions.size() ? _spawnPositions[at].Get() : nullptr;
    if (!offer || !spawn) {
        vz::WarnOncePerScene(*this, "offer", "BuildingsMustBeBuild {}: no offer or spawn point {}; no choice is offered", Name(),
                             _indexForWhichBuildingToBuild);
        co_return;
    }
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        ButtonForBuildingThatMustBeBuild* button = _buttons[i].Get();
        if (!button || i >= offer->Buildings().size()) continue;
        const vz::SceneObject* root = offer->Buildings()[i].root.Get();
        // The id is read from the template itself; nothing is spawned for it. A template without
        // this component leaves its button without an offer.
        const BuildingToBeBuild* grow = root ? root->GetComponent<BuildingToBeBuild>() : nullptr;
        if (!grow) continue;
        button->SetOffer(grow->BuildingIndexToBuilt(), spawn);
        if (i < offer->BuildingImages().size() && offer->BuildingImages()[i])
            if (vz::Image* picture = button->Image()) picture->SetSprite(offer->BuildingImages()[i]);
    }
    // Raised only after the loop, so the group appears with its offers already in place.
    BuildingGameEvents::OnShowSecundaryButtonGroup();
    InGameEvents::OnZoomInCamera(spawn->Position());
}
