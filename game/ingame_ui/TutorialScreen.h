#pragma once
// The tutorial over the scenes that teach the game: the room pauses, explanation texts come
// one per tap (worded for the grid or the checkpoint scheme), then the room runs again with
// a one-line reminder of how to move and a finger pointing at the heroine until she first
// moves. A scene is a tutorial scene when an entry names it and the room being played
// (PlayerData.CurrentRoom) has the layout PATH_0, so replayed rooms never stop for it.
//
// The reminder and the finger go away when the scene ends: at its exit (ReachNextlevel), at
// a defeat (PlayerDie) and when the room's puzzle opens (PuzzleOn).
//
// At every scene load it also shows the heads-up display again for each entry it passes
// that does not match, which is what brings the display back after a victory: every room's
// interface carries this screen with at least one entry.
#include "engine/scene/Behaviour.h"
#include "engine/time/Sequence.h"
#include "game/ingame_ui/TutorialData.h"

#include <vector>

namespace vz {
class Animator;
class Text;
}
class CustomScreen;

class TutorialScreen final : public vz::Behaviour {
    VZ_TYPE(TutorialScreen, vz::Behaviour)
public:
    using Movement = TutorialMovement;

    static void Describe(vz::Schema<TutorialScreen>& s);

    void OnHideTutorialScreenClick();
    void ShowTutorialAudio_AnimEvent();
    // The end animation's last step: the room runs again with the reminder and the finger.
    void HideTutorialScreen();

    const std::vector<TutorialData>& Entries() const { return _listObjects; }
    Movement GetMovement() const { return _movement; }
    bool EndTutorial() const { return _endTutorial; }
    int IndexForText() const { return _indexForText; }
    bool IsShown() const;
    // Whether entry `entry` makes the active scene a tutorial scene.
    bool IsTutorialScene(const TutorialData& entry) const;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnBeforeFirstFrame() override;

private:
    void OnSceneWasLoaded(const vz::SceneInfo& scene, vz::SceneLoadMode mode);
    void OnShowTutorial();
    void OnPlayerMovedFromStartPosition();
    void HideReminder();
    void SetTutorialText();
    vz::Sequence NextTextAfterTap();
    void CheckMovement();
    void SetObjectActive(const vz::ObjectRef& object, bool active);

    std::vector<TutorialData> _listObjects;
    vz::Ref<vz::Text> _tutorialText;
    vz::ObjectRef _tapToContinueText;
    vz::ObjectRef _tutorialPanelToExplainMove;
    vz::ObjectRef _fingerImage;
    vz::ObjectRef _obstacleImage;
    vz::Ref<CustomScreen> _customScreen;
    vz::Ref<vz::Animator> _animator;
    bool _endTutorial = false;
    int _indexForText = 0;
    Movement _movement = Movement::grid;
    vz::Connection _onSceneLoaded;
    vz::Connection _onShowTutorial;
    vz::Connection _onPlayerMovedFromStartPosition;
    vz::Connection _onReachNextlevel;
    vz::Connection _onPlayerDie;
    vz::Connection _onPuzzleOn;
};
