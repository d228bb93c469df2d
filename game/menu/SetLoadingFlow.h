#pragma once
// The loading flow, once per app start: records the first installed version, waits, and
// then shows the first-run terms pop-up, starts the first room for a new player, or opens
// the menu.
#include "engine/scene/Behaviour.h"
#include "engine/time/Sequence.h"

class SetLoadingFlow final : public vz::Behaviour {
    VZ_TYPE(SetLoadingFlow, vz::Behaviour)
protected:
    void OnBeforeFirstFrame() override;

private:
    vz::Sequence Flow();
};
