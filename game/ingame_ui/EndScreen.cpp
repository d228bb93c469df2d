/*
 * Shows and hides a result screen through its canvas group and carries the two ways out of it, to
 * the menu or to the next scene. Both ways hand FadePanel a list of small steps that run in list
 * order, so the list is the order of the scene change. Each step looks its object up when it runs,
 * not when the fade is asked for.
 */
#include "game/ingame_ui/EndScreen.h"

#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/audio_quality/MusicAndSoundControl.h"
#include "game/core/NeededInstance.h"
#include "game/core/SceneLoader.h"
#include "game/ingame_ui/FadePanel.h"
#include "game/ingame_ui/GameHUD.h"
#include "game/player/CoinManager.h"
#include "game/player/PlayerController.h"
#include "platform/Transcript.h"

void EndScreen::Describe(vz::Schema<EndScreen>& s) {
    s.Field("_canvasGroup", &EndScreen::_canvasGroup)
        .Field("_topRayImage", &EndScreen::_topRayImage)
        .Field("_rayRotateSpeed", &EndScreen::_rayRotateSpeed)
        .Method("ShowScreen", &EndScreen::ShowScreen)
        .Method("HideScreen", &EndScreen::HideScreen)
        .Method("CloseEndScreen", &EndScreen::CloseEndScreen);
}

void EndScreen::ShowScreen() { Switch(true); }
void EndScreen::HideScreen() { Switch(false); }

bool EndScreen::IsShown() const {
    const vz::CanvasGroup* g = _canvasGroup.Get();
    return g && g->Alpha() >= 1.f;
}

void EndScreen::Switch(bool shown) {
    vz::CanvasGroup* g = _canvasGroup.Get();
    if (!g) return;
    // Read before SetShown, because IsShown judges by the alpha that the call is about to set. A
    // repeated show or hide therefore leaves no second record.
    const bool changed = IsShown() != shown;
    g->SetShown(shown);
    if (changed && vz::Transcript::Enabled()) vz::Transcript::Record("ui", {{"screen", Object().PathName()}, {"shown", shown}});
}

void EndScreen::RotateTopRay() {
    if (vz::SceneObject* ray = _topRayImage.Get()) ray->Rotate(vz::Vec3(0.f, 0.f, 1.f), _rayRotateSpeed * vz::Time::DeltaTime());
}

void EndScreen::CloseEndScreen() {
    // The steps run after the fade and the menu load comes first, so this screen may be gone when
    // its turn comes. The Ref then gives null and the hide is skipped.
    vz::Ref<EndScreen> self = this;
    FadePanel::FadeInThen({
        [] { if (SceneLoader* loader = NeededInstance<SceneLoader>("EndScreen")) loader->LoadMenuScene(); },
        [self] { if (EndScreen* screen = self.Get()) screen->HideScreen(); },
        [] { MusicAndSoundControl::WithInstance(&MusicAndSoundControl::StartMenuMusic); },
    });
}

void EndScreen::FadeToNextScene() {
    // The stars are redrawn only after the lives are reset, and both come before the load. A step
    // whose object is missing does nothing, and the later ones still run.
    FadePanel::FadeInThen({
        [] { if (CoinManager* coins = NeededInstance<CoinManager>("EndScreen")) coins->SetCoinsPerLevel(); },
        [] { if (PlayerController* p = NeededInstance<PlayerController>("EndScreen")) p->ResetPlayerHP(); },
        [] { if (GameHUD* hud = NeededInstance<GameHUD>("EndScreen")) hud->SetPlayerHPIcons(); },
        [] { if (SceneLoader* l = NeededInstance<SceneLoader>("EndScreen")) l->LoadScene(); },
        [] { MusicAndSoundControl::WithInstance(&MusicAndSoundControl::StartInGameMusic); },
    });
}
