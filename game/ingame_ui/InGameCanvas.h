#pragma once
// The interface over the rooms: it holds the heads-up display, the pop-ups and the puzzle
// panel, opens the room's closing puzzle after PuzzleOn, and spawns the result screens.
// One of the room's required objects: it lives from the room's start (persistent across
// the room's scenes) until the player goes back to the menu or the village.
//
// Other screens show "Ad not available" (and other short texts) through it:
//
//     if (auto* canvas = InGameCanvas::Instance.Get()) canvas->SetAndShowPopupText(AdRequest::NotAvailableText);
#include "engine/core/DataRefs.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Sequence.h"

#include <string>

namespace vz {
class Animator;
class Canvas;
}
class PopupText;

class InGameCanvas final : public vz::Behaviour {
    VZ_TYPE(InGameCanvas, vz::Behaviour)
public:
    static inline vz::Ref<InGameCanvas> Instance;

    static void Describe(vz::Schema<InGameCanvas>& s);

    // A fresh copy of the result screens (before a victory or a defeat screen is shown).
    void InstantiateEndScreen();
    void SetAndShowPopupText(const std::string& text);

    const vz::TemplateRef& EndScreensTemplate() const { return _endScreens; }
    // The puzzle screen spawned for the room's end, while it exists.
    vz::SceneObject* OpenPuzzle() const { return _openPuzzle.Get(); }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnAppQuit() override;

private:
    void OnSceneWasLoaded(const vz::SceneInfo& scene, vz::SceneLoadMode mode);
    void OnPuzzleOn();
    void OnPuzzleFinish();
    vz::Sequence ShowPuzzle();

    vz::TemplateRef _pipePuzzle;
    vz::TemplateRef _lockPuzzle;
    vz::ObjectRef _puzzlePanel;
    vz::ObjectRef _parentObject;
    float _delayTimeForPuzzleScreen = 0.5f;
    vz::Ref<vz::Canvas> _canvas;
    vz::Ref<vz::Animator> _puzzleHolderAnimator;
    vz::Ref<PopupText> _popupTextSC;
    vz::TemplateRef _endScreens;
    vz::ObjectRef _openPuzzle;
    bool _duplicate = false;
    vz::Connection _onSceneLoaded;
    vz::Connection _onPuzzleOn;
    vz::Connection _onPuzzleFinish;
};
