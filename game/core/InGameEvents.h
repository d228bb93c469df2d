/*
 * Pairs static events with the static operations that raise them, so a sender and its listeners
 * need to share only this header. A sender calls an operation, which calls Raise on its event, and
 * the argument travels on to the handlers. The hub itself keeps no record of what was sent, so a
 * state that matters later has to be stored by the sender or the listener.
 */
#pragma once
// The hub of room, puzzle, camera, village-camera and advertisement events. Objects
// subscribe when enabled and unsubscribe when disabled; raising calls every handler in
// subscription order.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/core/Enumerations.h"

#include <vector>

namespace vz {
// A forward declaration is enough, since the checkpoint event carries only a pointer.
class SceneObject;
}

// The events are inline statics, so the whole program shares one object of each, however many
// source files include this header.
class InGameEvents {
    // Subscribe-only outside the hub: its On… operations raise them.
    template <class... A> using Event = vz::OwnedEvent<InGameEvents, A...>;

public:
    static inline Event<int> PlayerTakeDamage{"InGameEvents", "PlayerTakeDamage"};
    // InGameScreenControl answers this with the defeat sequence, which waits before it shows its
    // screen; RoomPassed opens the victory screen without a wait.
    static inline Event<> PlayerDie{"InGameEvents", "PlayerDie"};
    static inline Event<> RoomPassed{"InGameEvents", "RoomPassed"};
    static inline Event<> ReachNextlevel{"InGameEvents", "ReachNextlevel"};
    // GameControl and GamePause raise this after setting the time scale. Calling SetGamePaused
    // alone does not raise it, so listeners would miss that change.
    static inline Event<Enumerations::GamePaused> OnGamePauseChanged{"InGameEvents", "OnGamePauseChanged"};
    static inline Event<> DestroyShownBuilding{"InGameEvents", "DestroyShownBuilding"};
    static inline Event<vz::Vec3> ZoomInCamera{"InGameEvents", "ZoomInCamera"};
    static inline Event<> ZoomOutCamera{"InGameEvents", "ZoomOutCamera"};
    static inline Event<> ZoomOutFinished{"InGameEvents", "ZoomOutFinished"};
    static inline Event<> ZoomInFinished{"InGameEvents", "ZoomInFinished"};
    static inline Event<vz::Vec3> ZoomCameraToSector{"InGameEvents", "ZoomCameraToSector"};
    // Checkpoints compare the pointer with their own object, so one raise both lights the new
    // marker and turns the old one off.
    static inline Event<vz::SceneObject*> CheckpointStartAnimation{"InGameEvents", "CheckpointStartAnimation"};
    static inline Event<> AdFinished{"InGameEvents", "AdFinished"};
    static inline Event<> AllChaptersPassed{"InGameEvents", "AllChaptersPassed"};
    static inline Event<> AllShuffledChaptersPassed{"InGameEvents", "AllShuffledChaptersPassed"};
    static inline Event<> ShowTutorial{"InGameEvents", "ShowTutorial"};
    // Raised by ConfigurationManager after a scene load. Variants must be enabled by then to hear
    // it, because they subscribe in OnEnabled.
    static inline Event<Enumerations::ConfigurationPathType> SetConfigurationType{"InGameEvents", "SetConfigurationType"};
    static inline Event<> ResetShuffle{"InGameEvents", "ResetShuffle"};
    static inline Event<> FadeOutFinished{"InGameEvents", "FadeOutFinished"};
    static inline Event<> PuzzleOn{"InGameEvents", "PuzzleOn"};
    static inline Event<> PuzzleFinish{"InGameEvents", "PuzzleFinish"};
    static inline Event<> EffectsOfAfterEndScreen{"InGameEvents", "EffectsOfAfterEndScreen"};
    static inline Event<> PlayerMovedFromStartPosition{"InGameEvents", "PlayerMovedFromStartPosition"};
    static inline Event<> PlayerOnStartPosition{"InGameEvents", "PlayerOnStartPosition"};
    // The list is passed by reference and stays with the raiser, so a handler that needs the
    // positions later must copy them.
    static inline Event<const std::vector<vz::Vec3>&> CoinClusterPositions{"InGameEvents", "CoinClusterPositions"};
    // Unlike AdFinished, this carries a number, which its raise calls coin.
    static inline Event<int> ItemAdFinished{"InGameEvents", "ItemAdFinished"};

    // By its parameter name the value is the player's current hit points, not the size of the hit.
    static void OnPlayerTakeDamage(int playerCurrentHp) { PlayerTakeDamage.Raise(playerCurrentHp); }
    static void OnPlayerDie() { PlayerDie.Raise(); }
    static void OnRoomPassed() { RoomPassed.Raise(); }
    static void OnReachNextlevel() { ReachNextlevel.Raise(); }
    // The one raise that is not "On" + the event's name.
    static void GamePauseChanged(Enumerations::GamePaused currentPauseValue) { OnGamePauseChanged.Raise(currentPauseValue); }
    static void OnDestroyShownBuilding() { DestroyShownBuilding.Raise(); }
    static void OnZoomInCamera(vz::Vec3 pos) { ZoomInCamera.Raise(pos); }
    static void OnZoomOutCamera() { ZoomOutCamera.Raise(); }
    static void OnZoomOutFinished() { ZoomOutFinished.Raise(); }
    static void OnZoomInFinished() { ZoomInFinished.Raise(); }
    // Raises ZoomCameraToSector (the raise is named differently).
    static void OnZoomInCameraToSector(vz::Vec3 pos) { ZoomCameraToSector.Raise(pos); }
    // The object is handed on unchecked; null matches no checkpoint.
    static void OnCheckpointStartAnimation(vz::SceneObject* go) { CheckpointStartAnimation.Raise(go); }
    static void OnAdFinished() { AdFinished.Raise(); }
    static void OnAllChaptersPassed() { AllChaptersPassed.Raise(); }
    static void OnAllShuffledChaptersPassed() { AllShuffledChaptersPassed.Raise(); }
    static void OnShowTutorial() { ShowTutorial.Raise(); }
    static void OnSetConfigurationType(Enumerations::ConfigurationPathType pathType) { SetConfigurationType.Raise(pathType); }
    static void OnResetShuffle() { ResetShuffle.Raise(); }
    static void OnFadeOutFinished() { FadeOutFinished.Raise(); }
    static void OnPuzzleOn() { PuzzleOn.Raise(); }
    static void OnPuzzleFinish() { PuzzleFinish.Raise(); }
    static void OnEffectsOfAfterEndScreen() { EffectsOfAfterEndScreen.Raise(); }
    static void OnPlayerMovedFromStartPosition() { PlayerMovedFromStartPosition.Raise(); }
    static void OnPlayerOnStartPosition() { PlayerOnStartPosition.Raise(); }
    // The caller's vector must stay alive and unchanged until Raise returns.
    static void OnCoinClusterPositions(const std::vector<vz::Vec3>& positions) { CoinClusterPositions.Raise(positions); }
    static void OnItemAdFinished(int coin) { ItemAdFinished.Raise(coin); }
};
