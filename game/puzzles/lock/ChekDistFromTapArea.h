#pragma once
// A layout aid for the lock: logs, once, how far its "AreaPos" marker lies from its
// "LockPos" marker (the ring's radius). It changes nothing in play.
#include "engine/scene/Behaviour.h"

class ChekDistFromTapArea final : public vz::Behaviour {
    VZ_TYPE(ChekDistFromTapArea, vz::Behaviour)
public:
    static void Describe(vz::Schema<ChekDistFromTapArea>& s) {
        s.Field("LockPos", &ChekDistFromTapArea::LockPos).Field("AreaPos", &ChekDistFromTapArea::AreaPos);
    }

protected:
    void OnBeforeFirstFrame() override;

private:
    vz::ObjectRef LockPos;
    vz::ObjectRef AreaPos;
};
