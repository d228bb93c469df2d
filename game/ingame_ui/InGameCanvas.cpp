/*
 * Opens and closes the room's puzzle on signals, spawns the result screens on request and points
 * the canvas at a camera after each scene load. PuzzleOn starts ShowPuzzle, which waits, switches
 * the panel on, hides the display and spawns the template that the game configuration picks;
 * PuzzleFinish switches the panel off. The object outlives scene loads, so the camera is looked up
 * anew each time. Only the copy that claimed Instance listens to the signals and logs on quitting.
 */
#include "game/ingame_ui/InGameCanvas.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Objects.h"
#include "engine/scene/WarnOnce.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameConfiguration.h"
#include "game/core/InGameEvents.h"
#include "game/core/NeededInstance.h"
#include "game/core/PersistentInstance.h"
#include "game/ingame_ui/GameHUD.h"
#include "game/ingame_ui/PopupText.h"
#include "game/services/AnalyticEvents.h"
#include "game/services/AnalyticsManager.h"
#include "platform/Log.h"

void InGameCanvas::Describe(vz::Schema<InGameCanvas>& s) {
    s.Field("_pipePuzzle", &InGameCanvas::_pipePuzzle)
        .Field("_lockPuzzle", &InGameCanvas::_lockPuzzle)
        .Field("_puzzlePanel", &InGameCanvas::_puzzlePanel)
        .Field("_parentObject", &InGameCanvas::_parentObject)
        .Field("_delayTimeForPuzzleScreen", &InGameCanvas::_delayTimeForPuzzleScreen)
        .Field("_canvas", &InGameCanvas::_canvas)
        .Field("_puzzleHolderAnimator", &InGameCanvas::_puzzleHolderAnimator)
        .Field("_popupTextSC", &InGameCanvas::_popupTextSC)
        .Field("_endScreens", &InGameCanvas::_endScreens)
        .Method("InstantiateEndScreen", &InGameCanvas::InstantiateEndScreen)
        .Method("SetAndShowPopupText", &InGameCanvas::SetAndShowPopupText);
}

// The claim has to come first: OnEnabled and OnAppQuit both rely on the flag to keep a second copy
// idle.
void InGameCanvas::OnCreated() { _duplicate = !ClaimPersistentInstance(Instance, *this); }

void InGameCanvas::OnEnabled() {
    if (_duplicate) return;
    _onSceneLoaded = GetRuntime().SceneLoaded.Connect<&InGameCanvas::OnSceneWasLoaded>(this);
    _onPuzzleOn = InGameEvents::PuzzleOn.Connect<&InGameCanvas::OnPuzzleOn>(this);
    _onPuzzleFinish = InGameEvents::PuzzleFinish.Connect<&InGameCanvas::OnPuzzleFinish>(this);
}

void InGameCanvas::InstantiateEndScreen() {
    if (!_endScreens) {
        vz::WarnOncePerScene(*this, "no result screens", "InGameCanvas {}: no result screens to spawn", Name());
        return;
    }
    // The copy gets no parent and is not remembered here, so each call adds another set of
    // screens.
    vz::Objects::Spawn(_endScreens);
}

void InGameCanvas::SetAndShowPopupText(const std::string& text) {
    if (PopupText* p = _popupTextSC.Get()) p->SetAndShowPopupText(text);
}

void InGameCanvas::OnSceneWasLoaded(const vz::SceneInfo&, vz::SceneLoadMode) {
    vz::Canvas* canvas = _canvas.Get();
    if (!canvas) return;
    vz::Camera* seeing = nullptr;
    // The camera used so far may have gone with the last scene. If several cameras see the
    // canvas's layer, the last one in the list wins; if none does, the canvas keeps its present
    // setting.
    for (vz::Camera* c : vz::Camera::All())
        if (c->SeesLayer(canvas->Object().Layer())) seeing = c;
    if (seeing) canvas->SetWorldCamera(seeing);
}

void InGameCanvas::OnPuzzleOn() { Start(ShowPuzzle()); }

vz::Sequence InGameCanvas::ShowPuzzle() {
    co_await vz::Seconds(_delayTimeForPuzzleScreen);
    if (vz::SceneObject* panel = _puzzlePanel.Get()) panel->SetActive(true);
    if (GameHUD* hud = NeededInstance<GameHUD>(*this)) hud->HideScreen();
    // Read after the delay, so a mode set while the sequence was waiting still counts. Any mode
    // other than PIPE opens the lock puzzle.
    const bool pipe = GameConfiguration::PuzzleMode() == Enumerations::PuzzleMode::PIPE;
    const vz::TemplateRef& puzzle = pipe ? _pipePuzzle : _lockPuzzle;
    if (!puzzle) {
        vz::Log::Error("InGameCanvas {}: the {} puzzle screen has no template; no puzzle opens", Name(), pipe ? "pipe" : "lock");
    } else {
        vz::SceneObject* parent = _parentObject.Get();
        if (vz::SceneObject* copy = vz::Objects::Spawn(puzzle, parent)) {
            // Scale 1 and the parent's position replace whatever the template brought along, so
            // either puzzle sits exactly on its holder. Without a parent the copy stays where it
            // was spawned.
            copy->SetLocalScale(vz::Vec3(1.f));
            if (parent) copy->SetPosition(parent->Position());
            _openPuzzle = copy;
        }
    }
    // Triggered after the spawn, so the puzzle is already in place when the holder's animation
    // begins.
    if (vz::Animator* holder = _puzzleHolderAnimator.Get()) holder->SetTrigger("Play");
    vz::Audio::Play("MinigameOpen");
}

void InGameCanvas::OnPuzzleFinish() {
    // Only the panel is switched off: this method neither destroys the spawned copy nor shows the
    // display again.
    if (vz::SceneObject* panel = _puzzlePanel.Get()) panel->SetActive(false);
}

void InGameCanvas::OnAppQuit() {
    // Without this check, quitting would log the failures once more for a second copy. The events
    // are the ones GameHUD::BackToMenu logs, told apart by their reason.
    if (_duplicate) return;
    AnalyticsManager::LogEvent(AnalyticEvents::E_battle_chapter_fail, AnalyticEvents::P_battle_fail_reason, "application_quit");
    AnalyticsManager::LogEvent(AnalyticEvents::E_battle_room_fail, AnalyticEvents::P_battle_room_fail_reason, "application_quit");
}
