#pragma once
// Carried by every building template: the building's id for the spots of the village
// (ObjectToBuild), and its grow-in — a building that appears (a preview, a building built
// now) grows from nothing to its full size at `_scaleSpeed` a second. A building restored
// from the saved village skips it (SkipGrowIn) and stands at full size at once.
#include "engine/scene/Behaviour.h"
#include "engine/time/Sequence.h"

class BuildingToBeBuild final : public vz::Behaviour {
    VZ_TYPE(BuildingToBeBuild, vz::Behaviour)
public:
    static void Describe(vz::Schema<BuildingToBeBuild>& s) {
        s.Field("_buildingIndexToBuilt", &BuildingToBeBuild::_buildingIndexToBuilt).Field("_scaleSpeed", &BuildingToBeBuild::_scaleSpeed);
    }
    int BuildingIndexToBuilt() const { return _buildingIndexToBuilt; }
    float Scale() const { return _scale; }
    // Switched off, at full size now.
    void SkipGrowIn();

protected:
    // The copy is drawn at nothing from the frame it is spawned in (its grow-in starts at
    // the next frame), so it never flashes at full size first.
    void OnCreated() override;
    void OnBeforeFirstFrame() override;

private:
    vz::Sequence GrowIn();

    int _buildingIndexToBuilt = 0;
    float _scaleSpeed = 1.f;
    float _scale = 0.f;
};
