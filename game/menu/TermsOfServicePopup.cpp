/*
 * Shows and hides the terms pop-up through the CustomScreen found on its own object at creation;
 * without one, both calls do nothing. Accepting logs the event, mutes the sound, asks for the
 * benchmark scene and then hides the pop-up. The terms button opens the address held by the
 * settings service and leaves the pop-up up.
 */
#include "game/menu/TermsOfServicePopup.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Objects.h"
#include "game/services/AnalyticEvents.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/ISettingsService.h"
#include "game/services/ServiceLocator.h"
#include "game/shared/CustomScreen.h"
#include "platform/Device.h"

void TermsOfServicePopup::OnCreated() {
    // A pop-up created while another holds the slot does not replace it.
    if (!Instance) Instance = this;
    _screen = GetComponent<CustomScreen>();
}

void TermsOfServicePopup::ShowTermsofServicePopup() {
    if (CustomScreen* s = _screen.Get()) s->Show();
}

void TermsOfServicePopup::HideTermsofServicePopup() {
    if (CustomScreen* s = _screen.Get()) s->Hide();
}

void TermsOfServicePopup::OnAcceptButtonClick() {
    AnalyticsManager::LogEvent(AnalyticEvents::E_onboarding_tos);
    // The benchmark runs silent; it sets the volume back when it has chosen.
    vz::Audio::SetGlobalVolume(0.f);
    vz::Scenes::Load("BenchmarkScene");
    HideTermsofServicePopup();
}

void TermsOfServicePopup::OnTermsOfServiceButtonClick() {
    auto settings = ServiceLocator::Lookup<ISettingsService>();
    vz::Device::OpenWebAddress(settings ? settings->GetBrimloSettings().termsOfServiceAddress : std::string());
}
