/*
 * Listens to three room events and drives the end screens from them. A death is logged at once and
 * then handed to a sequence, because the defeat screen comes only after a wait; the victory screen
 * and the hiding of the HUD are handled inside the event call itself. Each screen object is looked
 * up when it is used, so one that is not found is skipped and the steps after it still run.
 */
#include "game/ingame_ui/InGameScreenControl.h"

#include "game/audio_quality/MusicAndSoundControl.h"
#include "game/core/InGameEvents.h"
#include "game/core/NeededInstance.h"
#include "game/ingame_ui/GameHUD.h"
#include "game/ingame_ui/InGameCanvas.h"
#include "game/ingame_ui/DefeathScreen.h"
#include "game/ingame_ui/VictoryScreen.h"
#include "game/player/CoinManager.h"
#include "game/services/AnalyticEvents.h"
#include "game/services/AnalyticsManager.h"

void InGameScreenControl::OnEnabled() {
    _onPlayerDie = InGameEvents::PlayerDie.Connect<&InGameScreenControl::ShowDefeatScreen>(this);
    _onRoomPassed = InGameEvents::RoomPassed.Connect<&InGameScreenControl::ShowVictoryScreen>(this);
    _onReachNextlevel = InGameEvents::ReachNextlevel.Connect<&InGameScreenControl::ReachNextLevel>(this);
}

void InGameScreenControl::ShowDefeatScreen() {
    AnalyticsManager::LogEvent(AnalyticEvents::E_battle_die);
    AnalyticsManager::LogEvent(AnalyticEvents::E_battle_chapter_fail, AnalyticEvents::P_battle_fail_reason, "player_die");
    AnalyticsManager::LogEvent(AnalyticEvents::E_battle_room_fail, AnalyticEvents::P_battle_room_fail_reason, "player_die");
    Start(OpenDefeatScreen());
}

vz::Sequence InGameScreenControl::OpenDefeatScreen() {
    // The end screen is instantiated before the wait, but the HUD and the defeat screen are looked
    // up only after it, so no pointer is held across the delay.
    if (InGameCanvas* canvas = NeededInstance<InGameCanvas>(*this)) canvas->InstantiateEndScreen();
    co_await vz::Seconds(_delayForDefeatScreen);
    if (GameHUD* hud = NeededInstance<GameHUD>(*this)) hud->HideScreen();
    if (DefeathScreen* defeat = NeededInstance<DefeathScreen>(*this)) defeat->ShowDefetahScreen();
    MusicAndSoundControl::WithInstance(&MusicAndSoundControl::StartDefeathMusic);
    if (GameHUD* hud = NeededInstance<GameHUD>(*this)) hud->SetPlayerHPIcons();
    if (CoinManager* coins = NeededInstance<CoinManager>(*this)) coins->SetPlayerCoinsPerLevel();
}

void InGameScreenControl::ShowVictoryScreen() {
    // InstantiateEndScreen has to come first: the victory screen is looked up on the next line,
    // with no wait between them.
    if (InGameCanvas* canvas = NeededInstance<InGameCanvas>(*this)) canvas->InstantiateEndScreen();
    if (VictoryScreen* victory = NeededInstance<VictoryScreen>(*this)) victory->ShowVictoryScreen();
}

void InGameScreenControl::ReachNextLevel() {
    if (GameHUD* hud = NeededInstance<GameHUD>(*this)) hud->HideScreen();
}
