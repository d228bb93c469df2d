/*
 * Turns the first trigger entry after a scene load into either the next-level or the puzzle event,
 * and logs the win.
 */
#include "game/player/NextLevel.h"

#include "engine/scene/Runtime.h"
#include "game/core/InGameEvents.h"
#include "game/core/NeededInstance.h"
#include "game/core/SceneLoader.h"
#include "game/services/AnalyticEvents.h"
#include "game/services/AnalyticsManager.h"

void NextLevel::OnEnabled() { _onSceneLoaded = GetRuntime().SceneLoaded.Connect<&NextLevel::OnSceneWasLoaded>(this); }
void NextLevel::OnSceneWasLoaded(const vz::SceneInfo&, vz::SceneLoadMode) { _reached = false; }

void NextLevel::OnTriggerEnter(vz::Collider&) {
    if (_reached) return;
    _reached = true;
    SceneLoader* loader = NeededInstance<SceneLoader>(*this);
    // At scene 2 of 3 the room goes on; at 3 of 3, or without a loader, the puzzle opens.
    if (loader && loader->CurrentScene() < loader->SceneCount()) InGameEvents::OnReachNextlevel();
    else InGameEvents::OnPuzzleOn();
    AnalyticsManager::LogEvent(AnalyticEvents::E_battle_room_win);
}
