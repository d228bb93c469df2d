// The screens that end a scene and a room: the victory screen (stars, relic pieces, the way
// on, the interstitial before the level-completed screen), the defeat screen (try again,
// the paid skip) and the level-completed screen (progress, coins, the double reward and
// what follows), on a tiny room with the interface over it.
#include "engine/animation/Animator.h"
#include "game/core/GameConfiguration.h"
#include "game/core/PlayerData.h"
#include "game/ingame_ui/DefeathScreen.h"
#include "game/ingame_ui/DoubleRewardInVictoryScreen.h"
#include "game/ingame_ui/LevelCompletedScreen.h"
#include "game/ingame_ui/RelicsIcon.h"
#include "game/ingame_ui/SkipRoomAd.h"
#include "game/ingame_ui/VictoryScreen.h"
#include "game/player/CharacterParameters.h"
#include "game/player/PlayerController.h"
#include "support/InGameUiFixture.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// What the result screens are made of in a test: how many star images, piece images and
// check marks, and the relic records.
struct ScreensSpec {
    // May be 0, which leaves the victory screen with an empty star list.
    int stars = 3;
    int pieces = 3;
    // Marks go to the first pieces. A smaller number than `pieces` leaves the later ones without a
    // Check child and makes _checkerImages shorter than _relicIconImage; a larger one adds
    // nothing, as the loop runs over the pieces.
    int checkers = 3;
    std::string relics = R"([{"_relicName": "Jungle Trap", "ProgresBarImage": "JUNGLE_TRAP", "Relics": "TestRelic",
                             "RelicsElements": ["P1", "P2", "P3"]}])";
};

// Writes the template for all three end screens as one JSON text. The star and piece nodes are
// built first, along with parallel lists of references to them, and then both are placed in the
// final format: the nodes among the children of Victory, the references in the fields of its
// VictoryScreen. Node ids and references are made from the same index and must agree.
std::string ScreensJson(const ScreensSpec& screens) {
    std::vector<std::string> stars, starRefs, pieces, pieceRefs, checkRefs;
    for (int i = 0; i < screens.stars; ++i) {
        // Stars start inactive and stand 100 apart, so star 2 is at x = 200.
        stars.push_back(fmt::format(R"({{"name": "Star{0}", "id": "star{0}", "active": false, "position": [{1}, 900, 0],
            "components": [{{"type": "RectTransform"}}, {{"type": "Image"}}]}})", i, 100 * i));
        starRefs.push_back(fmt::format(R"("star{}")", i));
    }
    for (int i = 0; i < screens.pieces; ++i) {
        // With three pieces and one checker, piece 0 gets a Check child and pieces 1 and 2 get an
        // empty string in that slot.
        const std::string check = i < screens.checkers
            ? fmt::format(R"(, "children": [{{"name": "Check", "id": "check{}", "components": [{{"type": "Animator", "controller": "TestChecker"}}]}}])", i)
            : "";
        // Pieces stand 200 apart at x = 0, 200 and 400, so the ray's position tells which piece it
        // is behind.
        pieces.push_back(fmt::format(R"({{"name": "Piece{0}", "id": "piece{0}", "position": [{1}, 500, 0],
            "components": [{{"type": "RectTransform"}}, {{"type": "Image"}}]{2}}})", i, 200 * i, check));
        pieceRefs.push_back(fmt::format(R"("piece{}:Image")", i));
        if (i < screens.checkers) checkRefs.push_back(fmt::format(R"("check{}:Animator")", i));
    }
    // Each node is followed by a comma, which stays valid JSON because the Ray object always comes
    // after this text, even when there are no stars or pieces.
    std::string children;
    for (const auto& c : stars) children += c + ", ";
    for (const auto& c : pieces) children += c + ", ";
    // Buttons are wired by component and method name, so the spelling here, OnNoThaknsButtonClick
    // included, has to match the method as it is registered.
    return fmt::format(R"({{"name": "EndScreens", "components": [{{"type": "RelicsIcon", "RelicsSprites": {0}, "_relicIconText": "relicName:Text"}}],
      "children": [
       {{"name": "Victory", "id": "v", "components": [{{"type": "CanvasGroup", "alpha": 0}}, {{"type": "Animator", "controller": "TestVictory"}},
          {{"type": "VictoryScreen", "_canvasGroup": "v:CanvasGroup", "_animator": "v:Animator", "_starsImage": [{1}], "_relicIconImage": [{2}],
            "_checkerImages": [{3}], "_rayImageGameObject": "ray"}}],
        "children": [{4}{{"name": "Ray", "id": "ray"}},
          {{"name": "Continue", "id": "continue", "components": [{{"type": "RectTransform"}}, {{"type": "Image"}},
            {{"type": "Button", "onClick": [{{"object": "v", "component": "VictoryScreen", "method": "OnContinueButtonClick"}}]}}]}}]}},
       {{"name": "Defeat", "id": "d", "components": [{{"type": "CanvasGroup", "alpha": 0}}, {{"type": "Animator", "controller": "TestScreenStart"}},
          {{"type": "DefeathScreen", "_canvasGroup": "d:CanvasGroup", "_animator": "d:Animator", "_disabledSkipButtonImage": "skipCover"}}],
        "children": [{{"name": "SkipCover", "id": "skipCover"}}]}},
       {{"name": "Level", "id": "l", "components": [{{"type": "CanvasGroup", "alpha": 0}}, {{"type": "Animator", "controller": "TestLevel"}},
          {{"type": "LevelCompletedScreen", "_canvasGroup": "l:CanvasGroup", "_animator": "l:Animator", "_colectedCoinsText": "coins:Text",
            "_currentLevelText": "level:Text", "_doubleRewardButton": "double:Button", "_noThanksButton": "noThanks:Button",
            "_disabledDoubleGoldButton": "doubleCover", "_relicIconImageRectTransform": "relicSpot"}}],
        "children": [
          {{"name": "Coins", "id": "coins", "components": [{{"type": "RectTransform"}}, {{"type": "Text"}}]}},
          {{"name": "Level", "id": "level", "components": [{{"type": "RectTransform"}}, {{"type": "Text"}}]}},
          {{"name": "RelicName", "id": "relicName", "components": [{{"type": "RectTransform"}}, {{"type": "Text"}}]}},
          {{"name": "RelicSpot", "id": "relicSpot", "position": [500, 700, 0], "components": [{{"type": "RectTransform"}}]}},
          {{"name": "Double", "id": "double", "components": [{{"type": "RectTransform"}}, {{"type": "Image"}},
            {{"type": "Button", "onClick": [{{"object": "l", "component": "LevelCompletedScreen", "method": "OnDoubleRewardButtonClick"}}]}}],
           "children": [{{"name": "Cover", "id": "doubleCover"}}]}},
          {{"name": "NoThanks", "id": "noThanks", "components": [{{"type": "RectTransform"}}, {{"type": "Image"}},
            {{"type": "Button", "onClick": [{{"object": "l", "component": "LevelCompletedScreen", "method": "OnNoThaknsButtonClick"}}]}}]}}]}}]}})",
                       screens.relics, fmt::join(starRefs, ", "), fmt::join(pieceRefs, ", "), fmt::join(checkRefs, ", "),
                       children);
}

// Puts a tiny room and the end screens together. SetUp registers sprites, controllers and the two
// reward assets; EnterRoom or EnterOneRoom then builds the rooms and enters one; Victory raises
// the room-passed event that brings the screens up. Level, Pieces and the text helpers read
// through singletons and paths, so they are for use once the end screens exist.
class ResultScreens : public InGameUiFixture {
protected:
    void SetUp() override {
        // The base goes first because it prepares the `content` that the lines below add to.
        InGameUiFixture::SetUp();
        // A static counter survives from one test to the next; left alone, it would make the odd
        // and even turns of the interstitial depend on the order of the tests.
        VictoryScreen::_adOn = 0;
        // P2 is the one sprite larger than the 100 target size, so it alone is scaled down.
        content->AddCatalog("sprites", R"({"entries": {"Star_ON": {"width": 64, "height": 64}, "Star_OFF": {"width": 64, "height": 64},
            "P1": {"width": 60, "height": 60}, "P2": {"width": 230, "height": 115}, "P3": {"width": 60, "height": 60}}})");
        // TestChecker reaches Popped only through the ChecerScale trigger, so its state name later
        // proves that the trigger was fired.
        content->AddAssets("assets/screens.json", R"({"assets": [
          {"type": "AnimationController", "name": "TestVictory", "parameters": [{"name": "VictoryScreenStart", "kind": "bool"}], "states": [{"name": "Idle", "loop": true}]},
          {"type": "AnimationController", "name": "TestChecker", "parameters": [{"name": "ChecerScale", "kind": "trigger"}, {"name": "StartLoop", "kind": "bool"}],
           "states": [{"name": "Idle", "loop": true}, {"name": "Popped", "loop": true}],
           "transitions": [{"from": "Idle", "to": "Popped", "conditions": [{"parameter": "ChecerScale"}]}]},
          {"type": "AnimationController", "name": "TestLevel", "parameters": [{"name": "LevelCompletedScreenStart", "kind": "bool"},
           {"name": "DoubleReward", "kind": "bool"}], "states": [{"name": "Idle", "loop": true}]},
          {"type": "AnimationController", "name": "TestRelicSpin", "states": [{"name": "Spin", "loop": true}]},
          {"type": "DoubleRewardInVictoryScreen", "name": "DoubleRewardInVictoryScreen"}, {"type": "SkipRoomAd", "name": "SkipRoomAd"}]})");
        // Root 2, Part0 3 and Part1 at its default 1 are all different, so a test can see that
        // each part returns to its own scale.
        content->AddTemplate("TestRelic", R"({"name": "TestRelic", "scale": [2, 2, 2], "components": [{"type": "Animator", "controller": "TestRelicSpin"}],
            "children": [{"name": "Part0", "scale": [3, 3, 3]}, {"name": "Part1"}]})");
    }

    // A room list of `rooms` (scenes R1, R2, … each), the screens, and room `room` entered.
    void EnterRoom(const std::vector<RoomEntry>& rooms, int room = 0, const ScreensSpec& screens = {}) {
        // Scenes and the end-screen template are registered before the interface that refers to
        // them is entered. A scene name that already exists is left as it is, so lists may share
        // scenes or name them again.
        Heroine();
        for (const auto& r : rooms)
            for (const auto& s : r.scenes)
                if (!content->HasScene(s)) Room(s, {.points = StraightPath(6)});
        content->AddTemplate("TestEndScreens", ScreensJson(screens));
        Interface({.canvasFields = R"(, "_endScreens": "TestEndScreens")"}, rooms);
        EnterUi(room);
        // Entering writes entries of its own; clearing here lets a test compare the journal with
        // an exact list.
        Journal::Clear();
    }
    // Makes one room, number 0, with scenes R1 to Rn. The relic kind is stored before EnterRoom
    // because the interface is built from it there.
    void EnterOneRoom(int scenes = 3, const ScreensSpec& screens = {}, const std::string& relic = "JUNGLE_TRAP") {
        std::vector<std::string> names;
        for (int i = 1; i <= scenes; ++i) names.push_back("R" + std::to_string(i));
        roomRelics = {relic};
        EnterRoom({{names}}, 0, screens);
    }
    void SetLives(int lives) { PlayerController::Instance->GetCharacterParameters()->SetCurrentHp(lives); }
    // The chest's end: the victory screen, opened.
    VictoryScreen& Victory() {
        // The event stands in for playing the scene to its chest; the short wait lets the screen
        // open before its instance is dereferenced.
        InGameEvents::OnRoomPassed();
        Seconds(0.1);
        return *VictoryScreen::Instance;
    }
    LevelCompletedScreen& Level() { return *LevelCompletedScreen::Instance; }
    std::string TextOf(const std::string& path) { return runtime->FindByPath(path)->GetComponent<Text>()->GetText(); }
    // Looks for a part of the text in any logged line and does not check the line's level.
    bool WarnedOf(const std::string& part) {
        for (const auto& line : log.Lines())
            if (line.text.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<bool> Pieces() {
        std::vector<bool> won;
        for (int i = 0; i < VictoryScreen::Instance->PieceCount(); ++i) won.push_back(VictoryScreen::Instance->PieceWon(i));
        return won;
    }
    std::string SceneName() { return runtime->ActiveScene().name; }
};

// ---- stars

struct StarsCase {
    const char* name;
    int lives;
    int images;
    // The smaller of lives and images, as the cases below give it.
    int shown;
};

class VictoryStars : public ResultScreens, public ::testing::WithParamInterface<StarsCase> {};

TEST_P(VictoryStars, OneStarEvery0_3SecondsForEachLifeLeftAndNeverMoreThanTheImages) {
    EnterOneRoom(3, {.stars = GetParam().images});
    SetLives(GetParam().lives);
    VictoryScreen& v = Victory();
    EXPECT_TRUE(v.IsShown());
    // In the game the screen's animation makes this call; showing the screen alone starts no
    // stars.
    v.OnAnimEventSetStartsIcon();
    // Just short of the first 0.3 s step. The next 0.04 s brings the total to 0.32 s, when exactly
    // one star may be lit.
    Seconds(0.28);
    EXPECT_EQ(v.StarsShown(), 0);
    Seconds(0.04);
    // The min covers the case without star images, where even the first step lights nothing.
    EXPECT_EQ(v.StarsShown(), std::min(1, GetParam().shown));
    // The wait follows the lives and not the images: with 5 lives it runs 1.6 s more, past the
    // moments at 1.2 s and 1.5 s when a fourth and fifth star would be due.
    Seconds(0.3 * GetParam().lives + 0.1);
    EXPECT_EQ(v.StarsShown(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Lives, VictoryStars,
                         ::testing::Values(StarsCase{"AllLivesKept", 3, 3, 3}, StarsCase{"TwoLeft", 2, 3, 2}, StarsCase{"OneLeft", 1, 3, 1},
                                           StarsCase{"MoreLivesThanStarImages", 5, 3, 3}, StarsCase{"NoStarImages", 3, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- relic pieces

struct PiecesCase {
    const char* name;
    int scenes;        // scenes in the room
    // Counted from 1, so the piece just won has index played - 1.
    int played;        // scenes played so far (the one just won included)
    int checkers;      // check marks (of three piece images)
    bool oneSprite;    // the relic has a sprite for the first piece only
    std::vector<bool> won;
    int rayAt;         // the piece the ray stands behind, -1: hidden
};

class VictoryPieces : public ResultScreens, public ::testing::WithParamInterface<PiecesCase> {};

TEST_P(VictoryPieces, ThePiecesOfTheScenesPlayedShowAndTheListsAreNeverReadPastTheirEnd) {
    const PiecesCase& c = GetParam();
    ScreensSpec screens{.checkers = c.checkers};
    // The record lists one sprite for three images, so a lookup by piece index would run past its
    // end at index 1.
    if (c.oneSprite) screens.relics = R"([{"_relicName": "Jungle Trap", "ProgresBarImage": "JUNGLE_TRAP", "Relics": "TestRelic", "RelicsElements": ["P1"]}])";
    EnterOneRoom(c.scenes, screens);
    SceneLoader::Instance->SetCurrentScene(c.played);
    VictoryScreen& v = Victory();
    EXPECT_THAT(Pieces(), ::testing::Each(false));   // faded until the animation calls
    v.OnAnimEventSetRelicIcon();
    // One step of 0.3 s for each image and a little over: 0.3 × 3 + 0.1 = 1.0 s.
    Seconds(0.3 * screens.pieces + 0.1);
    EXPECT_EQ(Pieces(), c.won);
    SceneObject* ray = v.RayImage();
    EXPECT_EQ(ray->ActiveSelf(), c.rayAt >= 0);
    if (c.rayAt >= 0) {
        EXPECT_EQ(ray->Position(), runtime->FindByPath("EndScreens/Victory/Piece" + std::to_string(c.rayAt))->Position());
        // A piece beyond the last check mark has no Check child to find. With one mark and the ray
        // at piece 2, this block is skipped.
        if (c.rayAt < c.checkers) {
            auto* check = runtime->FindByPath("EndScreens/Victory/Piece" + std::to_string(c.rayAt) + "/Check")->GetComponent<Animator>();
            EXPECT_TRUE(check->GetBool("StartLoop"));
            EXPECT_EQ(check->CurrentStateName(), "Popped");
        }
    }
}

// The ray goes behind piece played - 1 when that piece has both an image and a sprite. Scene 3
// gives index 2; with a single sprite, index 2 has none, and after scene 4 index 3 has no image,
// so in both cases the ray stays hidden.
INSTANTIATE_TEST_SUITE_P(
    Rooms, VictoryPieces,
    ::testing::Values(PiecesCase{"FirstScene", 3, 1, 3, false, {true, false, false}, 0},
                      PiecesCase{"SecondScene", 3, 2, 3, false, {true, true, false}, 1},
                      PiecesCase{"LastScene", 3, 3, 3, false, {true, true, true}, 2},
                      PiecesCase{"FewerSpritesThanImages", 3, 3, 3, true, {true, false, false}, -1},
                      PiecesCase{"FewerCheckMarksThanImages", 3, 3, 1, false, {true, true, true}, 2},
                      PiecesCase{"MoreScenesThanImages", 4, 4, 3, false, {true, true, true}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultScreens, ARoomWhoseRelicKindHasNoRecordWarnsLeavesThePiecesFadedAndShowsNoModel) {
    EnterOneRoom(3, {}, "GLOBE_RELIC");
    // Two scenes played would win two pieces if the relic had a record, so the faded pieces below
    // come from the missing record alone.
    SceneLoader::Instance->SetCurrentScene(2);
    VictoryScreen& v = Victory();
    v.OnAnimEventSetRelicIcon();
    Seconds(1.0);
    EXPECT_THAT(Pieces(), ElementsAre(false, false, false));
    EXPECT_FALSE(v.RayImage()->ActiveSelf());
    EXPECT_TRUE(WarnedOf("no relic for the room's kind GLOBE_RELIC"));
    EXPECT_EQ(RelicsIcon::Instance->Model(), nullptr);
    EXPECT_EQ(TextOf("EndScreens/Level/RelicName"), "");
}

TEST_F(ResultScreens, PieceImagesGetTheirSpriteFadedAndLargeSpritesAreScaledToTheTargetSize) {
    EnterOneRoom();
    Victory();
    Image* large = runtime->FindByPath("EndScreens/Victory/Piece1")->GetComponent<Image>();
    EXPECT_EQ(large->Sprite().name, "P2");
    EXPECT_FLOAT_EQ(large->GetColor().a, 0.3f);
    // The longer side is brought to 100: 230 × 100/230 = 100, and the height 115 becomes 50. The
    // 60 × 60 sprite of piece 0 is already below the target and keeps scale 1.
    EXPECT_NEAR(large->Object().LocalScale().x, 100.f / 230.f, 1e-5f);
    EXPECT_EQ(runtime->FindByPath("EndScreens/Victory/Piece0")->LocalScale(), Vec3(1.f));
}

TEST_F(ResultScreens, TheRelicModelStandsAtItsSpotShrunkAndGrowsBackWhenTheAnimationCalls) {
    EnterOneRoom();
    Victory();
    SceneObject* model = RelicsIcon::Instance->Model();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(TextOf("EndScreens/Level/RelicName"), "Jungle Trap");
    EXPECT_EQ(model->Parent(), runtime->FindByPath("EndScreens/Level/RelicSpot"));
    EXPECT_EQ(model->LocalScale(), Vec3(2.f));
    // The shrinking is done on the children while the root keeps the template's scale of 2. The
    // model's animator stays off until the growth has finished.
    EXPECT_EQ(model->Child(0)->LocalScale(), Vec3(RelicsIcon::ShrunkScale));
    EXPECT_FALSE(model->GetComponent<Animator>()->Enabled());
    Level().OnAnimEventStartRelicImageScale();
    Seconds(RelicsIcon::GrowSeconds + 0.1);
    EXPECT_TRUE(model->GetComponent<Animator>()->Enabled());
    // Growth ends at each part's own scale from the template, 3 here and 1 for the next, not at
    // one common value.
    EXPECT_EQ(model->Child(0)->LocalScale(), Vec3(3.f));
    EXPECT_EQ(model->Child(1)->LocalScale(), Vec3(1.f));
}

// ---- the way on

TEST_F(ResultScreens, ContinueLoadsTheNextSceneAtFullLivesAndASecondPressDoesNothing) {
    EnterOneRoom();
    SetLives(1);
    Victory();
    Click("EndScreens/Victory/Continue");
    // The second press comes before the first has loaded anything. If it counted, the analytics
    // entry would appear twice or the scene number would go past 2.
    Click("EndScreens/Victory/Continue");
    Seconds(0.8);   // the press, then the fade
    EXPECT_EQ(SceneName(), "R2");
    EXPECT_EQ(SceneLoader::Instance->CurrentScene(), 2);
    EXPECT_EQ(PlayerController::Instance->GetCharacterParameters()->CurrentHp(), 3);
    EXPECT_THAT(Journal::With("analytics battle_c"), ElementsAre("analytics battle_continue_victory_screen"));
}

TEST_F(ResultScreens, ContinueAfterTheLastSceneOpensTheLevelCompletedScreenAndCountsTheRoom) {
    // With a single scene, the scene just won is also the last, so Continue takes the way to the
    // level-completed screen.
    EnterOneRoom(1);
    PlayerData::SetProgressRoom(0);
    Victory();
    Click("EndScreens/Victory/Continue");
    Seconds(0.45);   // the press, the screen's 0.1 s, the victory screen away 0.2 s later
    EXPECT_TRUE(Level().IsShown());
    EXPECT_FALSE(VictoryScreen::Instance->IsShown());
    EXPECT_TRUE(Level().ScreenAnimator()->GetBool("LevelCompletedScreenStart"));
    // The room is counted when the level-completed screen is shown, which takes the progress from
    // 0 to 1.
    EXPECT_EQ(PlayerData::ProgressRoom(), 1);
    EXPECT_THAT(Journal::With("analytics battle_c"), ElementsAre("analytics battle_continue_victory_screen", "analytics battle_chapter_win"));
}

TEST_F(ResultScreens, RetryOnTheVictoryScreenPlaysTheSceneWonAgainAtFullLives) {
    EnterOneRoom();
    SetLives(1);
    Victory().OnRetryButtonClick();
    Seconds(0.8);   // the press, then the fade
    EXPECT_EQ(SceneName(), "R1");
    // The scene number is not advanced, unlike after Continue, which would give 2.
    EXPECT_EQ(SceneLoader::Instance->CurrentScene(), 1);
    EXPECT_EQ(PlayerController::Instance->GetCharacterParameters()->CurrentHp(), 3);
}

// The parameter picks the screen that is tapped: true for victory, false for defeat.
class TapToContinue : public ResultScreens, public ::testing::WithParamInterface<bool> {};

TEST_P(TapToContinue, GoesBackToTheMenu) {
    // The target scene has to exist before the tap, since the tests register scenes themselves.
    content->AddScene("MenuScene", R"({"objects": []})");
    EnterOneRoom();
    if (GetParam()) Victory().OnTapToContinueButtonClick();
    else {
        InGameEvents::OnPlayerDie();
        Seconds(0.25);
        DefeathScreen::Instance->OnTapToContinueButtonClick();
    }
    Seconds(0.6);
    EXPECT_EQ(SceneName(), "MenuScene");
}

INSTANTIATE_TEST_SUITE_P(Screens, TapToContinue, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Victory" : "Defeat"); });

// The interstitial before the level-completed screen on the 1st, 3rd, … room won since the
// app started, never in room 0.
struct BeforeVictoryCase {
    const char* name;
    int firstRoom;
    bool adsOff;
    // One entry for each win in turn, true when the ad was really shown and not just asked for.
    std::vector<bool> shown;   // for three rooms won one after another
};

class BeforeVictory : public ResultScreens, public ::testing::WithParamInterface<BeforeVictoryCase> {};

TEST_P(BeforeVictory, EveryOtherRoomWonOffersTheInterstitialButNeverRoomZero) {
    ads->ready = {"before_victory"};
    GameConfiguration::SetAdsOff(GetParam().adsOff);
    std::vector<RoomEntry> rooms;
    // Each room has a single scene, so each victory ends its room. Three wins starting at room 1
    // reach room 3, still short of the last room of the five.
    for (int i = 0; i < 5; ++i) rooms.push_back({{"R" + std::to_string(i + 1)}});
    EnterRoom(rooms, GetParam().firstRoom);
    std::vector<bool> shown;
    for (int win = 0; win < 3; ++win) {
        // The first win uses the room that EnterRoom has already entered; later wins enter the
        // next one. The counter is not reset between them.
        if (win > 0) EnterUi(GetParam().firstRoom + win);
        Journal::Clear();
        Victory();
        Click("EndScreens/Victory/Continue");
        Seconds(0.25);
        shown.push_back(!Journal::With("ad shown before_victory").empty());
    }
    EXPECT_EQ(shown, GetParam().shown);
    // The counter goes up with each room won, even when the ad is held back by room 0 or by the
    // setting.
    EXPECT_EQ(VictoryScreen::_adOn, 3);
    // This setting is global too and is put back so that later tests find ads on.
    GameConfiguration::SetAdsOff(false);
}

// Starting at room 0, win 1 is an odd turn but falls in room 0, win 2 is an even turn, and win 3
// is odd in room 2, so only the last one shows the ad.
INSTANTIATE_TEST_SUITE_P(Runs, BeforeVictory,
                         ::testing::Values(BeforeVictoryCase{"FromRoomOne", 1, false, {true, false, true}},
                                           BeforeVictoryCase{"FromRoomZero", 0, false, {false, false, true}},
                                           BeforeVictoryCase{"AdsOff", 1, true, {false, false, false}}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- defeat

TEST_F(ResultScreens, TheSkipCoverShowsExactlyWhenNoSkipAdIsReady) {
    EnterOneRoom();
    InGameEvents::OnPlayerDie();
    Seconds(0.25);
    EXPECT_TRUE(DefeathScreen::Instance->IsShown());
    EXPECT_TRUE(DefeathScreen::Instance->SkipCoverShown());
    // The cover does not swallow the request: the press still asks for the ad, and with none ready
    // nothing is shown.
    DefeathScreen::Instance->OnSkipButtonClick();
    EXPECT_THAT(Journal::With("ad "), ElementsAre("ad requested skip_room"));
    ads->ready = {"skip_room"};
    // The cover is set when the screen is shown, so a newly ready ad is noticed by showing the
    // screen again.
    DefeathScreen::Instance->ShowDefetahScreen();
    EXPECT_FALSE(DefeathScreen::Instance->SkipCoverShown());
}

TEST_F(ResultScreens, SkippingAnEarlierSceneLoadsTheNextOne) {
    EnterOneRoom();
    InGameEvents::OnPlayerDie();
    Seconds(0.25);
    // Calling the reward asset directly stands for an ad watched to its end, without going through
    // the ad service.
    runtime->GetContent().FindAsset<SkipRoomAd>("SkipRoomAd")->GiveReward();
    Seconds(0.6);
    EXPECT_EQ(SceneName(), "R2");
}

TEST_F(ResultScreens, SkippingTheLastSceneGoesStraightToTheLevelCompletedScreenWithoutThePuzzle) {
    EnterOneRoom(2);
    SceneLoader::Instance->SetCurrentScene(2);
    InGameEvents::OnPlayerDie();
    Seconds(0.25);
    DefeathScreen& defeat = *DefeathScreen::Instance;
    runtime->GetContent().FindAsset<SkipRoomAd>("SkipRoomAd")->GiveReward();
    // At 0.15 s the two screens overlap: the level-completed screen is up and the defeat screen
    // has not yet gone. After another 0.1 s it has.
    Seconds(0.15);
    EXPECT_TRUE(Level().IsShown());
    EXPECT_TRUE(defeat.IsShown());
    Seconds(0.1);
    EXPECT_FALSE(defeat.IsShown());
    EXPECT_EQ(InGameCanvas::Instance->OpenPuzzle(), nullptr);
    // A longer wait, so that a puzzle opened by a delayed step would be caught as well.
    Seconds(1.0);
    EXPECT_EQ(InGameCanvas::Instance->OpenPuzzle(), nullptr);
    EXPECT_EQ(SceneName(), "R1");   // no scene was loaded on the way
}

struct TryAgainCase {
    const char* name;
    int room;
    // All journal entries that begin with "ad ", so an empty list means the ad was not even
    // requested.
    std::vector<std::string> ads;
};

class TryAgain : public ResultScreens, public ::testing::WithParamInterface<TryAgainCase> {};

TEST_P(TryAgain, ReplaysTheSceneAtFullLivesAndOffersTheInterstitialOutsideRoomZero) {
    // Two scenes in each room make the replay visible: going on by mistake would load R2 or R4
    // instead of R1 or R3.
    std::vector<RoomEntry> rooms{{{"R1", "R2"}}, {{"R3", "R4"}}};
    ads->ready = {"try_again"};
    EnterRoom(rooms, GetParam().room);
    InGameEvents::OnPlayerDie();
    Seconds(0.25);
    DefeathScreen::Instance->OnTryAgainButtonClick();
    // Checked before any time passes, because the ad is offered within the press itself and the
    // scene loads afterwards.
    EXPECT_EQ(Journal::With("ad "), GetParam().ads);
    Seconds(0.6);
    EXPECT_EQ(SceneName(), GetParam().room == 0 ? "R1" : "R3");
    EXPECT_EQ(PlayerController::Instance->GetCharacterParameters()->CurrentHp(), 3);
    EXPECT_TRUE(Hud().IsShown());
}

INSTANTIATE_TEST_SUITE_P(Rooms, TryAgain,
                         ::testing::Values(TryAgainCase{"RoomZero", 0, {}}, TryAgainCase{"RoomOne", 1, {"ad shown try_again"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the level-completed screen

TEST_F(ResultScreens, TheLevelShownIsTheRoomsCompletedIncludingThisOne) {
    PlayerData::SetProgressRoom(4);
    EnterOneRoom();
    Victory();
    // Four rooms were completed before, so this one makes 5, and the label has it before the
    // progress itself is raised.
    EXPECT_EQ(TextOf("EndScreens/Level/Level"), "5");
    Level().Show();
    Seconds(0.2);
    // Show raises the stored progress to 5 but must not add one more to the label, which would
    // then read 6.
    EXPECT_EQ(TextOf("EndScreens/Level/Level"), "5");
    EXPECT_EQ(PlayerData::ProgressRoom(), 5);
}

TEST_F(ResultScreens, ScreensShownInTheFrameTheyAreSpawnedShowTheRoomJustPlayed) {
    std::vector<RoomEntry> rooms{{{"R1"}}, {{"R2"}}, {{"R3"}}};
    roomRelics = {"JUNGLE_TRAP", "GLOBE_RELIC"};
    EnterRoom(rooms, 0);
    PlayerData::SetProgressRoom(0);
    // No frame runs between this spawn and Show, so the screen has to fill itself from the room
    // just played without waiting for its first update.
    InGameCanvas::Instance->InstantiateEndScreen();
    Level().Show();   // before the screen's first frame
    Seconds(0.2);
    EXPECT_EQ(TextOf("EndScreens/Level/Level"), "1");
    EXPECT_EQ(TextOf("EndScreens/Level/RelicName"), "Jungle Trap");
    // Show has already moved the current room to 1, yet the texts above still belong to room 0:
    // level 1 and its relic. Reading the room after the move would give the wrong ones.
    EXPECT_EQ(PlayerData::CurrentRoom(), 1);
}

TEST_F(ResultScreens, TheLastRegularRoomKeepsTheCurrentRoomResetsTheRelicsAndCountsOnceHoweverOftenShown) {
    std::vector<RoomEntry> rooms{{{"R1"}}, {{"R2"}}};
    EnterRoom(rooms, 1);
    PlayerData::SetProgressRoom(1);
    PlayerData::SetNumberOfUnlockedRelics(5);
    Victory();
    Level().Show();
    // The second show must leave the progress at 2; counting again would make it 3.
    Level().Show();
    Seconds(0.2);
    // Room 1 is the last in the list, so there is no room 2 to move on to and the index stays.
    EXPECT_EQ(PlayerData::CurrentRoom(), 1);
    EXPECT_EQ(PlayerData::NumberOfUnlockedRelics(), 0);
    EXPECT_EQ(PlayerData::ProgressRoom(), 2);
}

struct PayoutCase {
    const char* name;
    bool doubled;
    // The coins added to the balance, also the number the label ends with: 40 as collected, or 80
    // when doubled.
    int paid;
};

class Payout : public ResultScreens, public ::testing::WithParamInterface<PayoutCase> {};

TEST_P(Payout, TheCoinsShownAndPaidAreTheRoomsCountOrTwiceItAndArePaidOnce) {
    EnterOneRoom();
    PlayerData::SetCoins(100);
    Victory();
    // The room's coins are handed over before Show, and the label has them by the time the screen
    // is up.
    Level().CoinsToEndScreen(40);
    Level().Show();
    Seconds(0.15);
    EXPECT_EQ(TextOf("EndScreens/Level/Coins"), "X40");
    // The two ways in differ, a finished ad or a button press, but both start the same payout
    // animation through the DoubleReward bool.
    if (GetParam().doubled) runtime->GetContent().FindAsset<DoubleRewardInVictoryScreen>("DoubleRewardInVictoryScreen")->GiveReward();
    else Click("EndScreens/Level/NoThanks");
    EXPECT_TRUE(Level().ScreenAnimator()->GetBool("DoubleReward"));
    // While the payout plays neither button takes a press.
    EXPECT_FALSE(runtime->FindByPath("EndScreens/Level/NoThanks")->GetComponent<Button>()->Click());
    EXPECT_FALSE(runtime->FindByPath("EndScreens/Level/Double")->GetComponent<Button>()->Click());
    // The coins are paid when the animation makes this call, not at the press.
    Level().OnAnimEventDoubleReward();
    Level().OnAnimEventDoubleReward();   // the animation calling again pays nothing more
    EXPECT_EQ(TextOf("EndScreens/Level/Coins"), "X" + std::to_string(GetParam().paid));
    // From a balance of 100 the doubled case ends at 180; paying on both calls would have given
    // 260.
    EXPECT_EQ(PlayerData::Coins(), 100 + GetParam().paid);
    EXPECT_TRUE(WarnedOf("were paid already"));
}

INSTANTIATE_TEST_SUITE_P(Rewards, Payout, ::testing::Values(PayoutCase{"Doubled", true, 80}, PayoutCase{"NoThanks", false, 40}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultScreens, ADoubleRewardAfterThePayoutIsRefused) {
    EnterOneRoom();
    PlayerData::SetCoins(0);
    Victory();
    Level().CoinsToEndScreen(10);
    Level().Show();
    Seconds(0.15);
    Click("EndScreens/Level/NoThanks");
    Level().OnAnimEventDoubleReward();
    // The reward arrives after the 10 coins were paid, so it must neither mark the reward as
    // doubled nor let the next animation call pay again.
    runtime->GetContent().FindAsset<DoubleRewardInVictoryScreen>("DoubleRewardInVictoryScreen")->GiveReward();
    Level().OnAnimEventDoubleReward();
    EXPECT_EQ(PlayerData::Coins(), 10);
    EXPECT_FALSE(Level().DoubleRewardClicked());
}

TEST_F(ResultScreens, TheDoubleRewardButtonShowsTheAdOrSaysItIsNotAvailable) {
    EnterOneRoom();
    Victory();
    Level().Show();
    Seconds(0.15);
    EXPECT_TRUE(Level().DoubleGoldCoverShown());
    Click("EndScreens/Level/Double");
    EXPECT_THAT(Journal::With("ad "), ElementsAre("ad requested double_gold"));
    // The button stays because no ad was shown, so the player can try again.
    EXPECT_TRUE(runtime->FindByPath("EndScreens/Level/Double")->ActiveSelf());
    ads->ready = {"double_gold"};
    // Showing the screen again refreshes the cover, now that an ad is ready.
    Level().Show();
    EXPECT_FALSE(Level().DoubleGoldCoverShown());
    Click("EndScreens/Level/Double");
    // The journal was not cleared in between, so the earlier request is still the first entry.
    EXPECT_THAT(Journal::With("ad "), ElementsAre("ad requested double_gold", "ad shown double_gold"));
    EXPECT_FALSE(runtime->FindByPath("EndScreens/Level/Double")->ActiveSelf());
}

TEST_F(ResultScreens, AGiverWithoutItsScreenWarnsAndGrantsNothing) {
    EnterOneRoom();
    // The victory event was never raised here, so no end screens have been spawned and the reward
    // has no screen to go to.
    runtime->GetContent().FindAsset<SkipRoomAd>("SkipRoomAd")->GiveReward();
    runtime->GetContent().FindAsset<DoubleRewardInVictoryScreen>("DoubleRewardInVictoryScreen")->GiveReward();
    EXPECT_TRUE(WarnedOf("SkipRoomAd: no defeat screen to take the reward"));
    EXPECT_TRUE(WarnedOf("DoubleRewardInVictoryScreen: no level-completed screen to take the reward"));
}

// What follows the level-completed screen, by the rooms completed and whether the
// buildings that must be built are finished.
struct NextCase {
    // Rooms completed, the one just finished included.
    int progress;
    int finished;
    AfterRoom next;
};

// ChooseNext is called as a plain function of two numbers, so these cases need no room, interface
// or fixture of their own.
class AfterTheRoom : public ::testing::TestWithParam<NextCase> {};

TEST_P(AfterTheRoom, GiftAtTwoVillageUnlockAtThreeVillageAtMultiplesOfThreeWhileUnfinished) {
    EXPECT_EQ(LevelCompletedScreen::ChooseNext(GetParam().progress, GetParam().finished), GetParam().next)
        << GetParam().progress << " rooms, finished " << GetParam().finished;
}

// Two and three rooms lead to the gift and the village unlock whether or not the buildings are
// finished. From then on a multiple of three opens the village only while they are unfinished: 6
// with 0 gives Village, 6 with 1 gives Menu.
INSTANTIATE_TEST_SUITE_P(Progress, AfterTheRoom,
                         ::testing::Values(NextCase{1, 0, AfterRoom::Menu}, NextCase{2, 0, AfterRoom::Gift}, NextCase{2, 1, AfterRoom::Gift},
                                           NextCase{3, 0, AfterRoom::VillageUnlock}, NextCase{3, 1, AfterRoom::VillageUnlock},
                                           NextCase{4, 0, AfterRoom::Menu}, NextCase{5, 0, AfterRoom::Menu}, NextCase{6, 0, AfterRoom::Village},
                                           NextCase{6, 1, AfterRoom::Menu}, NextCase{7, 0, AfterRoom::Menu}, NextCase{9, 0, AfterRoom::Village},
                                           NextCase{9, 1, AfterRoom::Menu}, NextCase{12, 0, AfterRoom::Village}));

// A result-screen set whose level-completed screen has no gift canvas still ends the room.
TEST_F(ResultScreens, WithoutAGiftScreenTheGiftBranchIsToldAndEndsAtTheMenu) {
    content->AddScene("MenuScene", R"({"objects": []})");
    EnterOneRoom();
    // Show raises this to 2, the count that selects the gift branch.
    PlayerData::SetProgressRoom(1);
    Victory();
    Level().Show();
    Seconds(0.15);
    Click("EndScreens/Level/NoThanks");
    Level().OnAnimEventDoubleReward();
    EXPECT_TRUE(WarnedOf("next: gift"));
    // The payout is followed by a pause before the next screen is opened, so the warning is looked
    // for only after it.
    Seconds(0.6);
    EXPECT_TRUE(WarnedOf("there is no gift screen to open (gift); back to the menu"));
    Seconds(0.6);   // then the fade
    EXPECT_EQ(SceneName(), "MenuScene");
}

} // namespace
} // namespace vz::test
