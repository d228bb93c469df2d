#pragma once
// The burrower's body: knows its burrower (found among its parents before the first
// frame). Its grow and shrink animations end with the events "ParametersOn" and
// "ParametersOff", which ask nothing of it: the burrower itself switches what matters when
// it comes up and dives.
#include "engine/scene/Behaviour.h"

class TrapPoskok;

class PoskokBodySc final : public vz::Behaviour {
    VZ_TYPE(PoskokBodySc, vz::Behaviour)
public:
    static void Describe(vz::Schema<PoskokBodySc>& s) {
        s.Method("ParametersOn", &PoskokBodySc::ParametersOn).Method("ParametersOff", &PoskokBodySc::ParametersOff);
    }
    TrapPoskok* Burrower() const { return _trapPoskokSc.Get(); }
    void ParametersOn() {}
    void ParametersOff() {}

protected:
    void OnBeforeFirstFrame() override;

private:
    vz::Ref<TrapPoskok> _trapPoskokSc;
};
