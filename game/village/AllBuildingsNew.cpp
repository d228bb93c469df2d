/*
 * Puts the village's buildings in place from a catalogue and keeps the saved record up to date.
 * Before the first frame the recorded buildings are spawned again at full size. After that, events
 * show a preview, cancel it or turn it into a building, which is then appended to the record and
 * saved. `_building` holds the current preview, and SpawnEntry makes previews, new buildings and
 * restored ones alike.
 */
#include "game/village/AllBuildingsNew.h"

#include "engine/scene/Objects.h"
#include "engine/scene/WarnOnce.h"
#include "game/core/InGameEvents.h"
#include "game/shared/ParticleManager.h"
#include "game/village/BuildingDataNew.h"
#include "game/village/BuildingGameEvents.h"
#include "game/village/BuildingScreenDataManager.h"
#include "game/village/BuildingToBeBuild.h"
#include "platform/Log.h"
#include "platform/Transcript.h"

namespace {
// Effects play a little above the ground the building stands on.
constexpr vz::Vec3 kEffectRaise{0.f, 1.f, 0.f};
} // namespace

void AllBuildingsNew::OnCreated() {
    // The first one created keeps the place; a later one doesn't take over while Instance is set.
    if (!Instance) Instance = this;
}

void AllBuildingsNew::OnEnabled() {
    _onShow = BuildingGameEvents::ShowBuildingNew.Connect<&AllBuildingsNew::OnShowBuildingNew>(this);
    _onBuilt = BuildingGameEvents::BuildingBuildedNew.Connect<&AllBuildingsNew::OnBuildingBuildedNew>(this);
    _onDestroyShown = InGameEvents::DestroyShownBuilding.Connect<&AllBuildingsNew::OnDestroyShownBuilding>(this);
}

void AllBuildingsNew::OnBeforeFirstFrame() { SpawnBuildingsWhichExist(); }

void AllBuildingsNew::Effect(std::string_view name, vz::Vec3 at) {
    // A building at (3, 0, 5) gets its effect at (3, 1, 5). Without a ParticleManager the effect
    // is left out and the rest goes on.
    if (ParticleManager* effects = ParticleManager::Instance.Get()) effects->InstantiateParticleEffect(name, at + kEffectRaise);
}

// Empty catalogue slots are skipped, and if two entries share an index the first in the list is
// taken.
const BuildingDataNew* AllBuildingsNew::FirstEntry(int index) const {
    for (const auto& entry : _allBuildingsData)
        if (entry && entry->Index() == index) return entry.Get();
    return nullptr;
}

// Returns null when the entry has no template or the spawn fails, so callers check before they use
// the copy. `rotation` holds Euler angles, as the record does.
vz::SceneObject* AllBuildingsNew::SpawnEntry(const BuildingDataNew& entry, vz::Vec3 pos, vz::Vec3 rotation, vz::SceneObject* parent) {
    if (!entry.Building()) {
        vz::WarnOncePerScene(*this, entry.AssetName(), "AllBuildingsNew {}: the catalogue entry {} (building {}) has no template; nothing is built",
                             Name(), entry.AssetName(), entry.Index());
        return nullptr;
    }
    vz::SceneObject* copy = vz::Objects::Spawn(entry.Building(), pos, vz::EulerToQuat(rotation));
    if (copy && parent) copy->SetParent(parent, true);
    return copy;
}

void AllBuildingsNew::SpawnBuildingsWhichExist() {
    BuildingScreenDataManager* manager = _dataManager.Get();
    if (!manager) {
        vz::Log::Warning("AllBuildingsNew {}: no village record manager; the village starts without its buildings and builds are not saved", Name());
        return;
    }
    const BuildingScreenData& data = manager->Data();
    _buildingIndexesFromData = data.BuildingIndexes;
    _positionsFromData = data.Positions;
    _rotationFromData = data.Rotations;
    vz::SceneObject* parent = _parentForBuildedBuildings.Get();
    int restored = 0;
    // The record is three lists read in step: number i's id, position and rotation belong
    // together. An id that the catalogue lacks is passed over here but stays in the record.
    for (std::size_t i = 0; i < data.Count(); ++i) {
        for (const auto& entry : _allBuildingsData) {
            if (!entry || entry->Index() != data.BuildingIndexes[i]) continue;
            vz::SceneObject* copy = SpawnEntry(*entry, data.Positions[i], data.Rotations[i], parent);
            if (!copy) continue;
            // A building of an earlier visit stands at full size at once.
            if (BuildingToBeBuild* grow = copy->GetComponent<BuildingToBeBuild>()) grow->SkipGrowIn();
            ++restored;
        }
    }
    // The two counts show gaps: with five saved buildings and one id missing from a catalogue of
    // unique ids, this records 4 restored and 5 saved.
    if (vz::Transcript::Enabled())
        vz::Transcript::Record("village", {{"restored", restored}, {"saved", static_cast<int>(data.Count())}});
}

void AllBuildingsNew::OnShowBuildingNew(int index, vz::Vec3 pos, vz::Vec3 rotation) {
    if (vz::SceneObject* shown = _building.Get()) {
        // The effect needs the preview's position, so it plays before the preview is destroyed.
        Effect(CancelEffect, shown->Position());
        vz::Objects::Destroy(shown);
        _building = {};
    }
    // By now the old preview is gone, so an unknown index leaves none on show.
    const BuildingDataNew* entry = FirstEntry(index);
    if (!entry) {
        // The index is part of the key, so that each missing building gets a warning of its own.
        vz::WarnOncePerScene(*this, "no entry " + std::to_string(index), "AllBuildingsNew {}: the catalogue has no building {} to show", Name(), index);
        return;
    }
    // A preview gets no parent; only finished and restored buildings are put under the village's
    // parent.
    vz::SceneObject* preview = SpawnEntry(*entry, pos, rotation, nullptr);
    if (!preview) return;
    _building = preview;
    Effect(ShowEffect, preview->Position());
    InGameEvents::OnZoomInCamera(preview->Position());
}

void AllBuildingsNew::OnBuildingBuildedNew(int index, vz::Vec3 pos, vz::Vec3 rotation) {
    // The preview goes without the cancel effect, since the build effect plays for the building
    // that takes its place.
    if (vz::SceneObject* shown = _building.Get()) vz::Objects::Destroy(shown);
    _building = {};
    if (const BuildingDataNew* entry = FirstEntry(index)) {
        if (vz::SceneObject* copy = SpawnEntry(*entry, pos, rotation, _parentForBuildedBuildings.Get())) Effect(BuildEffect, copy->Position());
    } else {
        vz::WarnOncePerScene(*this, "no entry " + std::to_string(index),
                             "AllBuildingsNew {}: the catalogue has no building {}; it is recorded all the same", Name(), index);
    }
    BuildingScreenDataManager* manager = _dataManager.Get();
    if (!manager) {
        // The building already stands at this point; without the manager it is only left out of
        // the record.
        vz::Log::Warning("AllBuildingsNew {}: no village record manager; building {} is not saved", Name(), index);
        return;
    }
    manager->Data().Append(index, pos, rotation);
    // Save comes after Append so that it includes the new building. A failed save undoes nothing:
    // the building stands, its entry stays in the manager's data, and the result goes to the
    // transcript and the log.
    const bool saved = manager->Save();
    if (vz::Transcript::Enabled())
        vz::Transcript::Record("village", {{"built", index}, {"saved", saved}, {"buildings", static_cast<int>(manager->Data().Count())}});
    vz::Log::Info("Village: building {} built ({} in the village{})", index, manager->Data().Count(), saved ? "" : ", not saved");
}

void AllBuildingsNew::OnDestroyShownBuilding() {
    vz::SceneObject* shown = _building.Get();
    // The event may come with no preview on show; then there is no effect either.
    if (!shown) return;
    Effect(CancelEffect, shown->Position());
    vz::Objects::Destroy(shown);
    _building = {};
}
