// The menu's button hub: playing the current room, the rooms-gated entries, settings,
// links, retry, back to the menu, deleting all progress and the items-button mark.
#include "engine/audio/Audio.h"
#include "game/ads/IAdService.h"
#include "game/core/InGameEvents.h"
#include "game/core/PlayerData.h"
#include "game/services/ISettingsService.h"
#include "game/services/SettingsService.h"
#include "menu/MenuFixture.h"
#include "platform/Resources.h"

namespace vz::test {
namespace {

// Records which placements the menu asked for and which it showed (as the service does,
// only a ready one is shown).
class AdsStandIn final : public IAdService {
public:
    void Init() override {}
    bool IsAdAvailable(std::string_view) override { return ready; }
    bool DisplayAdIfAvailable(std::string_view placement) override {
        asked.emplace_back(placement);
        if (ready) DisplayAd(placement);
        return ready;
    }
    void DisplayAd(std::string_view placement) override { shown.emplace_back(placement); }
    AdConfiguration* GetAdConfiguration(std::string_view) override { return nullptr; }
    void RequestAd(std::string_view) override {}
    const std::string& GetLastPlayedAd() const override { return last; }
    bool ready = true;
    std::vector<std::string> asked, shown;
    std::string last;
};

class Buttons : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        content->AddCatalog("audio", R"({"entries": {"GameMusic": {"category": "Music", "loop": true},
            "MenuMusic": {"category": "Music", "loop": true}, "Ambient": {"category": "Ambient", "loop": true}}})");
        // Rooms carry a hub too: the result screens retry through it.
        for (const char* s : {"Room0A", "Room0B", "Room1A", "Room2A", "Room3A"})
            content->AddScene(s, R"({"objects": [{"name": "Hub", "components": [{"type": "ButtonControl"}]}]})");
        // No "BuildingScene": the village is not in this build, as in the shipped game.
    }
    // The menu with the room list and loader (as the loading scene leaves them) and the hub.
    void StartMenuWithRooms(const std::string& extra = "") {
        StartMenu(R"({"name": "Sequencing", "components": [
                {"type": "ScenesInGames", "_scenesForSingleGame": [{"SceneNames": ["Room0A", "Room0B"]}, {"SceneNames": ["Room1A"]},
                  {"SceneNames": ["Room2A"]}, {"SceneNames": ["Room3A"]}], "_shuffledChapters": [{"Chapter": "JUNGLE"}]},
                {"type": "SceneLoader"}]},
            {"name": "Sound", "components": [{"type": "MusicAndSoundControl"}, {"type": "AudioControl"}]},
            {"name": "Notice", "id": "notice"},
            {"name": "Canvas", "components": [{"type": "ButtonControl", "_itemButtonNotice": "notice"}]})" +
                  extra);
        hub = ButtonControl::Instance.Get();
        ASSERT_NE(hub, nullptr);
    }
    std::string Active() const { return runtime->ActiveScene().name; }
    ButtonControl* hub = nullptr;
};

TEST_F(Buttons, PlayStartsTheCurrentRoomWithItsMusic) {
    PlayerData::SetCurrentRoom(1);
    StartMenuWithRooms();
    hub->OnPlayGameButtonClick();
    // The click alone is not enough for the check: the scene is looked at after a frame has run.
    runtime->Frame();
    EXPECT_EQ(Active(), "Room1A");
    EXPECT_EQ(SceneLoader::Instance->SceneNames(), std::vector<std::string>{"Room1A"});
    EXPECT_TRUE(Audio::IsPlaying("GameMusic"));
}

TEST_F(Buttons, PlayKeepsADamagedStoredRoomInsideTheList) {
    // With four rooms the highest index is 3, so a stored 40 ends up at 3 and Room3A plays.
    PlayerData::SetCurrentRoom(40);
    StartMenuWithRooms();
    hub->OnPlayGameButtonClick();
    runtime->Frame();
    EXPECT_EQ(Active(), "Room3A");
    EXPECT_TRUE(log.Contains("Stored room index 40 is outside the room list of 4 rooms; using 3"));
}

TEST_F(Buttons, RoomProgressOpensTheItemsAndTheVillageChapterByChapter) {
    struct Case {
        int progress;
        bool itemsLocked, villageLocked;
    };
    for (const Case c : {Case{1, true, true}, Case{2, false, true}, Case{3, false, false}}) {
        SCOPED_TRACE(c.progress);
        runtime.reset();
        ResetInstances();
        log.Clear();
        content = std::make_unique<Content>();
        SetUp();
        PlayerData::SetProgressRoom(c.progress);
        StartMenuWithRooms();
        hub->OnItemButtonClick();
        EXPECT_EQ(log.Contains("reach chapter 2"), c.itemsLocked);
        hub->OnBuildingButtonClick();
        EXPECT_EQ(log.Contains("reach chapter 3"), c.villageLocked);
        runtime->RunFor(0.15);
        EXPECT_FALSE(log.Contains("BuildingScene"));   // the village waits for the press animation
        runtime->RunFor(0.1);
        // Open, it asks for the village, which this build refuses: the menu stays.
        EXPECT_EQ(log.Contains("Scene \"BuildingScene\" is not part of the content and cannot be loaded"), !c.villageLocked);
        EXPECT_EQ(Active(), "MenuScene");
    }
}

TEST_F(Buttons, DeleteAllClearsTheStoreAndTheFilesOfTheRun) {
    struct Case {
        bool houseFile;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.houseFile);
        runtime.reset();
        ResetInstances();
        log.Clear();
        content = std::make_unique<Content>();
        SetUp();
        PlayerData::SetCoins(500);
        PlayerData::SetCurrentRoom(2);
        if (c.houseFile) {
            ASSERT_TRUE(Platform::Files().WriteText("house.txt", "0 1 2\n"));
        }
        ASSERT_TRUE(Platform::Files().WriteText("timers.txt", "[]\n"));
        ASSERT_TRUE(Platform::Files().WriteText("chapters.txt", "2\n0\n1\n"));
        StartMenuWithRooms();
        hub->OnDeleteAllPrefs();
        EXPECT_FALSE(Platform::Prefs().HasKey("CoinsCollected"));
        EXPECT_FALSE(Platform::Prefs().HasKey("SinglePlayerCurrentRoom"));
        // The village's record, the shuffled order and the timers go with the store: a
        // fresh start shows an empty village and plays the rooms in their order.
        for (const char* f : {"house.txt", "timers.txt", "chapters.txt"}) EXPECT_FALSE(Platform::Files().Exists(f)) << f;
        EXPECT_FALSE(log.Contains("Could not delete"));
    }
}

TEST_F(Buttons, AfterDeletingAllPlayStartsTheFirstRoomNotAShuffledOne) {
    // A player in the shuffled replay wipes everything: the room list must forget this
    // run's shuffled order, or the "fresh start" plays a shuffled room.
    PlayerData::SetShuffledRoomsOn(1);
    StartMenuWithRooms();
    ASSERT_TRUE(ScenesInGames::Instance->ShuffledScenesOn());
    EXPECT_EQ(ResetShufflesDuring([&] { hub->OnDeleteAllPrefs(); }), 1);
    EXPECT_FALSE(ScenesInGames::Instance->ShuffledScenesOn());
    hub->OnPlayGameButtonClick();
    runtime->Frame();
    EXPECT_EQ(Active(), "Room0A");
}

TEST_F(Buttons, RetryResetsTheLivesAndReloadsTheSceneBeingPlayed) {
    StartMenuWithRooms();
    SceneLoader::Instance->StartRoomByIndex(0);
    runtime->Frame();
    SceneLoader::Instance->LoadScene();   // on to the room's second scene
    runtime->Frame();
    ASSERT_EQ(Active(), "Room0B");
    // With the music stopped here, GameMusic playing at the end can only come from the retry.
    Audio::StopCategory("Music", 0.f);
    ASSERT_TRUE(ButtonControl::Instance);
    ButtonControl::Instance->OnRetryButtonClick();
    runtime->Frame();
    // Retry stays on the second scene; going back to the room's start would give Room0A.
    EXPECT_EQ(Active(), "Room0B");
    EXPECT_TRUE(Audio::IsPlaying("GameMusic"));
}

TEST_F(Buttons, BackToTheMenuLoadsItWithTheMenuMusic) {
    StartMenuWithRooms();
    SceneLoader::Instance->StartRoomByIndex(1);
    runtime->Frame();
    ASSERT_EQ(Active(), "Room1A");
    ButtonControl::Instance->OnBackToMenuButtonClick();
    runtime->Frame();
    EXPECT_EQ(Active(), "MenuScene");
    EXPECT_TRUE(Audio::IsPlaying("MenuMusic"));
    EXPECT_FALSE(Audio::IsPlaying("GameMusic"));
}

TEST_F(Buttons, TheItemsMarkFollowsTheNoticeFlag) {
    StartMenuWithRooms();
    // On, off and on again, so that the mark is seen both to disappear and to come back.
    for (bool on : {true, false, true}) {
        hub->ItemNoticeActive = on;
        hub->CheckNoticeForItemButton();
        EXPECT_EQ(runtime->FindByPath("Notice")->ActiveSelf(), on);
    }
}

TEST_F(Buttons, TheTermsAndPrivacyLinksOpenTheirAddresses) {
    // The addresses are in place before the settings service is created, and the service is
    // registered before the menu starts.
    auto res = std::make_unique<MemoryResources>();
    res->Set("brimlo_settings", R"({"termsOfServiceAddress": "https://example.com/t", "privacyPolicyAddress": "https://example.com/p"})");
    Platform::SetResources(std::move(res));
    auto settings = std::make_shared<SettingsService>();
    ServiceLocator::Instance()->Register<ISettingsService>(settings);
    StartMenuWithRooms();
    hub->OnTermsOfServiceButtonClick();
    hub->OnPrivacyPolicyButtonClick();
    EXPECT_TRUE(log.Contains("OpenWebAddress: https://example.com/t"));
    EXPECT_TRUE(log.Contains("OpenWebAddress: https://example.com/p"));
}

TEST_F(Buttons, PlayAdShowsTheAfterPauseInterstitialWhenOneIsReady) {
    auto ads = std::make_shared<AdsStandIn>();
    ServiceLocator::Instance()->Register<IAdService>(ads);
    StartMenuWithRooms();
    hub->PlayAd();
    EXPECT_EQ(ads->shown, std::vector<std::string>{"after_pause"});
    ads->ready = false;
    hub->PlayAd();
    EXPECT_EQ(ads->asked, (std::vector<std::string>{"after_pause", "after_pause"}));
    EXPECT_EQ(ads->shown, std::vector<std::string>{"after_pause"});   // none ready: nothing shown
}

} // namespace
} // namespace vz::test
