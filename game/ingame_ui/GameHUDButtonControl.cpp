/*
 * Turns button presses into calls on the game's shared instances: scene loader, music, player,
 * coins and settings pop-up. The loader, player, heads-up display, coin manager and pop-up are
 * looked up when they are needed and skipped when absent, so one missing instance does not stop
 * the rest of a handler. Retry is the handler that defers its work, handing it to the fade as a
 * list of steps.
 */
#include "game/ingame_ui/GameHUDButtonControl.h"

#include "game/audio_quality/MusicAndSoundControl.h"
#include "game/core/GameConfiguration.h"
#include "game/core/SceneLoader.h"
#include "game/ingame_ui/FadePanel.h"
#include "game/ingame_ui/GameHUD.h"
#include "game/ingame_ui/PopUpManagerInGame.h"
#include "game/player/CharacterParameters.h"
#include "game/player/CoinManager.h"
#include "game/player/PlayerController.h"

void GameHUDButtonControl::OnCreated() {
    // The first control created keeps the slot, and a later one leaves it alone.
    if (!Instance) Instance = this;
}

void GameHUDButtonControl::OnBackToMenuButtonClick() {
    if (SceneLoader* loader = SceneLoader::Instance.Get()) loader->LoadMenuScene();
    MusicAndSoundControl::WithInstance(&MusicAndSoundControl::StartMenuMusic);
}

void GameHUDButtonControl::OnRetryButtonClick() {
    // The steps capture nothing and find their targets when they run, so none of them relies on
    // this component or on a pointer taken before the fade. Lives are reset before the stars are
    // lit, so both agree when the scene loads again.
    FadePanel::FadeInThen({
        [] { if (PlayerController* p = PlayerController::Instance.Get()) p->ResetPlayerHP(); },
        [] { if (GameHUD* hud = GameHUD::Instance.Get()) hud->SetPlayerHPIcons(); },
        [] { if (SceneLoader* loader = SceneLoader::Instance.Get()) loader->LoadCurrentScene(); },
        [] { if (CoinManager* coins = CoinManager::Instance.Get()) coins->SetPlayerCoinsPerLevel(); },
        [] { MusicAndSoundControl::WithInstance(&MusicAndSoundControl::StartInGameMusic); },
    });
}

void GameHUDButtonControl::OnSettingsButtonClick() {
    if (PopUpManagerInGame* p = PopUpManagerInGame::Instance.Get()) p->PopupActive();
}

void GameHUDButtonControl::OnCloseSettingsButtonClick() {
    if (PopUpManagerInGame* p = PopUpManagerInGame::Instance.Get()) p->PopupInactive();
}

void GameHUDButtonControl::OnCheatPlayerSpeed(float speed) {
    PlayerController* p = PlayerController::Instance.Get();
    // The parameters are reached through the player, so without a player the speed is left as it
    // was.
    if (CharacterParameters* parameters = p ? p->GetCharacterParameters() : nullptr) parameters->SetMovementSpeed(speed);
}

void GameHUDButtonControl::OnCheatPipeButtonClick() { GameConfiguration::SetPuzzleMode(Enumerations::PuzzleMode::PIPE); }
void GameHUDButtonControl::OnCheatLockButtonClick() { GameConfiguration::SetPuzzleMode(Enumerations::PuzzleMode::LOCK); }
void GameHUDButtonControl::OnCheatInvincibilityOnButtonClick() { GameConfiguration::SetInvincibility(true); }
void GameHUDButtonControl::OnCheatInvincibilityOffButtonClick() { GameConfiguration::SetInvincibility(false); }
