#pragma once
// Sectors of the spots' way of building shown only once something is built: its direct
// children are hidden at the start and all shown at the first BuildingGameEvents::BuildingBuilded.
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"

#include <vector>

class SectorsControl final : public vz::Behaviour {
    VZ_TYPE(SectorsControl, vz::Behaviour)
public:
    const std::vector<vz::ObjectRef>& Childs() const { return _childs; }

protected:
    void OnEnabled() override;
    void OnBeforeFirstFrame() override;

private:
    void OnBuildingBuilded(bool, int, vz::SceneObject*);

    std::vector<vz::ObjectRef> _childs;
    vz::Connection _onBuilt;
};
