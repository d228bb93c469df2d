/*
 * Before the first frame, asks the record manager for its data and then has the buttons of the
 * listed sectors show them as unlocked.
 */
#include "game/village/BuildingLoader.h"

#include "game/village/BuildingScreenDataManager.h"
#include "game/village/SectorButtons.h"
#include "platform/Log.h"

void BuildingLoader::OnCreated() {
    if (!Instance) Instance = this;
}

void BuildingLoader::OnBeforeFirstFrame() {
    if (BuildingScreenDataManager* manager = _dataManager.Get()) manager->Data();
    OpenSectorsWhichAreUnlocked();
}

void BuildingLoader::OpenSectorsWhichAreUnlocked() {
    // Sectors open in list order. An index without a button opens nothing, and one listed twice
    // calls AlreadyUnlocked twice on its buttons.
    for (int sector : SectorIndexes)
        for (const auto& button : _sectorButtons)
            if (SectorButtons* b = button.Get(); b && b->SectorIndex() == sector) b->AlreadyUnlocked();
}

// The index serves only the warning; the save takes no argument.
void BuildingLoader::AddSectorIndexes(int sectorIndex) {
    BuildingScreenDataManager* manager = _dataManager.Get();
    if (!manager) {
        vz::Log::Warning("BuildingLoader {}: no village record manager; sector {} is opened but nothing is saved", Name(), sectorIndex);
        return;
    }
    manager->Save();
}
