/*
 * Keeps the room's display in step with the game and turns its two buttons into timed sequences.
 * Hits and coin counts arrive through signals connected in OnEnabled, while the room text is
 * polled each frame against the loader's scene number. A star's state lives in its animator's
 * "Star_OFF" flag, so no separate count of lit stars is kept. Each button sequence disables its
 * button, waits, logs its events and then leaves the scene change to GameHUDButtonControl.
 */
#include "game/ingame_ui/GameHUD.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Objects.h"
#include "engine/scene/WarnOnce.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdKeys.h"
#include "game/ads/AdRequest.h"
#include "game/core/InGameEvents.h"
#include "game/core/NeededInstance.h"
#include "game/core/PlayerData.h"
#include "game/core/SceneLoader.h"
#include "game/ingame_ui/FadePanel.h"
#include "game/ingame_ui/GameHUDButtonControl.h"
#include "game/player/CoinManager.h"
#include "game/services/AnalyticEvents.h"
#include "game/services/AnalyticsManager.h"
#include "game/shared/CustomScreen.h"
#include "game/shared/ParticleManager.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Transcript.h"

#include <fmt/format.h>

void GameHUD::Describe(vz::Schema<GameHUD>& s) {
    s.Field("_roomText", &GameHUD::_roomText)
        .Field("_coinText", &GameHUD::_coinText)
        .Field("_playerHPIcons", &GameHUD::_playerHPIcons)
        .Field("_retryButton", &GameHUD::_retryButton)
        .Field("_homeButton", &GameHUD::_homeButton)
        .Method("SetPlayerHPIcons", &GameHUD::SetPlayerHPIcons)
        .Method("ShowScreen", &GameHUD::ShowScreen)
        .Method("HideScreen", &GameHUD::HideScreen)
        .Method("CheckGameHUDActivacion", &GameHUD::CheckGameHUDActivacion)
        .Method("OnBackToMenuButtonClick", &GameHUD::OnBackToMenuButtonClick)
        .Method("OnRetryButtonClick", &GameHUD::OnRetryButtonClick);
}

namespace {
// Null for an empty slot as well as for an image without an animator. Callers that switch stars
// skip such a star, and StarOn reports it as off.
vz::Animator* StarAnimator(const vz::Ref<vz::Image>& star) {
    const vz::Image* image = star.Get();
    return image ? image->GetComponent<vz::Animator>() : nullptr;
}
} // namespace

void GameHUD::OnCreated() {
    if (!Instance) Instance = this;
    // Called for its side effect: it fills the cached components, which IsShown reads without
    // looking them up.
    Screen();
}

void GameHUD::OnEnabled() {
    _onPlayerTakeDamage = InGameEvents::PlayerTakeDamage.Connect<&GameHUD::ChangeActivePlayerHPIcons>(this);
    _onCoinsAmountChanged = CoinManager::CoinsAmountChanged.Connect<&GameHUD::OnCoinsAmountChanged>(this);
}

void GameHUD::OnCoinsAmountChanged(int coins) { SetCoinText(std::to_string(coins)); }

void GameHUD::OnBeforeFirstFrame() {
    Screen();
    // Found once here and kept; each star effect is handed this object. It may be null when the
    // scene has none with that tag.
    _effectCanvas = vz::Objects::FindWithTag("3DCanvas");
    SetPlayerHPIcons();
}

// Looks up whatever is still missing on each call, so ShowScreen and HideScreen also work when
// they are called before OnCreated.
CustomScreen* GameHUD::Screen() {
    if (!_canvasGroup) _canvasGroup = GetComponent<vz::CanvasGroup>();
    if (!_customScreen) _customScreen = GetComponent<CustomScreen>();
    return _customScreen.Get();
}

void GameHUD::OnFrame() {
    const SceneLoader* loader = NeededInstance<SceneLoader>(*this);
    // The stored index starts at −1, so the first frame with a loader writes the text for any
    // scene number from 0 up. After that the text is rebuilt only when the number changes.
    if (!loader || loader->CurrentScene() == _previousSceneIndex) return;
    _previousSceneIndex = loader->CurrentScene();
    const std::string text = RoomText();
    if (vz::Text* t = _roomText.Get()) t->SetText(text);
    if (vz::Transcript::Enabled()) vz::Transcript::Record("ui", {{"object", Object().PathName()}, {"room_text", text}});
}

void GameHUD::RecordStars() const {
    if (!vz::Transcript::Enabled()) return;
    int on = 0;
    // Counts from the animators' flags, so the record tells what the stars are set to show.
    // Callers must change the flags first and record afterwards.
    for (int i = 0; i < StarCount(); ++i) on += StarOn(i) ? 1 : 0;
    vz::Transcript::Record("ui", {{"object", Object().PathName()}, {"stars_on", on}, {"stars", StarCount()}});
}

std::string GameHUD::RoomText() const {
    const SceneLoader* loader = NeededInstance<SceneLoader>(*this);
    // Progress room 2 in scene 4 reads "3 - 4": the room is shown one higher than stored, the
    // scene as it is. Without a loader the scene reads 0.
    return fmt::format("{} - {}", PlayerData::ProgressRoom() + 1, loader ? loader->CurrentScene() : 0);
}

void GameHUD::SetPlayerHPIcons() {
    for (const auto& star : _playerHPIcons)
        if (vz::Animator* a = StarAnimator(star)) a->SetBool("Star_OFF", false);
    RecordStars();
}

void GameHUD::ChangeActivePlayerHPIcons(int playerHP) {
    // With three stars, a hit at 3 lives switches off index 2 and a hit at 1 life index 0. A hit
    // at 0 lives gives −1 and ends in the warning below.
    const int index = playerHP - 1;
    if (index < 0 || index >= StarCount()) {
        // More lives than stars in the scene data (or a hit at no lives): nothing to switch off.
        vz::WarnOncePerScene(*this, "star index", "GameHUD: no star for {} lives (the display has {} stars); the hit is not shown", playerHP,
                             StarCount());
        return;
    }
    const vz::Image* star = _playerHPIcons[static_cast<std::size_t>(index)].Get();
    if (!star) return;
    if (vz::Animator* a = StarAnimator(_playerHPIcons[static_cast<std::size_t>(index)])) a->SetBool("Star_OFF", true);
    RecordStars();
    if (ParticleManager* particles = NeededInstance<ParticleManager>(*this)) {
        vz::Vec3 at = star->Object().Position();
        // Only the star's x and y place the effect; its depth is dropped.
        at.z = 0.f;
        particles->InstantiateParticleEffect("StarsInGameRoomEffect", at, _effectCanvas.Get(), true);
    }
}

bool GameHUD::StarOn(int index) const {
    // The range is checked before the cast, since a negative index would turn into a huge
    // std::size_t.
    if (index < 0 || index >= StarCount()) return false;
    const vz::Animator* a = StarAnimator(_playerHPIcons[static_cast<std::size_t>(index)]);
    return a && !a->GetBool("Star_OFF");
}

void GameHUD::ShowScreen() {
    if (CustomScreen* s = Screen()) s->Show();
}

void GameHUD::HideScreen() {
    if (CustomScreen* s = Screen()) s->Hide();
}

bool GameHUD::IsShown() const {
    // Reads only the cached component, being const, so the answer is false until Screen has found
    // it.
    const CustomScreen* s = _customScreen.Get();
    return s && s->IsShown();
}

void GameHUD::SetCoinText(const std::string& text) {
    if (vz::Text* t = _coinText.Get()) t->SetText(text);
}

void GameHUD::CheckGameHUDActivacion() {
    // The choice goes by the active scene's name: this one scene hides the display, and any other
    // shows it.
    if (vz::Scenes::Active().name == "Jungle01") HideScreen();
    else ShowScreen();
}

void GameHUD::OnRetryButtonClick() { Start(Retry()); }

vz::Sequence GameHUD::Retry() {
    // The button stays disabled through both waits, 0.7 s in all, so a second tap cannot start
    // another Retry beside this one. It is enabled again at the end because a retry returns to the
    // same scene, where it may be needed again.
    if (vz::Button* b = _retryButton.Get()) b->SetInteractable(false);
    co_await vz::Seconds(0.2);
    AnalyticsManager::LogEvent(AnalyticEvents::E_retry_in_hud);
    if (GameHUDButtonControl* control = NeededInstance<GameHUDButtonControl>(*this)) control->OnRetryButtonClick();
    co_await vz::Seconds(0.5);
    if (vz::Button* b = _retryButton.Get()) b->SetInteractable(true);
}

void GameHUD::OnBackToMenuButtonClick() { Start(BackToMenu()); }

vz::Sequence GameHUD::BackToMenu() {
    // Unlike Retry, this sequence does not enable its button again, as the player is leaving the
    // room.
    if (vz::Button* b = _homeButton.Get()) b->SetInteractable(false);
    co_await vz::Seconds(0.2);
    AnalyticsManager::LogEvent(AnalyticEvents::E_home_in_hud);
    // Going home counts as failing both the chapter and the room, so both events are logged with
    // the same reason, before any ad or fade.
    AnalyticsManager::LogEvent(AnalyticEvents::E_battle_chapter_fail, AnalyticEvents::P_battle_fail_reason, "home_button_click");
    AnalyticsManager::LogEvent(AnalyticEvents::E_battle_room_fail, AnalyticEvents::P_battle_room_fail_reason, "home_button_click");
    // A draw of 2 goes straight to the fade; any other draw asks for an interstitial first.
    if (vz::Random::Range(1, 3) == 2) {
        FadeToMenu();
        co_return;
    }
    AdRequest::ShowInterstitial(AdKeys::BACK_HOME_INTERSTITIAL, AdRequest::Fallback::ClearFocus);
    // The wait is for a short time, not for the ad's outcome, so the way to the menu does not
    // depend on an ad being shown.
    co_await vz::Seconds(0.05);
    FadeToMenu();
}

void GameHUD::FadeToMenu() {
    // The step captures nothing and finds the button control when it runs, so it does not depend
    // on this display still existing after the fade.
    FadePanel::FadeInThen({[] {
        if (GameHUDButtonControl* control = NeededInstance<GameHUDButtonControl>("GameHUD")) control->OnBackToMenuButtonClick();
    }});
}
