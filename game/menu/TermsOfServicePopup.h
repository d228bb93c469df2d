#pragma once
// The first start's terms-of-service pop-up: shown once, before anything else; accepting
// it starts the graphics benchmark. There is no way to decline.
#include "engine/scene/Behaviour.h"

class CustomScreen;

class TermsOfServicePopup final : public vz::Behaviour {
    VZ_TYPE(TermsOfServicePopup, vz::Behaviour)
public:
    static inline vz::Ref<TermsOfServicePopup> Instance;
    static void Describe(vz::Schema<TermsOfServicePopup>& s) {
        s.Method("OnAcceptButtonClick", &TermsOfServicePopup::OnAcceptButtonClick)
            .Method("OnTermsOfServiceButtonClick", &TermsOfServicePopup::OnTermsOfServiceButtonClick);
    }
    void ShowTermsofServicePopup();
    void HideTermsofServicePopup();
    void OnAcceptButtonClick();
    void OnTermsOfServiceButtonClick();

protected:
    void OnCreated() override;

private:
    vz::Ref<CustomScreen> _screen;
};
