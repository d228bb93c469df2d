#pragma once
// A tiny room with the interface over it: the RoomFixture's heroine and managers, a boot
// scene that also holds the room list, the scene loader, the fade panel, the effect camera
// and the particle service, and a small in-game canvas (HUD with its stars, puzzle panel,
// pop-up text, settings pop-up, tutorial with its reminder and finger) spawned with the
// room. Analytics events and ad displays go into the journal.
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/IAdService.h"
#include "game/core/SceneLoader.h"
#include "game/core/ScenesInGames.h"
#include "game/ingame_ui/FadePanel.h"
#include "game/ingame_ui/GameHUD.h"
#include "game/ingame_ui/InGameCanvas.h"
#include "game/ingame_ui/TutorialScreen.h"
#include "game/player/camera/EffectCameraControl.h"
#include "game/services/AnalyticsService.h"
#include "game/services/IAnalytics.h"
#include "game/services/ServiceLocator.h"
#include "support/RoomFixture.h"

#include <set>

namespace vz::test {

// "analytics home_in_hud", "analytics battle_room_fail battle_room_fail_reason=player_die":
// the event and its own parameter (the one after the six user properties).
class JournalAnalytics final : public IAnalytics {
public:
    void Send(const std::string& eventName, const AnalyticsParameters& parameters) override {
        std::string entry = "analytics " + eventName;
        // Six parameters or fewer mean that the event has none of its own. With more, just the
        // last one is written: an event with seven shows its own parameter, one with eight shows
        // the eighth and drops the seventh.
        if (parameters.size() > 6) {
            const auto& [name, value] = parameters.back();
            entry += " " + name + "=";
            // A value that is neither text nor an int leaves the entry ending in "=".
            if (const auto* text = std::get_if<std::string>(&value)) entry += *text;
            else if (const auto* number = std::get_if<int>(&value)) entry += std::to_string(*number);
        }
        Journal::Add(entry);
    }
};

// Ads: the placements in `ready` are available; a display is "ad shown <placement>".
class StubAdService final : public IAdService {
public:
    // The transparent comparator lets `contains` search with a string_view without building a
    // std::string first.
    std::set<std::string, std::less<>> ready;
    void Init() override {}
    bool IsAdAvailable(std::string_view id) override { return ready.contains(id); }
    bool DisplayAdIfAvailable(std::string_view id) override {
        // A placement that is not ready leaves both the journal and the last played ad as they
        // were.
        if (!IsAdAvailable(id)) return false;
        DisplayAd(id);
        return true;
    }
    // Does not look at `ready`: a direct call is recorded as shown even for a placement that is
    // not available.
    void DisplayAd(std::string_view id) override {
        // Keeps a copy, because the text behind the view need not outlive the call.
        _last = std::string(id);
        Journal::Add("ad shown " + _last);
    }
    AdConfiguration* GetAdConfiguration(std::string_view) override { return nullptr; }
    // Records the request and nothing more; the placement becomes available when the test adds it
    // to `ready`.
    void RequestAd(std::string_view id) override { Journal::Add("ad requested " + std::string(id)); }
    const std::string& GetLastPlayedAd() const override { return _last; }

private:
    std::string _last;
};

// Short, clear animations for the behaviours' triggers and events.
inline std::string UiTestAnimators() {
    // TestStar follows its bool in both directions. TestTutorial goes from Start through Show to
    // End, and its events call the tutorial's audio and hide methods, so the display closes by way
    // of the animation. TestFinger reaches FadeOut from any state, and the event there destroys
    // the object. The remaining controllers have parameters but no transitions: setting a
    // parameter leaves them in Idle. Parameter and method names are plain text keys, so their
    // spelling has to stay as it is.
    return R"({"assets": [
      {"type": "AnimationController", "name": "TestStar", "parameters": [{"name": "Star_OFF", "kind": "bool"}],
       "states": [{"name": "On", "loop": true}, {"name": "Off", "loop": true}],
       "transitions": [{"from": "On", "to": "Off", "conditions": [{"parameter": "Star_OFF", "test": "true"}]},
                       {"from": "Off", "to": "On", "conditions": [{"parameter": "Star_OFF", "test": "false"}]}]},
      {"type": "AnimationController", "name": "TestTutorial",
       "parameters": [{"name": "ShowTutorial", "kind": "bool"}, {"name": "EndTutorial", "kind": "bool"}],
       "defaultState": "Start",
       "states": [{"name": "Start", "loop": true}, {"name": "Show", "length": 0.1}, {"name": "End", "length": 0.1}],
       "transitions": [{"from": "Start", "to": "Show", "conditions": [{"parameter": "ShowTutorial", "test": "true"}]},
                       {"from": "Show", "to": "End", "conditions": [{"parameter": "EndTutorial", "test": "true"}]}],
       "events": [{"state": "Show", "time": 0, "method": "ShowTutorialAudio_AnimEvent"},
                  {"state": "End", "time": 1, "method": "HideTutorialScreen"}]},
      {"type": "AnimationController", "name": "TestFinger", "parameters": [{"name": "FadeOut", "kind": "trigger"}],
       "states": [{"name": "Point", "loop": true}, {"name": "FadeOut", "length": 0.2}],
       "transitions": [{"from": "any", "to": "FadeOut", "conditions": [{"parameter": "FadeOut"}]}],
       "events": [{"state": "FadeOut", "time": 1, "method": "DestroyGameObject_AnimEvent"}]},
      {"type": "AnimationController", "name": "TestTrigger", "parameters": [{"name": "Play", "kind": "trigger"},
       {"name": "ShowPopupText", "kind": "trigger"}, {"name": "MoveText", "kind": "trigger"}],
       "states": [{"name": "Idle", "loop": true}]},
      {"type": "AnimationController", "name": "TestUiHeroine",
       "parameters": [{"name": "Victory", "kind": "bool"}, {"name": "Defeath", "kind": "bool"}, {"name": "Dancing", "kind": "trigger"}],
       "states": [{"name": "Idle", "loop": true}]},
      {"type": "AnimationController", "name": "TestScreenStart",
       "parameters": [{"name": "VictoryScreenStart", "kind": "bool"}, {"name": "DefetahScreenStart", "kind": "bool"},
                      {"name": "LevelCompletedScreenStart", "kind": "bool"}],
       "states": [{"name": "Idle", "loop": true}]}]})";
}

// The in-game canvas: `stars` star images (one per life in the shipped canvas), tutorial
// entries (a JSON list of TutorialData), reminder lines, and more InGameCanvas fields. The
// tutorial's scene-load walk is what shows the display at each load, so there is always an
// entry (by default for a scene no room plays).
struct CanvasSpec {
    // The star objects are pasted after a comma in the HUD's list of children, so the JSON needs
    // at least one.
    int stars = 3;
    std::string tutorialEntries = R"([{"_sceneName": "Elsewhere", "_descriptionText": ["x"]}])";
    // This and the checkpoint list are pasted into the canvas as they stand, so they have to be
    // complete JSON lists, brackets included.
    std::string remindGrid = R"(["grid reminder 0", "grid reminder 1"])";
    std::string remindCheckpoint = R"(["checkpoint reminder 0", "checkpoint reminder 1"])";
    // Has to begin with a comma, because it is pasted directly behind the last field of the
    // InGameCanvas component.
    std::string canvasFields = "";   // e.g. R"(, "_lockPuzzle": "Lock")"
    // When false, the tutorial's finger reference is an empty text; the Finger object itself stays
    // in the canvas.
    bool finger = true;
};

// The text goes through fmt, so a doubled brace stands for one brace and {0} to {6} are the
// arguments in the order given at the end. The pasted fragments are not formatted again and use
// single braces. A new argument belongs at the end of the list, or the numbers in the text have to
// be shifted.
inline std::string CanvasJson(const CanvasSpec& canvas) {
    std::vector<std::string> stars, refs;
    for (int i = 0; i < canvas.stars; ++i) {
        // Stars stand 100 apart starting at x = -200, so three of them are at -200, -100 and 0.
        stars.push_back(fmt::format(R"({{"name": "Star{0}", "id": "star{0}", "components": [
            {{"type": "RectTransform", "sizeDelta": [80, 80], "anchoredPosition": [{1}, 800]}},
            {{"type": "Image", "sprite": "Star_ON"}}, {{"type": "Animator", "controller": "TestStar"}}]}})",
                                    i, -200 + 100 * i));
        // Collected in the same order as the objects, so entry i of _playerHPIcons is the Image of
        // "Star" i.
        refs.push_back(fmt::format(R"("star{}:Image")", i));
    }
    const std::string finger = canvas.finger ? R"("finger")" : R"("")";
    // The puzzle panel, the obstacle, the reminder and the finger start inactive, while the pop-up
    // text and the tutorial are active but transparent. A test can therefore tell what the game
    // has switched on or faded in. Buttons name their target by object id, component type and
    // method, and the paths used by the fixture's accessors, such as
    // "InGameCanvas/Tutorial/TutorialText", follow the object names here.
    return fmt::format(R"({{"name": "InGameCanvas", "id": "canvas", "layer": 5, "components": [
      {{"type": "Canvas"}}, {{"type": "RectTransform"}},
      {{"type": "InGameCanvas", "_puzzlePanel": "panel", "_parentObject": "holder", "_delayTimeForPuzzleScreen": 0.5,
        "_canvas": "canvas:Canvas", "_puzzleHolderAnimator": "holder:Animator", "_popupTextSC": "popup:PopupText"{0}}},
      {{"type": "InGameScreenControl"}}],
     "children": [
      {{"name": "HUD", "id": "hud", "components": [
        {{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {{"type": "CanvasGroup"}}, {{"type": "CustomScreen", "_screenType": "SCREEN"}},
        {{"type": "GameHUD", "_roomText": "roomText:Text", "_coinText": "coinText:Text", "_playerHPIcons": [{1}], "_retryButton": "retry:Button",
          "_homeButton": "home:Button"}},
        {{"type": "GameHUDButtonControl"}}],
       "children": [
        {{"name": "RoomText", "id": "roomText", "components": [{{"type": "RectTransform"}}, {{"type": "Text"}}]}},
        {{"name": "CoinText", "id": "coinText", "components": [{{"type": "RectTransform"}}, {{"type": "Text"}}]}},
        {{"name": "Retry", "id": "retry", "components": [{{"type": "RectTransform", "anchoredPosition": [400, 850]}}, {{"type": "Image"}},
          {{"type": "Button", "onClick": [{{"object": "hud", "component": "GameHUD", "method": "OnRetryButtonClick"}}]}}]}},
        {{"name": "Home", "id": "home", "components": [{{"type": "RectTransform", "anchoredPosition": [-400, 850]}}, {{"type": "Image"}},
          {{"type": "Button", "onClick": [{{"object": "hud", "component": "GameHUD", "method": "OnBackToMenuButtonClick"}}]}}]}},
        {2}]}},
      {{"name": "Panel", "id": "panel", "active": false, "components": [{{"type": "RectTransform"}}]}},
      {{"name": "Holder", "id": "holder", "position": [300, 500, 0], "components": [{{"type": "Animator", "controller": "TestTrigger"}}]}},
      {{"name": "Popup", "id": "popup", "components": [{{"type": "RectTransform"}}, {{"type": "CanvasGroup", "alpha": 0}},
        {{"type": "PopupText", "_textPopupText": "popup/Text:Text"}}, {{"type": "Animator", "controller": "TestTrigger"}}],
       "children": [{{"name": "Text", "components": [{{"type": "RectTransform"}}, {{"type": "Text"}}]}}]}},
      {{"name": "Settings", "components": [{{"type": "RectTransform"}}, {{"type": "CanvasGroup"}},
        {{"type": "CustomScreen", "_screenType": "POPUP"}}, {{"type": "PopUpManagerInGame"}}]}},
      {{"name": "Tutorial", "id": "tutorial", "components": [
        {{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {{"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": false, "interactable": false}}, {{"type": "CustomScreen", "_screenType": "SCREEN"}},
        {{"type": "Image"}}, {{"type": "Button", "onClick": [{{"object": "tutorial", "component": "TutorialScreen", "method": "OnHideTutorialScreenClick"}}]}},
        {{"type": "TutorialScreen", "_listObjects": {3}, "_tutorialText": "tutorialText:Text", "_tapToContinueText": "tap",
          "_tutorialPanelToExplainMove": "reminder", "_fingerImage": {4}, "_obstacleImage": "obstacle"}},
        {{"type": "Animator", "controller": "TestTutorial", "updateMode": "Real"}}],
       "children": [
        {{"name": "TutorialText", "id": "tutorialText", "components": [
          {{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-100, -300], "anchoredPosition": [0, -50]}},
          {{"type": "Text"}}]}},
        {{"name": "Tap", "id": "tap", "components": [{{"type": "RectTransform"}}, {{"type": "Text", "text": "Tap to continue"}}]}},
        {{"name": "Obstacle", "id": "obstacle", "active": false, "components": [{{"type": "RectTransform"}}]}}]}},
      {{"name": "Reminder", "id": "reminder", "active": false, "components": [{{"type": "RectTransform"}},
        {{"type": "TutorialTextToExplainMove", "_textWhenMoving": {5}, "_textWhenMovingCheckpoint": {6}, "_tutorialTextForMove": "reminder/Text:Text"}}],
       "children": [{{"name": "Text", "components": [{{"type": "RectTransform"}}, {{"type": "Text"}}]}}]}},
      {{"name": "Finger", "id": "finger", "active": false, "components": [{{"type": "RectTransform"}}, {{"type": "TutorialFinger"}},
        {{"type": "Animator", "controller": "TestFinger"}}]}}]}})",
                       canvas.canvasFields, fmt::join(refs, ", "), fmt::join(stars, ",\n"), canvas.tutorialEntries, finger, canvas.remindGrid,
                       canvas.remindCheckpoint);
}

// A tutorial entry for `scene` with the given texts.
inline std::string TutorialEntry(const std::string& scene, const std::vector<std::string>& grid, const std::vector<std::string>& checkpoint,
                                 int reappearance = 1) {
    // Turns texts into a JSON list: a and b become ["a", "b"], and no texts give []. Nothing is
    // escaped, so a text containing a quote or a backslash would have to arrive already escaped.
    auto list = [](const std::vector<std::string>& texts) {
        std::vector<std::string> quoted;
        for (const auto& t : texts) quoted.push_back("\"" + t + "\"");
        return "[" + fmt::format("{}", fmt::join(quoted, ", ")) + "]";
    };
    // The result is one object, not a list. CanvasSpec::tutorialEntries needs brackets around it,
    // with commas between several entries.
    return fmt::format(R"({{"_sceneName": "{}", "_reappearanceInScene": {}, "_descriptionText": {}, "_descriptionTextIfCheckPoint": {}}})", scene,
                       reappearance, list(grid), list(checkpoint));
}

// One room of the room list: its scenes and its layout variant.
struct RoomEntry {
    std::vector<std::string> scenes;
    // Written to the room's ConfigurationPathType in the boot scene.
    std::string layout = "PATH_0";
};

// Set `particleEffects` and `roomRelics` before Interface, which copies them into the boot scene's
// text; later changes do not reach a scene already added. The accessors dereference what they look
// up, so they need a room that is running with its canvas spawned.
class InGameUiFixture : public RoomFixture {
protected:
    void SetUp() override {
        // The base runs first because the assets and templates below are added to the content it
        // prepares.
        RoomFixture::SetUp();
        // Entries from before this point would otherwise mix with those a test expects.
        Journal::Clear();
        content->AddAssets("assets/ui.json", UiTestAnimators());
        // Holds the sprite the canvas gives its stars, its switched-off counterpart, and two icons
        // whose differing sizes make them easy to tell apart.
        content->AddCatalog("sprites", R"({"entries": {"Star_ON": {"width": 64, "height": 64}, "Star_OFF": {"width": 64, "height": 64},
            "IconA": {"width": 48, "height": 40}, "IconB": {"width": 30, "height": 30}}})");
        // The template name has to match the entry in `particleEffects`, through which the
        // particle service is given its effects.
        content->AddTemplate("StarsInGameRoomEffect", R"({"name": "StarsInGameRoomEffect", "layer": 5, "components": [
            {"type": "ParticleEffect", "burst": 4, "count": 0, "duration": 0.1, "lifetime": 0.3, "endAction": "Destroy"}, {"type": "Effect3D"}]})");
        // The panel starts opaque but lets input through, so a room begins covered until something
        // fades it. The fade is set to half a second.
        content->AddTemplate("TestFadePanel", R"({"name": "FadePanel", "components": [{"type": "Canvas", "sortOrder": 80}, {"type": "RectTransform"},
            {"type": "FadePanel", "_setFadeDuration": 0.5, "_fadePanelCanvasGroup": "fade:CanvasGroup"}],
          "children": [{"name": "Panel", "id": "fade", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "CanvasGroup", "alpha": 1, "blocksRaycasts": false, "interactable": false}, {"type": "Image"}]}]})");
        // The culling mask 32 is 1 << 5, so this camera draws layer 5, the layer given to the
        // in-game canvas, to 3DCanvas and to the star effect. The heroine of the interface starts
        // inactive.
        content->AddTemplate("TestEffectCamera", R"({"name": "EffectCamera", "components": [{"type": "EffectCameraControl",
            "_uiCamera": "fx:Camera", "_cameraOrder": "fx:CameraOverlayOrder", "_uiCharacter": "uiHeroine:InGameUICharacter"}],
          "children": [{"name": "UICamera", "id": "fx", "components": [{"type": "Camera", "orthographic": true, "cullingMask": 32},
                         {"type": "CameraOverlayOrder", "order": 5, "_camera": "fx:Camera"}]},
                       {"name": "3DCanvas", "tag": "3DCanvas", "layer": 5},
                       {"name": "UIHeroine", "id": "uiHeroine", "active": false, "position": [100, 200, 0], "components": [
                         {"type": "InGameUICharacter", "_moveSpeed": 2}, {"type": "Animator", "controller": "TestUiHeroine"}]}]})");
    }
    void TearDown() override {
        // The locator is static and would outlive the fixture, so the services registered by
        // EnterUi are released here before the base takes down the rest.
        ServiceLocator::Shutdown();
        RoomFixture::TearDown();
    }

    // The canvas template and the room list; call before EnterUi. `boot` adds root objects
    // to the boot scene (each a JSON object followed by a comma).
    void Interface(const CanvasSpec& canvas, const std::vector<RoomEntry>& rooms, const std::string& boot = "", bool fadePanel = true) {
        // The name is the one the boot scene lists under InstantiateRequiredObjects; under another
        // name the canvas would not be spawned.
        content->AddTemplate("TestCanvas", CanvasJson(canvas));
        std::vector<std::string> list;
        for (std::size_t i = 0; i < rooms.size(); ++i) {
            const RoomEntry& r = rooms[i];
            // The relic list may be shorter than the room list: with one relic and two rooms, the
            // second room gets JUNGLE_TRAP.
            const std::string relic = i < roomRelics.size() ? roomRelics[i] : "JUNGLE_TRAP";
            std::vector<std::string> names;
            for (const auto& s : r.scenes) names.push_back("\"" + s + "\"");
            // The position in this list is the index that EnterUi takes, so the order of `rooms`
            // matters.
            list.push_back(fmt::format(R"({{"ConfigurationPathType": "{}", "ProgresBarImage": "{}", "SceneNames": [{}]}})", r.layout, relic,
                                       fmt::join(names, ", ")));
        }
        // The placeholders have no numbers and are filled in order: extra root objects, fade
        // panel, rooms, particle effects. The first two may be empty and otherwise bring their own
        // trailing comma, since another object follows them.
        content->AddScene("UiBoot", fmt::format(R"({{"objects": [{}
          {}
          {{"template": "TestEffectCamera"}},
          {{"name": "Sequencing", "components": [{{"type": "ScenesInGames", "_scenesForSingleGame": [{}],
             "_shuffledChapters": [{{"Chapter": "JUNGLE"}}]}}, {{"type": "SceneLoader"}}]}},
          {{"name": "Services", "components": [
            {{"type": "InstantiateRequiredObjects", "_listForInstantiateObjectsInScene": ["PlayerControlManager", "PathManager", "CheckPointsManager", "TestCanvas"]}},
            {{"type": "PoolManager", "_pools": [{{"Name": "Footstep", "Template": "Footstep", "Size": 4}}]}},
            {{"type": "ParticleManager", "_effects": {}}},
            {{"type": "GameControlManager", "_gameControls": [{{"_gameMode": "REGULAR", "_gameControl": "GameControl", "keepAcrossScenes": true}}]}}]}}]}})",
                                                boot, fadePanel ? R"({"template": "TestFadePanel"},)" : "", fmt::join(list, ", "), particleEffects));
    }

    // Boots and starts room `room` of the list as the game does, with `movement` stored;
    // runs until the room's first scene has had its first frame.
    void EnterUi(int room = 0, Enumerations::MovementType movement = Enumerations::MovementType::GRID_MOVE) {
        // The movement and the room are stored before the boot scene loads, so that objects
        // reading the player data while they start already find this call's values.
        PlayerData::SetSelectedMovement(static_cast<int>(movement));
        PlayerData::SetCurrentRoom(room);
        // Taken on the first call of a test. A later EnterUi keeps the runtime and its services
        // and just loads the boot scene again, so the journal listener is not added twice and
        // events are not recorded double.
        if (!runtime) {
            Start();
            // Each frame advances by the fixed step kFrame, which keeps the timing of fades and
            // animations independent of the machine's speed. Start has to come first, as it
            // creates the runtime that takes the clock.
            runtime->SetFrameClock(std::make_unique<SimulatedFrameClock>(kFrame));
            // Has to precede the registrations, which go through the locator's instance.
            ServiceLocator::Initiailze();
            auto analytics = std::make_shared<AnalyticsService>();
            ServiceLocator::Instance()->Register<IAnalyticsService>(analytics);
            ServiceLocator::Instance()->Register<IAdService>(ads);
            // The journal listens behind the AnalyticsService instead of replacing it, so an entry
            // shows that the event passed through the service.
            analytics->AddListener(analyticsLog);
        }
        LoadNow("UiBoot");
        // Gives the boot scene's objects a frame to start before SceneLoader::Instance is used.
        runtime->Frame();
        SceneLoader::Instance->StartRoomByIndex(room);
        runtime->Frame();   // the load is applied at the end of this frame
        runtime->Frame();   // the first frame of the room
    }

    GameHUD& Hud() { return *GameHUD::Instance; }
    // Looked up again on each call, so after a reload or a change of room it gives the current
    // canvas's tutorial and not a destroyed one.
    TutorialScreen& Tutorial() { return *runtime->FindByPath("InGameCanvas/Tutorial")->GetComponent<TutorialScreen>(); }
    std::string TutorialText() { return runtime->FindByPath("InGameCanvas/Tutorial/TutorialText")->GetComponent<Text>()->GetText(); }
    std::string ReminderText() { return runtime->FindByPath("InGameCanvas/Reminder/Text")->GetComponent<Text>()->GetText(); }
    // Paused means a time scale of exactly 0; a slowed game does not count.
    bool Paused() { return Time::Scale() == 0.f; }
    // One value per star icon in index order, true while that star is lit, so a test can compare
    // the whole row at once.
    std::vector<bool> Stars() {
        std::vector<bool> on;
        for (int i = 0; i < Hud().StarCount(); ++i) on.push_back(Hud().StarOn(i));
        return on;
    }
    // The button's answer is dropped, so a click that it refuses does not fail here; a test has to
    // check the effect of the click.
    void Click(const std::string& path) { runtime->FindByPath(path)->GetComponent<Button>()->Click(); }

    // The particle service's effect templates (a JSON list of names).
    std::string particleEffects = R"(["PlayerHit", "StarsInGameRoomEffect"])";
    // The relic kind of each room of the list (JUNGLE_TRAP for those not given).
    std::vector<std::string> roomRelics;
    std::shared_ptr<StubAdService> ads = std::make_shared<StubAdService>();
    std::shared_ptr<JournalAnalytics> analyticsLog = std::make_shared<JournalAnalytics>();
};

} // namespace vz::test
