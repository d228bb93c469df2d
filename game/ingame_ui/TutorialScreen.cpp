/*
 * Runs a tutorial as a series of texts over a paused game. A scene load resets the screen and
 * looks for a matching entry; SetTutorialText then shows that entry's next text and advances its
 * number, and each tap calls it again after a short wait. Once the number passes the last text the
 * animator is told to end, and HideTutorialScreen resumes the game with the reminder and the
 * finger. Progress lives in the entries themselves, while _indexForText carries the matched entry
 * over to the reminder.
 */
#include "game/ingame_ui/TutorialScreen.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Objects.h"
#include "engine/scene/WarnOnce.h"
#include "engine/ui/Text.h"
#include "game/core/GamePause.h"
#include "game/core/InGameEvents.h"
#include "game/core/NeededInstance.h"
#include "game/core/PlayerData.h"
#include "game/core/ScenesInGames.h"
#include "game/ingame_ui/GameHUD.h"
#include "game/ingame_ui/RectEdges.h"
#include "game/ingame_ui/TutorialFinger.h"
#include "game/ingame_ui/TutorialTextToExplainMove.h"
#include "game/shared/CustomScreen.h"
#include "game/player/PlayerController.h"
#include "platform/Log.h"
#include "platform/Transcript.h"

#include <algorithm>

void TutorialScreen::Describe(vz::Schema<TutorialScreen>& s) {
    s.Field("_listObjects", &TutorialScreen::_listObjects)
        .Field("_tutorialText", &TutorialScreen::_tutorialText)
        .Field("_tapToContinueText", &TutorialScreen::_tapToContinueText)
        .Field("_tutorialPanelToExplainMove", &TutorialScreen::_tutorialPanelToExplainMove)
        .Field("_fingerImage", &TutorialScreen::_fingerImage)
        .Field("_obstacleImage", &TutorialScreen::_obstacleImage)
        .Method("OnHideTutorialScreenClick", &TutorialScreen::OnHideTutorialScreenClick)
        .Method("ShowTutorialAudio_AnimEvent", &TutorialScreen::ShowTutorialAudio_AnimEvent)
        .Method("HideTutorialScreen", &TutorialScreen::HideTutorialScreen);
}

namespace {
void ShowHud(bool shown) {
    if (GameHUD* hud = NeededInstance<GameHUD>("TutorialScreen")) shown ? hud->ShowScreen() : hud->HideScreen();
}
} // namespace

void TutorialScreen::OnCreated() {
    _customScreen = GetComponent<CustomScreen>();
    _animator = GetComponent<vz::Animator>();
}

void TutorialScreen::OnEnabled() {
    _onSceneLoaded = GetRuntime().SceneLoaded.Connect<&TutorialScreen::OnSceneWasLoaded>(this);
    _onShowTutorial = InGameEvents::ShowTutorial.Connect<&TutorialScreen::OnShowTutorial>(this);
    _onPlayerMovedFromStartPosition = InGameEvents::PlayerMovedFromStartPosition.Connect<&TutorialScreen::OnPlayerMovedFromStartPosition>(this);
    _onReachNextlevel = InGameEvents::ReachNextlevel.Connect<&TutorialScreen::HideReminder>(this);
    _onPlayerDie = InGameEvents::PlayerDie.Connect<&TutorialScreen::HideReminder>(this);
    _onPuzzleOn = InGameEvents::PuzzleOn.Connect<&TutorialScreen::HideReminder>(this);
}

void TutorialScreen::OnBeforeFirstFrame() {
    _customScreen = GetComponent<CustomScreen>();
    _animator = GetComponent<vz::Animator>();
    SetObjectActive(_tapToContinueText, false);
    ShowHud(false);
    CheckMovement();
}

// Passes the present value in, so the last known scheme survives a moment without a heroine;
// before any is known it is grid.
void TutorialScreen::CheckMovement() { _movement = TutorialScheme::Check(_movement); }

void TutorialScreen::SetObjectActive(const vz::ObjectRef& object, bool active) {
    if (vz::SceneObject* o = object.Get()) o->SetActive(active);
}

bool TutorialScreen::IsShown() const {
    const CustomScreen* s = _customScreen.Get();
    return s && s->IsShown();
}

bool TutorialScreen::IsTutorialScene(const TutorialData& entry) const {
    if (entry.SceneName() != vz::Scenes::Active().name) return false;
    const ScenesInGames* scenes = NeededInstance<ScenesInGames>(*this);
    // An empty list has to be turned away before the clamp, whose upper bound would be -1, below
    // its lower one. A room number past the end counts as the last room: with 10 rooms, 12 reads
    // index 9.
    if (!scenes || scenes->RoomCount() == 0) return false;
    const int room = std::clamp(PlayerData::CurrentRoom(), 0, scenes->RoomCount() - 1);
    return scenes->ScenesSingleGame()[static_cast<std::size_t>(room)].ConfigurationPathType ==
           Enumerations::ConfigurationPathType::PATH_0;
}

void TutorialScreen::OnSceneWasLoaded(const vz::SceneInfo&, vz::SceneLoadMode) {
    // The heroine's scheme is settled by the time a scene has loaded (she is spawned after
    // this screen, with the room), so it is read again here.
    CheckMovement();
    _indexForText = 0;
    _endTutorial = false;
    if (vz::Animator* a = _animator.Get()) {
        // Both booleans are cleared along with the jump to "Start", so an earlier scene's series
        // does not go on driving the animator.
        a->SetBool("ShowTutorial", false);
        a->SetBool("EndTutorial", false);
        a->Play("Start");
    }
    SetObjectActive(_tutorialPanelToExplainMove, false);
    // Stops at the first match. A match at index 0 leaves the display hidden and the game paused
    // until ShowTutorial; a match at index 2 shows the display twice, hides it, and
    // SetTutorialText then shows it again.
    for (std::size_t i = 0; i < _listObjects.size(); ++i) {
        if (!IsTutorialScene(_listObjects[i])) {
            ShowHud(true);
            continue;
        }
        GamePause::Change(Enumerations::GamePaused::YES);
        ShowHud(false);
        // The first entry's text waits for the room camera's ShowTutorial.
        if (i > 0) SetTutorialText();
        return;
    }
}

void TutorialScreen::OnShowTutorial() { SetTutorialText(); }

// Shows one text per call. With three texts and the number at 1, three calls show texts[0] to
// texts[2] and leave the number at 4; the fourth call finds 4 > 3 and ends the series. An entry
// with no texts for the present scheme ends on its first call.
void TutorialScreen::SetTutorialText() {
    for (std::size_t i = 0; i < _listObjects.size(); ++i) {
        TutorialData& entry = _listObjects[i];
        if (!IsTutorialScene(entry)) continue;
        _indexForText = static_cast<int>(i);
        if (i > 0) {
            ShowHud(true);
            SetObjectActive(_obstacleImage, true);
            // The inset is absolute, so repeating this for each text leaves the box as it is. With
            // the bottom edge at -200, the top goes to -60 and the height becomes 140.
            if (vz::Text* t = _tutorialText.Get())
                if (auto* rect = t->GetComponent<vz::RectTransform>()) RectEdges::SetTopInset(*rect, 60.f);
        }
        if (CustomScreen* s = _customScreen.Get()) s->Show();
        if (vz::Animator* a = _animator.Get()) a->SetBool("ShowTutorial", true);
        GamePause::Change(Enumerations::GamePaused::YES);

        const auto& texts = _movement == Movement::checkpoint ? entry.DescriptionTextIfCheckpoint() : entry.DescriptionText();
        int r = entry.ReappearanceInScene();
        // A number below 1 would make r - 1 negative and wrap to a huge index.
        if (r < 1) {
            vz::WarnOncePerScene(*this, "text number of " + entry.SceneName(), "Tutorial of {}: text number {} is below 1; starting from the first text",
                                 entry.SceneName(), r);
            r = 1;
        }
        const int count = static_cast<int>(texts.size());
        // The number is not advanced here, so a further call for this entry ends the series again
        // instead of showing a text.
        if (r > count) {
            _endTutorial = true;
            if (vz::Animator* a = _animator.Get()) a->SetBool("EndTutorial", true);
            if (vz::Transcript::Enabled()) vz::Transcript::Record("ui", {{"object", Object().PathName()}, {"tutorial", "end"}});
            continue;
        }
        // The hint to tap comes on together with the last text of the series.
        if (r == count) SetObjectActive(_tapToContinueText, true);
        const std::string& line = texts[static_cast<std::size_t>(r - 1)];
        if (vz::Text* t = _tutorialText.Get()) t->SetText(line);
        if (vz::Transcript::Enabled())
            vz::Transcript::Record("ui", {{"object", Object().PathName()}, {"tutorial_text", line}, {"number", r}, {"of", count}});
        // `entry` is a reference into _listObjects, so the next tap's call picks up from here.
        entry.SetReappearanceInScene(r + 1);
    }
}

void TutorialScreen::OnHideTutorialScreenClick() {
    // After the end is reached, taps start nothing more; closing is left to HideTutorialScreen.
    if (!_endTutorial) Start(NextTextAfterTap());
}

vz::Sequence TutorialScreen::NextTextAfterTap() {
    // Counted in real time because the game is paused while the texts are up, and a wait on game
    // time might not run out.
    co_await vz::RealSeconds(0.2);
    SetTutorialText();
}

void TutorialScreen::ShowTutorialAudio_AnimEvent() { vz::Audio::Play("TutorialVezerShow"); }

// Undoes what the series set up: the pause goes first, then the screen, and the display, reminder
// and finger come on. The reminder is given the index of the matched entry, not the number of the
// text.
void TutorialScreen::HideTutorialScreen() {
    GamePause::Change(Enumerations::GamePaused::NO);
    if (CustomScreen* s = _customScreen.Get()) s->Hide();
    // The display went away with the pause; it comes back with the room.
    ShowHud(true);
    SetObjectActive(_tutorialPanelToExplainMove, true);
    if (TutorialTextToExplainMove* reminder = NeededInstance<TutorialTextToExplainMove>(*this)) reminder->SetText(_indexForText);
    SetObjectActive(_fingerImage, true);
    // Placing the finger is a separate step from showing it: without a TutorialFinger component or
    // a heroine it still appears, at the position it already has.
    if (vz::SceneObject* finger = _fingerImage.Get())
        if (TutorialFinger* f = finger->GetComponent<TutorialFinger>())
            if (PlayerController* heroine = PlayerController::Instance.Get()) f->PointAt(heroine->Object());
    if (_fingerImage && vz::Transcript::Enabled()) vz::Transcript::Record("ui", {{"finger", "shown"}});
}

void TutorialScreen::HideReminder() {
    // The scene is over (its exit, a defeat or the puzzle): the reminder and the finger
    // have nothing more to say over the screens that come.
    vz::SceneObject* panel = _tutorialPanelToExplainMove.Get();
    vz::SceneObject* finger = _fingerImage.Get();
    // Must be read before the two are switched off. It serves only the transcript, so an ending
    // with neither of them active records nothing.
    const bool shown = (panel && panel->ActiveSelf()) || (finger && finger->ActiveSelf());
    SetObjectActive(_tutorialPanelToExplainMove, false);
    SetObjectActive(_fingerImage, false);
    if (shown && vz::Transcript::Enabled()) vz::Transcript::Record("ui", {{"object", Object().PathName()}, {"reminder", "hidden"}});
}

void TutorialScreen::OnPlayerMovedFromStartPosition() {
    vz::SceneObject* finger = _fingerImage.Get();
    // A move made while no finger is on screen, such as in a room without a tutorial, stops here.
    // FadeOut only sets the animator's trigger, so the finger stays active while it fades.
    if (!finger || !finger->ActiveInHierarchy()) return;
    if (TutorialFinger* f = finger->GetComponent<TutorialFinger>()) f->FadeOut();
    if (vz::Transcript::Enabled()) vz::Transcript::Record("ui", {{"finger", "fades"}});
}
