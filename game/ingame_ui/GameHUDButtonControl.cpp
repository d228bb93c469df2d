/*
 * Carries out the display's buttons by passing each one to the object that does the work, such as
 * the scene loader, the fade panel or the game configuration. It keeps no state beyond Instance,
 * and a step whose target is missing is skipped. GameHUD calls the menu and retry methods from its
 * own button sequences.
 */
#include "game/ingame_ui/GameHUDButtonControl.h"

#include "game/audio_quality/MusicAndSoundControl.h"
#include "game/core/GameConfiguration.h"
#include "game/core/NeededInstance.h"
#include "game/core/SceneLoader.h"
#include "game/ingame_ui/FadePanel.h"
#include "game/ingame_ui/GameHUD.h"
#include "game/ingame_ui/PopUpManagerInGame.h"
#include "game/player/CharacterParameters.h"
#include "game/player/CoinManager.h"
#include "game/player/PlayerController.h"

void GameHUDButtonControl::OnCreated() {
    if (!Instance) Instance = this;
}

void GameHUDButtonControl::OnBackToMenuButtonClick() {
    // There is no fade here because GameHUD::FadeToMenu calls this from a fade callback. A fade
    // started here would be a second one.
    if (SceneLoader* loader = NeededInstance<SceneLoader>(*this)) loader->LoadMenuScene();
    MusicAndSoundControl::WithInstance(&MusicAndSoundControl::StartMenuMusic);
}

void GameHUDButtonControl::OnRetryButtonClick() {
    // Unlike the menu method, this one starts the fade itself, so it is called directly and not
    // from a fade callback. Lives are reset before the stars are redrawn.
    FadePanel::FadeInThen({
        [] { if (PlayerController* p = NeededInstance<PlayerController>("GameHUDButtonControl")) p->ResetPlayerHP(); },
        [] { if (GameHUD* hud = NeededInstance<GameHUD>("GameHUDButtonControl")) hud->SetPlayerHPIcons(); },
        [] { if (SceneLoader* loader = NeededInstance<SceneLoader>("GameHUDButtonControl")) loader->LoadCurrentScene(); },
        [] { if (CoinManager* coins = NeededInstance<CoinManager>("GameHUDButtonControl")) coins->SetPlayerCoinsPerLevel(); },
        [] { MusicAndSoundControl::WithInstance(&MusicAndSoundControl::StartInGameMusic); },
    });
}

void GameHUDButtonControl::OnSettingsButtonClick() {
    if (PopUpManagerInGame* p = NeededInstance<PopUpManagerInGame>(*this)) p->PopupActive();
}

void GameHUDButtonControl::OnCloseSettingsButtonClick() {
    if (PopUpManagerInGame* p = NeededInstance<PopUpManagerInGame>(*this)) p->PopupInactive();
}

void GameHUDButtonControl::OnCheatPlayerSpeed(float speed) {
    PlayerController* p = NeededInstance<PlayerController>(*this);
    // A missing controller and missing parameters both end in null here, and the new speed is then
    // dropped.
    if (CharacterParameters* parameters = p ? p->GetCharacterParameters() : nullptr) parameters->SetMovementSpeed(speed);
}

// InGameCanvas::ShowPuzzle reads the mode when it opens a puzzle, so a change affects the next one
// and not one already open.
void GameHUDButtonControl::OnCheatPipeButtonClick() { GameConfiguration::SetPuzzleMode(Enumerations::PuzzleMode::PIPE); }
void GameHUDButtonControl::OnCheatLockButtonClick() { GameConfiguration::SetPuzzleMode(Enumerations::PuzzleMode::LOCK); }
void GameHUDButtonControl::OnCheatInvincibilityOnButtonClick() { GameConfiguration::SetInvincibility(true); }
void GameHUDButtonControl::OnCheatInvincibilityOffButtonClick() { GameConfiguration::SetInvincibility(false); }
