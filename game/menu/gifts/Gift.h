#pragma once
// The gift box's model: it turns about its vertical axis while it is shown; its opening
// animation calls back into the gift screen (`OnEventCallClaimGift`: the pet inside is
// granted) and moves the box onto the interface's layer, which the effect camera draws
// (`StartEffect`).
#include "engine/scene/Behaviour.h"

class Gift final : public vz::Behaviour {
    VZ_TYPE(Gift, vz::Behaviour)
public:
    static constexpr int InterfaceLayer = 5;   // "UI"

    static void Describe(vz::Schema<Gift>& s) {
        s.Field("_rayRotateSpeed", &Gift::_rayRotateSpeed)
            .Method("OnEventCallClaimGift", &Gift::OnEventCallClaimGift)
            .Method("StartEffect", &Gift::StartEffect);
    }

    void OnEventCallClaimGift();
    void StartEffect();

protected:
    void OnFrame() override;

private:
    float _rayRotateSpeed = 40.f;
};
