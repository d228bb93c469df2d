#pragma once
// Opens, when the village starts, the sectors its scene data lists (SectorIndexes): every
// sector-unlock button of `_sectorButtons` with that index shows its sector at once. It
// keeps the village record through its manager, which shares the record of the village's
// own manager (BuildingScreenDataManager): its saves write the village as it stands.
#include "engine/scene/Behaviour.h"
#include "game/village/BuildingScreenDataManager.h"
#include "game/village/SectorButtons.h"

#include <vector>

class BuildingLoader final : public vz::Behaviour {
    VZ_TYPE(BuildingLoader, vz::Behaviour)
public:
    static inline vz::Ref<BuildingLoader> Instance;

    static void Describe(vz::Schema<BuildingLoader>& s) {
        s.Field("SectorIndexes", &BuildingLoader::SectorIndexes)
            .Field("_dataManager", &BuildingLoader::_dataManager)
            .Field("_sectorButtons", &BuildingLoader::_sectorButtons);
    }

    void OpenSectorsWhichAreUnlocked();
    // A sector was unlocked: the record is saved (it has no member for sectors).
    void AddSectorIndexes(int sectorIndex);

    std::vector<int> SectorIndexes;

protected:
    void OnCreated() override;
    void OnBeforeFirstFrame() override;

private:
    vz::Ref<BuildingScreenDataManager> _dataManager;
    std::vector<vz::Ref<SectorButtons>> _sectorButtons;
};
