/*
 * Opens the end-of-room screens in answer to room events while it is enabled. A death is logged
 * and then runs a timed sequence, a passed room opens its screen at once, and reaching the next
 * level only hides the HUD. A missing HUD, canvas, screen or coin manager skips just its own step.
 */
#include "game/core/InGameScreenControl.h"

#include "game/audio_quality/MusicAndSoundControl.h"
#include "game/core/InGameEvents.h"
#include "game/ingame_ui/GameHUD.h"
#include "game/ingame_ui/InGameCanvas.h"
#include "game/ingame_ui/DefeathScreen.h"
#include "game/ingame_ui/VictoryScreen.h"
#include "game/player/CoinManager.h"
#include "game/services/AnalyticEvents.h"
#include "game/services/AnalyticsManager.h"

void InGameScreenControl::OnEnabled() {
    InGameEvents::PlayerDie.Add<&InGameScreenControl::ShowDefeatScreen>(this);
    InGameEvents::RoomPassed.Add<&InGameScreenControl::ShowVictoryScreen>(this);
    InGameEvents::ReachNextlevel.Add<&InGameScreenControl::ReachNextLevel>(this);
}

// These handlers are added by hand, so each Add above needs its matching Remove here, or a
// disabled object would still be called.
void InGameScreenControl::OnDisabled() {
    InGameEvents::PlayerDie.Remove<&InGameScreenControl::ShowDefeatScreen>(this);
    InGameEvents::RoomPassed.Remove<&InGameScreenControl::ShowVictoryScreen>(this);
    InGameEvents::ReachNextlevel.Remove<&InGameScreenControl::ReachNextLevel>(this);
}

void InGameScreenControl::ShowDefeatScreen() {
    AnalyticsManager::LogEvent(AnalyticEvents::E_battle_die);
    AnalyticsManager::LogEvent(AnalyticEvents::E_battle_chapter_fail, AnalyticEvents::P_battle_fail_reason, "player_die");
    AnalyticsManager::LogEvent(AnalyticEvents::E_battle_room_fail, AnalyticEvents::P_battle_room_fail_reason, "player_die");
    Start(OpenDefeatScreen());
}

vz::Sequence InGameScreenControl::OpenDefeatScreen() {
    if (InGameCanvas* canvas = InGameCanvas::Instance.Get()) canvas->InstantiateEndScreen();
    co_await vz::Seconds(_delayForDefeatScreen);
    // The instances are looked up after the wait, not before it, because objects can come and go
    // during the delay.
    if (GameHUD* hud = GameHUD::Instance.Get()) hud->HideScreen();
    if (DefeathScreen* defeat = DefeathScreen::Instance.Get()) defeat->ShowDefetahScreen();
    MusicAndSoundControl::WithInstance(&MusicAndSoundControl::StartDefeathMusic);
    if (GameHUD* hud = GameHUD::Instance.Get()) hud->SetPlayerHPIcons();
    if (CoinManager* coins = CoinManager::Instance.Get()) coins->SetPlayerCoinsPerLevel();
}

void InGameScreenControl::ShowVictoryScreen() {
    if (InGameCanvas* canvas = InGameCanvas::Instance.Get()) canvas->InstantiateEndScreen();
    // There is no wait here, so the victory screen's instance must exist as soon as the canvas
    // call returns, or nothing is shown.
    if (VictoryScreen* victory = VictoryScreen::Instance.Get()) victory->ShowVictoryScreen();
}

void InGameScreenControl::ReachNextLevel() {
    if (GameHUD* hud = GameHUD::Instance.Get()) hud->HideScreen();
}
