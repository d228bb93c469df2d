// The shipped game run headless in room 0 from its first scene to the menu, raising at
// each scene's exit what the relic chest raises: the victory screen with its stars, the
// next scene at full lives, and after the last scene the level-completed screen paying the
// room's coins, doubled after a watched rewarded ad, and the way to the menu.
#include "app/runner/GameSession.h"
#include "app/runner/RunOptions.h"
#include "app/runner/Script.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/InGameEvents.h"
#include "game/core/PlayerData.h"
#include "engine/content/Content.h"
#include "game/GameTypes.h"
#include "game/core/ScenesInGames.h"
#include "game/ingame_ui/DefeathScreen.h"
#include "game/ingame_ui/InGameCanvas.h"
#include "game/ingame_ui/LevelCompletedScreen.h"
#include "game/ingame_ui/RelicsIcon.h"
#include "game/ingame_ui/VictoryScreen.h"
#include "game/ingame_ui/CoinFlight.h"
#include "game/ingame_ui/CountingText.h"
#include "game/ingame_ui/UiEffectScript.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/player/CharacterParameters.h"
#include "game/player/CoinManager.h"
#include "game/player/PlayerController.h"
#include "game/player/camera/Effect3D.h"
#include "game/shared/ParticleManager.h"
#include "platform/Platform.h"
#include "platform/Simulation.h"

#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

namespace vz::test {
namespace {

namespace fs = std::filesystem;

// Drives a real game session in small time steps and acts on it between steps: tests click
// buttons, raise events or set lives, then read the live scene objects. Each test starts its own
// session in SetUp, with its data and transcript in a temporary folder, and Play carries one
// running clock through the whole test. The transcript is read only after the session has been
// reset. A second fixture starts no session and checks the shipped templates that those screens
// are built from.
class ShippedRoomEnd : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side apart. Tests within one process
        // share this path, so it is emptied first; otherwise saved coins and preferences of an
        // earlier test would carry over.
        _dir = fs::temp_directory_path() / ("vezer-room-end-" + std::to_string(::getpid()));
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        RegisterBuiltinScriptCommands();
        std::string error;
        // Both commands are due at second 0. The parsed script stays in the fixture because every
        // later step passes the same one on to the running session.
        _script = Script::Parse("0 pref BenchmarkQualitySet int 2\n0 fill on\n", "room-end", error);
        ASSERT_TRUE(_script) << error;
        RunOptions options;
        options.headless = true;
        options.contentDir = VZ_TEST_CONTENT_DIR;
        options.dataDir = (_dir / "data").string();
        options.transcript = (_dir / "t.jsonl").string();
        options.quiet = true;
        _session = GameSession::Start(options, error);
        // A fatal failure in SetUp makes the test body be skipped, so the bodies use the session
        // without checking it. TearDown still runs then, and resetting an empty pointer does
        // nothing.
        ASSERT_NE(_session, nullptr) << error;
    }
    void TearDown() override {
        // The session ends before its folder is deleted, since its data and transcript lie in
        // there. Some tests have already reset it by now, which makes this a no-op.
        _session.reset();
        fs::remove_all(_dir);
    }
    // Valid only while the session lives: after a test resets it to read the transcript, neither
    // this nor the helpers built on it may be called.
    Runtime& R() { return _session->GetRuntime(); }
    std::string Scene() { return R().ActiveScene().name; }
    // Plays on for `seconds`, tapping the tutorial texts away whenever they hold the game.
    void Play(double seconds) {
        // The end is measured on the clock kept across calls, so successive calls continue one
        // another. Play(0.1) makes exactly one step; longer spans may run one step over, as the
        // tenths add up with rounding.
        const double end = _t + seconds;
        while (_t < end) {
            _t += 0.1;
            // The clock handed over is the total time since the start, not the length of the step.
            // The tutorial is looked at only between these steps, so a text can stay up for about
            // a tenth of a second before it is tapped.
            RunFrames(*_session, &*_script, _t, false);
            SceneObject* tutorial = R().FindByPath("InGameCanvas/TutorialScreen");
            // Stopped time alone does not mean a tutorial text is up: the settings pop-up stops it
            // too. Asking for the visible screen as well keeps Play from tapping the tutorial
            // while the pause test holds the room.
            if (tutorial && Time::Scale() == 0.f && CanvasGroup::Resolve(*tutorial).alpha > 0.5f)
                if (Button* b = tutorial->GetComponent<Button>()) b->Click();
        }
    }
    std::string TextOf(const std::string& path) { return R().FindByPath(path)->GetComponent<Text>()->GetText(); }
    // The fatal check leaves only this helper, not the test that called it, so after a missing
    // object the test goes on and its later expectations fail as well.
    void Click(const std::string& path) {
        SceneObject* o = R().FindByPath(path);
        ASSERT_NE(o, nullptr) << path;
        EXPECT_TRUE(o->GetComponent<Button>()->Click()) << path;
    }
    // The heroine at the exit: the scene's chest opens and its opening's end passes the room.
    // Two coins picked up on the way (the heroine does not walk in this test).
    void SceneWon() {
        // The coins are collected before the exit is raised so that they count for this scene.
        // Three scenes won this way give the room 3 x 2 = 6 coins.
        CoinManager::Instance->ColectedCoin();
        CoinManager::Instance->ColectedCoin();
        InGameEvents::OnReachNextlevel();
        Play(4);
    }
    // Matches plain text within each line, so callers include the JSON quotes to pin a whole
    // value. A transcript that cannot be opened gives an empty list.
    std::vector<std::string> TranscriptWith(const std::string& part) {
        std::ifstream in(_dir / "t.jsonl");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            if (line.find(part) != std::string::npos) lines.push_back(line);
        return lines;
    }

    // The effects playing over the interface while the game plays on for `seconds`: the
    // most copies of each seen at once, and what is left at the end.
    struct Tally {
        // Looking up a name that was never seen inserts and returns 0, which lets tests expect 0
        // for an effect that must not play.
        std::map<std::string, int> most;
        std::vector<std::string> left;
    };
    // Takes only the direct children of the tagged canvas, one entry per copy, so a name can occur
    // several times. Without such a canvas the list is empty.
    std::vector<std::string> Effects() {
        std::vector<std::string> names;
        if (SceneObject* canvas = R().FindWithTag("3DCanvas"))
            for (SceneObject* e : canvas->Children()) names.push_back(e->Name());
        return names;
    }
    // Samples once per 0.1 second step and keeps the highest count per name: two copies in one
    // sample and one in the next leave 2. Copies that follow one another without overlapping still
    // count as 1, which is why the celebration test also counts transcript lines.
    Tally Watch(double seconds) {
        Tally t;
        for (double waited = 0; waited < seconds; waited += 0.1) {
            Play(0.1);
            std::map<std::string, int> now;
            for (const std::string& name : Effects()) ++now[name];
            for (const auto& [name, n] : now) t.most[name] = std::max(t.most[name], n);
        }
        t.left = Effects();
        return t;
    }
    // Goes through the controller's instance on each call instead of keeping a reference, as the
    // tests move on to other scenes between calls.
    CharacterParameters& Lives() { return *PlayerController::Instance->GetCharacterParameters(); }

    fs::path _dir;
    std::optional<Script> _script;
    std::unique_ptr<GameSession> _session;
    // Total seconds played so far; only Play advances it.
    double _t = 0;
};

// Wins all three scenes without a hit, so every victory shows three stars, then takes the doubled
// payout. The waits leave room for screens and scene changes; shortening them can make a check
// look too early.
TEST_F(ShippedRoomEnd, RoomZeroFromItsFirstSceneToTheMenuWithDoubledCoins) {
    Play(12);
    ASSERT_EQ(Scene(), "Room0_Jungle_1");
    // The payout is checked against this balance, so the test does not depend on what a new player
    // starts with.
    const int coinsBefore = PlayerData::Coins();
    for (const char* next : {"Room0_Jungle_2", "Room0_Jungle_3"}) {
        SceneWon();
        ASSERT_NE(VictoryScreen::Instance.Get(), nullptr);
        EXPECT_TRUE(VictoryScreen::Instance->IsShown());
        EXPECT_EQ(VictoryScreen::Instance->StarsShown(), 3);   // no hit taken
        Click("EndScreens/VictoryScreen/ContinueButton");
        Play(1.5);
        EXPECT_EQ(Scene(), next);
    }
    // The last scene: its puzzle solved, the chest opens.
    Play(3);
    SceneWon();
    EXPECT_EQ(VictoryScreen::Instance->PieceCount(), 3);
    // Pieces are counted from 0, so 2 is the third piece, the one that belongs to the last scene.
    EXPECT_TRUE(VictoryScreen::Instance->PieceWon(2));
    Click("EndScreens/VictoryScreen/ContinueButton");
    Play(1);
    ASSERT_NE(LevelCompletedScreen::Instance.Get(), nullptr);
    EXPECT_TRUE(LevelCompletedScreen::Instance->IsShown());
    // The room already counts as passed while the level-completed screen is up, before any coins
    // are paid out.
    EXPECT_EQ(PlayerData::ProgressRoom(), 1);
    EXPECT_EQ(PlayerData::CurrentRoom(), 1);
    const int roomCoins = LevelCompletedScreen::Instance->ColectedCoins();
    EXPECT_EQ(roomCoins, 6 * CoinManager::CoinValue) << "the coins of all three scenes are the room's";
    Click("EndScreens/LevelCompletedScreen/DoubleRewardButton");
    Play(12);   // the rewarded ad, its reward, the payout
    // With a coin worth 10, as the X120 for twelve coins in the payout test shows, the room gives
    // 60 and the doubled payout adds 120.
    EXPECT_EQ(PlayerData::Coins(), coinsBefore + 2 * roomCoins);
    Play(2);
    EXPECT_EQ(Scene(), "MenuScene");
    _session.reset();   // the transcript is complete once the run has ended
    const auto paid = TranscriptWith("\"coins_paid\"");
    // Exactly one payment line may exist, so a room paid once plain and once doubled fails here.
    // The check is fatal because the next lines read the first entry.
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_NE(paid[0].find("\"doubled\":true"), std::string::npos) << paid[0];
    EXPECT_NE(paid[0].find("\"next\":\"menu\""), std::string::npos) << paid[0];
}

TEST_F(ShippedRoomEnd, EachResultScreenCelebratesOnceByTheLivesLeftAndItsEffectsGoAway) {
    Play(12);
    ASSERT_EQ(Scene(), "Room0_Jungle_1");
    // A victory with a life lost: one star short, its slot still there.
    Lives().SetCurrentHp(2);
    CoinManager::Instance->ColectedCoin();
    InGameEvents::OnReachNextlevel();
    // Raises the exit itself and watches instead of calling SceneWon, whose plain Play would let
    // the effects come and go uncounted.
    Tally won = Watch(6);
    ASSERT_TRUE(VictoryScreen::Instance->IsShown());
    EXPECT_EQ(won.most["CharacterWinOrDefeatEffect"], 1);
    EXPECT_EQ(won.most["VictoryFireworksEffect"], 1);
    EXPECT_EQ(won.most["DefeatFireworksEffect"], 0);
    EXPECT_EQ(won.most["FinalVictoryFireworksEffect"], 0);
    // The message is evaluated only when the expectation fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(won.left.empty()) << won.left.front();   // each removed itself when it had played
    EXPECT_EQ(VictoryScreen::Instance->StarsShown(), 2);
    for (int i = 0; i < 3; ++i) {
        const SceneObject* slot = R().FindByPath("EndScreens/VictoryScreen/Stars/StarSlot" + std::to_string(i));
        const SceneObject* star = R().FindByPath("EndScreens/VictoryScreen/Stars/Star" + std::to_string(i));
        ASSERT_NE(slot, nullptr);
        ASSERT_NE(star, nullptr);
        EXPECT_TRUE(slot->ActiveInHierarchy()) << "an empty slot for every star, kept or lost";
        // Slot and star must share one position, and the slot needs the lower sibling index to be
        // drawn first. A lost star then leaves its empty slot in view.
        EXPECT_EQ(slot->GetComponent<RectTransform>()->AnchoredPosition(), star->GetComponent<RectTransform>()->AnchoredPosition());
        EXPECT_LT(slot->SiblingIndex(), star->SiblingIndex()) << "the slot lies under its star";
    }
    // The ray of the piece just won lies behind the pieces.
    const SceneObject* ray = R().FindByPath("EndScreens/VictoryScreen/PieceRay");
    const SceneObject* pieces = R().FindByPath("EndScreens/VictoryScreen/Pieces");
    ASSERT_TRUE(ray && pieces);
    EXPECT_TRUE(ray->ActiveInHierarchy());
    EXPECT_LT(ray->SiblingIndex(), pieces->SiblingIndex());

    Click("EndScreens/VictoryScreen/ContinueButton");
    Play(1.5);
    ASSERT_EQ(Scene(), "Room0_Jungle_2");
    // A defeat with no life left (the heroine finds herself without lives and dies).
    Lives().SetCurrentHp(0);
    Tally lost = Watch(4);
    ASSERT_TRUE(DefeathScreen::Instance->IsShown());
    EXPECT_EQ(lost.most["CharacterWinOrDefeatEffect"], 1);
    EXPECT_EQ(lost.most["DefeatFireworksEffect"], 1);
    EXPECT_EQ(lost.most["VictoryFireworksEffect"], 0);
    EXPECT_TRUE(lost.left.empty()) << lost.left.front();
    _session.reset();   // the transcript is complete once the run has ended
    // The transcript tells each celebration, once.
    for (const char* effect : {"CharacterWinOrDefeatEffect", "VictoryFireworksEffect", "DefeatFireworksEffect"})
        EXPECT_EQ(TranscriptWith(std::string("\"effect\":\"") + effect + "\"").size(), std::string(effect) == "CharacterWinOrDefeatEffect" ? 2u : 1u)
            << effect;
}

// Skips the three scenes: it collects coins, books them for the level and opens the
// level-completed screen directly, then samples the payout step by step until the menu replaces
// it.
TEST_F(ShippedRoomEnd, ThePaidCoinsFlyIntoTheWalletsCounterWhichCountsUpToTheNewBalance) {
    Play(12);
    ASSERT_EQ(Scene(), "Room0_Jungle_1");
    PlayerData::SetCoins(500);
    for (int i = 0; i < 12; ++i) CoinManager::Instance->ColectedCoin();
    CoinManager::Instance->SetCoinsPerLevel();
    // The end screens must exist before the level-completed screen can be opened, so they are
    // created first and given one step.
    InGameCanvas::Instance->InstantiateEndScreen();
    Play(0.1);
    LevelCompletedScreen::OpenAfterRoom();
    Tally opened = Watch(1.5);
    EXPECT_EQ(opened.most["FinalVictoryFireworksEffect"], 1);
    const int room = LevelCompletedScreen::Instance->ColectedCoins();
    ASSERT_EQ(room, 12 * CoinManager::CoinValue);
    auto* coins = R().FindByPath("EndScreens/LevelCompletedScreen/Coins")->GetComponent<CountingText>();
    auto* wallet = R().FindByPath("EndScreens/LevelCompletedScreen/Wallet/Amount")->GetComponent<CountingText>();
    EXPECT_EQ(coins->Value(), room);   // counted up from 0 when the screen opened
    EXPECT_EQ(TextOf("EndScreens/LevelCompletedScreen/Coins"), "X120");
    // The wallet still shows the old balance, as nothing is paid until a button is chosen.
    EXPECT_EQ(wallet->Value(), 500);
    // Name and coins have a panel of their own.
    const auto screenRect = [&](const std::string& part) {
        return UiSystem::ScreenRectOf(*R().FindByPath("EndScreens/LevelCompletedScreen/" + part)).value_or(UiRect{});
    };
    const UiRect panel = screenRect("RewardPanel");
    for (const char* part : {"RelicName", "CoinIcon", "Coins"}) {
        const UiRect box = screenRect(part);
        // All four edges of the part must lie within the panel, with half a unit of slack for
        // rounding.
        EXPECT_TRUE(box.x >= panel.x - 0.5f && box.x + box.width <= panel.x + panel.width + 0.5f && box.y >= panel.y - 0.5f &&
                    box.y + box.height <= panel.y + panel.height + 0.5f)
            << part;
    }

    Click("EndScreens/LevelCompletedScreen/NoThanksButton");
    // The end screens vanish when the menu loads. These references then test as false and end the
    // loop below, where plain pointers would be left dangling.
    Ref<CoinFlight> flight(R().FindByPath("EndScreens/LevelCompletedScreen")->GetComponent<CoinFlight>());
    Ref<CountingText> counter(wallet);
    const int pictures = flight->PicturesFor(room);
    // The starting values -1 and 0 cannot pass the final checks, so a loop that never ran fails
    // the test instead of slipping through.
    int mostInFlight = 0, lastInFlight = -1, lastCounted = 0;
    std::vector<int> counted;
    // Looks before it plays, so the first sample is taken right after the click. At most 40 steps,
    // about 4 seconds, are sampled.
    for (int i = 0; i < 40 && flight && counter; ++i) {
        mostInFlight = std::max(mostInFlight, flight->InFlight());
        lastInFlight = flight->InFlight();
        lastCounted = counter->Value();
        counted.push_back(lastCounted);
        Play(0.1);
    }
    EXPECT_EQ(Scene(), "MenuScene");
    EXPECT_EQ(PlayerData::Coins(), 500 + room);   // paid at once
    EXPECT_EQ(mostInFlight, pictures);
    EXPECT_TRUE(std::is_sorted(counted.begin(), counted.end())) << "the counter only counts up";
    // With 500 in the wallet and 120 from the room, at least one sample must lie strictly between
    // 500 and 620.
    EXPECT_GT(std::count_if(counted.begin(), counted.end(), [&](int v) { return v > 500 && v < 500 + room; }), 0) << "it counts, not jumps";
    // The last look before the screens went with the scene: every coin landed, the count done.
    EXPECT_EQ(lastCounted, 500 + room);
    EXPECT_EQ(lastInFlight, 0);
}

TEST_F(ShippedRoomEnd, InterfaceEffectsKeepTheirLookOnEveryScreenSize) {
    Play(12);
    SceneObject* canvas = R().FindWithTag("3DCanvas");
    ASSERT_NE(canvas, nullptr);
    struct Case {
        Vec2 screen;
        float scale;
    };
    // The expected scale follows the width against 1080: 540 gives 0.5 and 2160 gives 2. The 1080
    // x 2340 case shows that extra height leaves it at 1.
    for (const Case c : {Case{{540.f, 960.f}, 0.5f}, Case{{1080.f, 2340.f}, 1.f}, Case{{2160.f, 3840.f}, 2.f}}) {
        R().GetInput().SetScreenSize(c.screen);
        // One step lets the canvas take up the new screen size before its scale is read and an
        // effect is spawned.
        Play(0.1);
        EXPECT_EQ(canvas->LocalScale(), Vec3(c.scale)) << c.screen.x;
        ParticleManager::Instance->InstantiateParticleEffect("StarsInVictoryRoomEffect", {100.f, 100.f, 0.f}, canvas, true);
        // The newest child is the effect just spawned; copies from earlier rounds may still be
        // playing in front of it in the list.
        const ParticleEffect* stars = canvas->Children().back()->GetComponent<ParticleEffect>();
        ASSERT_NE(stars, nullptr);
        // The effect grows with the canvas while its position stays in screen units: at scale 2
        // its size doubles, yet it still sits at x = 100.
        EXPECT_FLOAT_EQ(stars->WorldSize(), stars->Size() * c.scale) << c.screen.x;
        EXPECT_NEAR(canvas->Children().back()->Position().x, 100.f, 1e-3f) << "spawned where it was asked for";
    }
}

TEST_F(ShippedRoomEnd, ThePausePopUpPausesTheRoomHoldsTheSoundTogglesAndNoDeveloperControl) {
    Play(12);
    ASSERT_EQ(Scene(), "Room0_Jungle_1");
    SceneObject* popup = R().FindByPath("InGameCanvas/SettingsPopup");
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> bound;
    for (const Button* b : popup->GetComponentsInChildren<Button>(true))
        for (const MethodBinding& binding : b->ClickBindings()) {
            ASSERT_NE(binding.method, nullptr);
            bound.push_back(binding.method->Name());
            // A reverse search from position 0 can only match at the very start, so this rejects
            // names that begin with OnCheat and no others.
            EXPECT_NE(binding.method->Name().rfind("OnCheat", 0), 0u) << "a developer control for every player: " << binding.method->Name();
        }
    // Sorting makes the comparison independent of the buttons' order in the pop-up. The whole list
    // is compared, so an extra, missing or doubly bound method fails.
    std::sort(bound.begin(), bound.end());
    EXPECT_EQ(bound, (std::vector<std::string>{"OnCloseSettingsButtonClick", "OnMusicButtonClick", "OnSoundButtonClick"}));

    Click("InGameCanvas/HUD/TopBar/SettingsButton");
    Play(0.3);
    // The pop-up has to become fully visible although game time stands still, so its appearance
    // cannot depend on scaled time.
    EXPECT_EQ(CanvasGroup::Resolve(*popup).alpha, 1.f);
    EXPECT_EQ(Time::Scale(), 0.f) << "the room waits while the pop-up is up";
    Click("InGameCanvas/SettingsPopup/Panel/Sound/Toggle");
    Click("InGameCanvas/SettingsPopup/Panel/Music/Toggle");
    // The default of -1 tells a preference that was never written from one switched off, so the
    // toggle must really have stored 0.
    EXPECT_EQ(Platform::Prefs().GetInt("Sound", -1), 0);
    EXPECT_EQ(Platform::Prefs().GetInt("Music", -1), 0);
    EXPECT_FALSE(R().FindByPath("InGameCanvas/SettingsPopup/Panel/Sound/Toggle/On")->GetComponent<Image>()->Enabled());
    EXPECT_TRUE(R().FindByPath("InGameCanvas/SettingsPopup/Panel/Sound/Toggle/Off")->GetComponent<Image>()->Enabled());
    Click("InGameCanvas/SettingsPopup/Panel/ResumeButton");
    Play(0.3);
    EXPECT_EQ(CanvasGroup::Resolve(*popup).alpha, 0.f);
    EXPECT_EQ(Time::Scale(), 1.f);
}

// Every room of the shipped list has its relic on the result screens: a record of its kind
// with a name, a model and one piece per scene, as many pieces as the victory screen shows.
class ShippedRelics : public RuntimeFixture {
protected:
    // Types are registered and the content is loaded before Start, after which the tests read
    // templates through the runtime. No scene is played here.
    void SetUp() override {
        RuntimeFixture::SetUp();
        RegisterGameTypes();
        content = Content::FromFolder(VZ_TEST_CONTENT_DIR);
        Start();
    }
};

TEST_F(ShippedRelics, EveryRoomHasARelicWithANameAModelAndAPiecePerScene) {
    Content& c = runtime->GetContent();
    SceneObject* screens = c.TemplateRoot("EndScreens");
    ASSERT_NE(screens, nullptr);
    const RelicsIcon* icon = screens->GetComponent<RelicsIcon>();
    ASSERT_NE(icon, nullptr);
    const VictoryScreen* victory = screens->FindPath("VictoryScreen")->GetComponent<VictoryScreen>();
    ASSERT_NE(victory, nullptr);
    const auto& rooms = c.TemplateRoot("Sequencing")->GetComponent<ScenesInGames>()->ScenesSingleGame();
    ASSERT_FALSE(rooms.empty());
    for (const auto& room : rooms) {
        // Adds the room's image name to every failure in this round, since the checks below do not
        // say which room they belong to.
        SCOPED_TRACE(std::string(EnumName(room.ProgresBarImage)));
        const RelicsElement* relic = nullptr;
        for (const auto& r : icon->Sprites())
            if (r.ProgresBarImage == room.ProgresBarImage && !relic) relic = &r;
        ASSERT_NE(relic, nullptr);
        EXPECT_FALSE(relic->RelicName().empty());
        EXPECT_TRUE(static_cast<bool>(relic->Relics));
        // Scenes, relic pieces and the victory screen's places must agree in number. A room of
        // four scenes would fail here until its relic and the screen had four pieces too.
        EXPECT_EQ(relic->RelicsElements.size(), room.SceneNames.size());
        EXPECT_EQ(static_cast<int>(room.SceneNames.size()), victory->PieceCount());
        for (const auto& sprite : relic->RelicsElements) EXPECT_TRUE(static_cast<bool>(sprite)) << sprite.name;
    }
}

TEST_F(ShippedRelics, TheResultScreensPlaceEachCelebrationOnceWithAnEffectThatEndsItself) {
    Content& c = runtime->GetContent();
    SceneObject* screens = c.TemplateRoot("EndScreens");
    ASSERT_NE(screens, nullptr);
    const ParticleManager* particles = nullptr;
    // The particle service sits on one of the loading scene's root objects; the first root that
    // has it is used.
    for (SceneObject* root : c.ScenePrototype("LoadingScene")->Children())
        if (!particles) particles = root->GetComponent<ParticleManager>();
    ASSERT_NE(particles, nullptr);
    const auto listed = [&](const std::string& name) {
        // Entries whose template is not set are skipped before their name is read.
        return std::any_of(particles->Effects().begin(), particles->Effects().end(),
                           [&](const TemplateRef& t) { return t.root.Get() && t.root->Name() == name; });
    };
    std::map<std::string, std::string> placed;   // kind → effect
    for (const UiEffectScript* fx : screens->GetComponentsInChildren<UiEffectScript>(true)) {
        // Inserting a kind that is already present reports false, which is how a celebration
        // placed twice on the screens is caught.
        EXPECT_TRUE(placed.emplace(std::string(fx->Type().name), fx->EffectName()).second) << fx->Type().name << " twice: it would play twice";
        EXPECT_NE(fx->SpawnPosition(), nullptr) << fx->Type().name;
    }
    // Compares the whole map, so a missing kind, an additional one or a kind paired with the wrong
    // effect fails.
    EXPECT_EQ(placed, (std::map<std::string, std::string>{{"UiCharacterEffect", "CharacterWinOrDefeatEffect"},
                                                          {"UiVictoryFireworksEffect", "VictoryFireworksEffect"},
                                                          {"UiDefeatFireworksEffect", "DefeatFireworksEffect"},
                                                          {"UiFinalVictoryFireworksEffect", "FinalVictoryFireworksEffect"}}));
    for (const auto& [kind, name] : placed) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(listed(name)) << "not in the particle service's list";
        SceneObject* effect = c.TemplateRoot(name);
        ASSERT_NE(effect, nullptr);
        EXPECT_NE(effect->GetComponent<Effect3D>(), nullptr);
        const ParticleEffect* root = effect->GetComponent<ParticleEffect>();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->EndAction(), ParticleEndAction::Destroy);
        // The whole show plays out before the root removes it, over the interface.
        for (const ParticleEffect* part : effect->GetComponentsInChildren<ParticleEffect>(true)) {
            EXPECT_EQ(part->Object().Layer(), 5) << part->Object().Name();
            if (part != root) {
                // A part's last particle can appear at the end of its emission and then lives out
                // its lifetime. A delay of 0.5, a duration of 1 and a lifetime of 1.5 need a root
                // that lasts at least 3 seconds; the small margin absorbs rounding.
                EXPECT_LE(part->Delay() + part->Duration() + part->Lifetime(), root->Duration() + 1e-4f) << part->Object().Name();
            }
        }
    }
}

TEST_F(ShippedRelics, TheInGameCanvasSpawnsTheShippedResultScreens) {
    Content& c = runtime->GetContent();
    SceneObject* screens = c.TemplateRoot("EndScreens");
    ASSERT_NE(screens, nullptr);
    for (const char* path : {"VictoryScreen", "DefeatScreen", "LevelCompletedScreen"}) EXPECT_NE(screens->FindPath(path), nullptr) << path;
    // Compares the template itself, not its name, so the canvas must refer to the very screens
    // checked above.
    EXPECT_EQ(c.TemplateRoot("InGameCanvas")->GetComponent<InGameCanvas>()->EndScreensTemplate(), c.FindTemplate("EndScreens"));
}

} // namespace
} // namespace vz::test
