/*
 * Makes the in-game interface types known to the engine's type registry, in one function that adds
 * them one after another. It has to see the full definition of each type, which is why the headers
 * are gathered here. A new type of this folder needs both its include and its Add line.
 */
#include "game/ingame_ui/InGameScreenControl.h"
#include "game/ingame_ui/InGameUiTypes.h"

#include "engine/core/Register.h"
#include "game/ingame_ui/CanvasAndCamera.h"
#include "game/ingame_ui/CoinFlight.h"
#include "game/ingame_ui/CountingText.h"
#include "game/ingame_ui/DefeathScreen.h"
#include "game/ingame_ui/DoubleRewardInVictoryScreen.h"
#include "game/ingame_ui/EffectCanvasScale.h"
#include "game/ingame_ui/FadePanel.h"
#include "game/ingame_ui/GameHUD.h"
#include "game/ingame_ui/GameHUDButtonControl.h"
#include "game/ingame_ui/InGameCanvas.h"
#include "game/ingame_ui/InGameUICharacter.h"
#include "game/ingame_ui/LevelCompletedScreen.h"
#include "game/ingame_ui/NotificationPopupText.h"
#include "game/ingame_ui/PopUpManagerInGame.h"
#include "game/ingame_ui/PopupText.h"
#include "game/ingame_ui/ProgresBar.h"
#include "game/ingame_ui/ProgresBarImage.h"
#include "game/ingame_ui/RelicsIcon.h"
#include "game/ingame_ui/SkipRoomAd.h"
#include "game/ingame_ui/TryAgainAfterAd.h"
#include "game/ingame_ui/TutorialFinger.h"
#include "game/ingame_ui/TutorialScreen.h"
#include "game/ingame_ui/TutorialTextToExplainMove.h"
#include "game/ingame_ui/UI_SkinAndPetCanvas.h"
#include "game/ingame_ui/UiEffectScript.h"
#include "game/ingame_ui/VictoryScreen.h"

void RegisterInGameUiTypes() {
    // The reference matters: the types go into the shared registry itself, not into a copy that
    // would end with this function.
    auto& r = vz::TypeRegistry::Instance();
    r.Add<FadePanel>();
    r.Add<InGameCanvas>();
    r.Add<GameHUD>();
    r.Add<GameHUDButtonControl>();
    r.Add<PopUpManagerInGame>();
    r.Add<PopupText>();
    r.Add<NotificationPopupText>();
    r.Add<ProgresBar>();
    // Added in the same way as the components, although the progress bar reads these from a list
    // of assets to find its icons.
    r.Add<ProgresBarImage>();
    r.Add<TutorialScreen>();
    r.Add<TutorialTextToExplainMove>();
    r.Add<TutorialFinger>();
    r.Add<CanvasAndCamera>();
    r.Add<InGameUICharacter>();
    r.Add<EffectCanvasScale>();
    r.Add<CountingText>();
    r.Add<CoinFlight>();
    // These four effect types have no header of their own name among the includes above, unlike
    // the other types registered here.
    r.Add<UiCharacterEffect>();
    r.Add<UiVictoryFireworksEffect>();
    r.Add<UiDefeatFireworksEffect>();
    r.Add<UiFinalVictoryFireworksEffect>();
    r.Add<VictoryScreen>();
    r.Add<DefeathScreen>();
    r.Add<LevelCompletedScreen>();
    r.Add<RelicsIcon>();
    r.Add<SkipRoomAd>();
    r.Add<TryAgainAfterAd>();
    r.Add<DoubleRewardInVictoryScreen>();
    r.Add<UI_SkinAndPetCanvas>();
    r.Add<InGameScreenControl>();
}
