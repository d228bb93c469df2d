// The gifts: the gift box after the second room (the first pet granted, chosen, switched on
// and seen; the box opened once), the village greeting after the third (the village's first
// visit, or the menu when the village does not build), and the random gift (its texts, what
// it pays, once).
#include "game/core/GameConfiguration.h"
#include "game/core/PlayerPrefsKeys.h"
#include "game/ingame_ui/FadePanel.h"
#include "game/menu/gifts/Gift.h"
#include "game/menu/gifts/GiftScreen.h"
#include "game/menu/gifts/UI_GiftScreen.h"
#include "menu/WheelFixture.h"

namespace vz::test {
namespace {

constexpr const char* kBox = "SkinAndPetCanvas/GiftBoxScreen";

class GiftBox : public WheelFixture {
protected:
    void SetUp() override {
        WheelFixture::SetUp();
        UI_GiftScreen::Instance = nullptr;
        FadePanel::Instance = nullptr;
        PlayerData::SetProgressRoom(2);
    }
    void TearDown() override {
        WheelFixture::TearDown();
        UI_GiftScreen::Instance = nullptr;
        FadePanel::Instance = nullptr;
        GameConfiguration::SetGoToVilage(false);
    }
    // The skins-and-pets canvas in a room-like scene of its own, as the level-completed
    // screen spawns it, and the fade panel of the loading scene.
    void OpenCanvas(const std::function<void(Content&)>& more = {}) {
        Boot([&](Content& c) {
            c.AddScene("GiftRoom", R"({"objects": [{"template": "FadePanel"}, {"template": "SkinAndPetCanvas"}]})");
            if (more) more(c);
        });
        LoadNow("GiftRoom");
        runtime->Frame();
    }
    UI_GiftScreen& Screen() { return *UI_GiftScreen::Instance; }
    void OpenBox() {
        Screen().ShowUIGiftScreen();
        Screen().SetAndActivateGift();
    }
};

TEST_F(GiftBox, TheBoxZoomsInTakesOneTapAndLeavesTheFirstPetGrantedChosenSwitchedOnAndSeen) {
    PlayerData::SetNumberOfPets(0);
    PlayerData::SetPetEnabled(0);
    OpenCanvas();
    OpenBox();
    ASSERT_NE(Screen().GiftBox(), nullptr);
    EXPECT_EQ(Screen().BoxHolder()->Parent(), &EffectCameraControl::Instance->Object()) << "drawn over the interface";
    EXPECT_FALSE(Interactable(std::string(kBox) + "/ClaimButton")) << "the box is on its way";
    runtime->RunFor(1.5);
    EXPECT_EQ(Screen().GiftBox()->Layer(), Gift::InterfaceLayer);
    EXPECT_TRUE(Interactable(std::string(kBox) + "/ClaimButton"));
    const Vec3 arrived = Screen().BoxHolder()->Position();
    EXPECT_NEAR(arrived.y, Find(std::string(kBox) + "/BoxEnd").Position().y, 0.5f);

    Tap(std::string(kBox) + "/ClaimButton");
    Tap(std::string(kBox) + "/ClaimButton");   // a second tap while it opens
    runtime->RunFor(1.5);
    EXPECT_EQ(PlayerData::NumberOfPets(), 1);
    EXPECT_EQ(PlayerData::SelectedPetType(), 0) << "the toucan, pet 0";
    EXPECT_EQ(PlayerData::PetEnabled(), 1);
    EXPECT_TRUE(PlayerData::PetNotificationSeen(0)) << "no mark on pet 0";
    EXPECT_TRUE(SkinAndPetScreen::Instance->IsShown());
    EXPECT_EQ(SkinAndPetScreen::Instance->BannerText(), "NEW PET");
    EXPECT_FALSE(Screen().IsShown());
    EXPECT_EQ(Screen().BoxHolder(), nullptr) << "the box went with its holder";

    // Its animation event again (or a stray call) grants nothing more.
    Screen().OnAnimEventClaimGift();
    runtime->Frame();
    EXPECT_EQ(PlayerData::NumberOfPets(), 1);
}

TEST_F(GiftBox, ASecondBoxOnTheSameScreenHasNoHolderAndSaysSo) {
    OpenCanvas();
    OpenBox();
    runtime->RunFor(1.5);
    Screen().OnClaimGiftButtonClick();
    runtime->RunFor(1.5);
    Screen().SetAndActivateGift();
    EXPECT_TRUE(log.Contains("there is no holder for the gift box"));
    EXPECT_EQ(PlayerData::NumberOfPets(), 1);
}

// The greeting's last step takes the player on the village's first visit: "BuildingScene"
// with the game set to go there, so its first milestone choice is on offer.
TEST_F(GiftBox, TheVillageGreetingWelcomesWithoutAClaimButtonThenOpensTheVillagesFirstVisit) {
    PlayerData::SetProgressRoom(3);
    GameConfiguration::SetGoToVilage(true);   // as the level-completed screen leaves it
    OpenCanvas();
    Screen().ShowUIGiftScreen();
    Screen().SetScreenForUnlockVillage();
    runtime->Frame();
    EXPECT_EQ(TextAt(std::string(kBox) + "/Banner/Text"), UI_GiftScreen::VillageTitle);
    EXPECT_FALSE(Active(std::string(kBox) + "/ClaimButton"));
    runtime->RunFor(3.2);
    EXPECT_EQ(runtime->ActiveScene().name, "GiftRoom");
    runtime->RunFor(1.5);   // 3.5 s and the fade
    EXPECT_EQ(runtime->ActiveScene().name, "BuildingScene");
    EXPECT_TRUE(GameConfiguration::GoToVilage()) << "a milestone visit: the choice comes first";
    EXPECT_FALSE(log.Contains("cannot be opened"));
}

// A village the engine refuses (its scene does not build): the fade lightens again, an error
// says so, the flag goes and the room ends at the menu.
TEST_F(GiftBox, AVillageThatDoesNotBuildEndsTheGreetingAtTheMenu) {
    PlayerData::SetProgressRoom(3);
    GameConfiguration::SetGoToVilage(true);
    OpenCanvas([](Content& c) { c.AddScene("BuildingScene", "{not a scene"); });
    Screen().ShowUIGiftScreen();
    Screen().SetScreenForUnlockVillage();
    runtime->RunFor(4.7);
    EXPECT_TRUE(log.Contains("The village cannot be opened; the room ends at the menu"));
    EXPECT_FALSE(GameConfiguration::GoToVilage());
    EXPECT_EQ(runtime->ActiveScene().name, "MenuScene");
}

// ---- the random gift

class RandomGift : public WheelFixture {
protected:
    // The shipped random gift with `gifts` (JSON records) in a menu-like scene.
    void Open(const std::string& gifts) {
        Boot([&](Content& c) {
            c.AddScene("GiftMenu", R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}],
              "children": [{"template": "GiftScreen", "set": {":GiftScreen": {"_giftGroup": [)" + gifts + R"(]}}}]}]})");
        });
        LoadNow("GiftMenu");
        runtime->Frame();
        Gift().ShowScreen();
        runtime->Frame();
    }
    GiftScreen& Gift() { return *runtime->FindByPath("Canvas/GiftScreen")->GetComponent<GiftScreen>(); }
    std::string Title() { return TextAt("Canvas/GiftScreen/Banner/Text"); }
    void Get() {
        Tap("Canvas/GiftScreen/GetButton");
        runtime->RunFor(1.0);
    }
};

TEST_F(RandomGift, APresentOf50CoinsReadsMoreThenTheAmountAndPaysIt) {
    Open(R"({"RewardName": "COINS", "RewardType": "COINS", "Icon": "Coin", "Amount": 50})");
    EXPECT_EQ(Title(), "MORE COINS");
    EXPECT_TRUE(Active("Canvas/GiftScreen/Wrapped"));
    EXPECT_FALSE(Active("Canvas/GiftScreen/Present"));
    EXPECT_FALSE(Active("Canvas/GiftScreen/ClaimButton"));
    const int before = PlayerData::Coins();
    // Two taps within the press's wait: one payment.
    const Vec2 at = *UiSystem::ScreenCenterOf(Find("Canvas/GiftScreen/GetButton"));
    for (int i = 0; i < 2; ++i) {
        runtime->GetInput().TouchDown(0, at);
        runtime->Frame();
        runtime->GetInput().TouchUp(0, at);
        runtime->Frame();
    }
    runtime->RunFor(1.0);
    EXPECT_EQ(PlayerData::Coins(), before + 50);
    EXPECT_EQ(Title(), "50 COINS");
    EXPECT_TRUE(Active("Canvas/GiftScreen/Present"));
    EXPECT_TRUE(Active("Canvas/GiftScreen/ClaimButton"));
    EXPECT_FALSE(Active("Canvas/GiftScreen/GetButton"));
    Tap("Canvas/GiftScreen/ClaimButton");
    runtime->RunFor(0.3);
    EXPECT_FALSE(Gift().IsShown());
    EXPECT_EQ(PlayerData::Coins(), before + 50);
}

TEST_F(RandomGift, APresentWithoutCoinsReadsNewThenUnlockedAndGrantsTheNextPet) {
    PlayerData::SetNumberOfPets(1);
    Open(R"({"RewardName": "PET", "RewardType": "PET", "Icon": "Pet_CROW", "Amount": 0})");
    EXPECT_EQ(Title(), "NEW PET");
    const int before = PlayerData::Coins();
    Get();
    EXPECT_EQ(Title(), "UNLOCKED PET!");
    EXPECT_EQ(PlayerData::Coins(), before) << "no coins";
    EXPECT_EQ(PlayerData::NumberOfPets(), 2) << "the crow, the next pet";
}

TEST_F(RandomGift, APresentWithoutCoinsWhenNothingIsLeftToUnlockIsToldAndKeepsItsText) {
    PlayerData::SetNumberOfSkins(4);
    Open(R"({"RewardName": "SKIN", "RewardType": "SKIN", "Icon": "Skin_SKIN_TWO", "Amount": 0})");
    Get();
    EXPECT_EQ(Title(), "UNLOCKED SKIN!");
    EXPECT_EQ(PlayerData::NumberOfSkins(), 4);
    EXPECT_TRUE(log.Contains("the present \"SKIN\" (SKIN) has nothing left to grant; nothing is given"));
}

TEST_F(RandomGift, AnEmptyListShowsAnEmptyTitleNoPresentAndNoGetButtonAndPaysNothing) {
    Open("");
    EXPECT_TRUE(log.Contains("the gift list is empty"));
    EXPECT_TRUE(Gift().IsShown());
    EXPECT_EQ(Title(), "");
    EXPECT_FALSE(Active("Canvas/GiftScreen/GetButton"));
    EXPECT_FALSE(Active("Canvas/GiftScreen/Present"));
    const int before = PlayerData::Coins();
    Gift().OnGetButtonClick();
    runtime->RunFor(1.0);
    EXPECT_EQ(PlayerData::Coins(), before);
    Tap("Canvas/GiftScreen/NoThanksButton");
    EXPECT_FALSE(Gift().IsShown());
}

TEST_F(RandomGift, NoThanksClosesAtOnceAndPaysNothing) {
    Open(R"({"RewardName": "COINS", "RewardType": "COINS", "Icon": "Coin", "Amount": 100})");
    const int before = PlayerData::Coins();
    Tap("Canvas/GiftScreen/NoThanksButton");
    EXPECT_FALSE(Gift().IsShown());
    Gift().OnGetButtonClick();
    runtime->RunFor(1.0);
    EXPECT_EQ(PlayerData::Coins(), before);
}

} // namespace
} // namespace vz::test
