#pragma once
// A sector-unlock button of the spots' way of building: it reveals its hidden sector
// (moved under the parent of unlocked sectors and shown), moves the camera to it, scrolls
// the button strip on and goes. Unlocking is not kept in house.txt: BuildingLoader opens
// again at the start only the sectors its scene data lists.
#include "engine/scene/Behaviour.h"

class SectorButtons final : public vz::Behaviour {
    VZ_TYPE(SectorButtons, vz::Behaviour)
public:
    static void Describe(vz::Schema<SectorButtons>& s) {
        s.Field("_sectorIndex", &SectorButtons::_sectorIndex)
            .Field("_sectorToUnlock", &SectorButtons::_sectorToUnlock)
            .Field("_parentForUnlockedSectors", &SectorButtons::_parentForUnlockedSectors)
            .Method("UnlockSector_OnClick", &SectorButtons::UnlockSector_OnClick);
    }
    int SectorIndex() const { return _sectorIndex; }
    void UnlockSector_OnClick();
    // The sector was opened before (BuildingLoader at the start): shown at once, no camera move.
    void AlreadyUnlocked();

private:
    void Reveal();

    int _sectorIndex = 0;
    vz::ObjectRef _sectorToUnlock;
    vz::ObjectRef _parentForUnlockedSectors;
};
