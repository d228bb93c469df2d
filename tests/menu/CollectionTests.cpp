// The shop, the grants and their celebrations, and the display, on the shipped menu: what a
// grant stores and raises, buying (short wallets, the last item of a tab, exhausted
// catalogues), the new-pet marks, the first free pet, choosing, closing back to the Skins
// tab, and the stored values a damaged store may hold.
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerPrefsKeys.h"
#include "game/ingame_ui/InGameUICharacter.h"
#include "game/ingame_ui/NotificationPopupText.h"
#include "game/menu/display/UI_SkinAndPetCanvas.h"
#include "game/menu/rewards/RewardManager.h"
#include "game/menu/rewards/SkinAndPetScreen.h"
#include "game/menu/shop/ItemScreen.h"
#include "game/menu/shop/PetsButton.h"
#include "game/menu/shop/SkinCharacter.h"
#include "game/player/PetGameIvents.h"
#include "game/player/camera/EffectCameraControl.h"
#include "game/player/pets/PetAdapter.h"
#include "game/player/skins/MaterialSlot.h"
#include "game/player/skins/SkinAdapter.h"
#include "game/shared/ParticleManager.h"
#include "menu/MenuFixture.h"
#include "platform/Clock.h"

namespace vz::test {
namespace {

constexpr const char* kShop = "MenuCanvas/ItemScreen";
// Expected figures are written out here rather than read from the content, so a changed catalogue
// fails the tests. Valid pet numbers run from 0 to 13, which makes kPets itself the first number
// out of range.
constexpr int kPets = 14;
constexpr int kSkins = 4;
// The prices the scene carries, which hold while the store has no price of its own. The wallets in
// the tests are derived from them, for example 1499 coins for a buyer one coin short of a pet.
constexpr int kPetPrice = 1500;
constexpr int kSkinPrice = 3000;

// Counts the grants' events and the display's loop resets.
class GrantEvents {
public:
    // Counting starts with construction. Tests that want one grant alone create this after
    // OpenMenu, so that the free first pet given by the menu's load is not counted.
    GrantEvents()
        : _pet(RewardManager::PetGranted.Connect<&GrantEvents::OnPet>(this)),
          _skin(RewardManager::SkinGranted.Connect<&GrantEvents::OnSkin>(this)),
          _reset(PetGameIvents::ResetIndexForBirdFlyPositions.Connect<&GrantEvents::OnReset>(this)) {}
    // The catalogue numbers in the order they were raised, so a test can check both which item was
    // announced and how often.
    std::vector<int> pets, skins;
    int resets = 0;

private:
    void OnPet(int n) { pets.push_back(n); }
    void OnSkin(int n) { skins.push_back(n); }
    void OnReset() { ++resets; }
    // Declared last so that they are destroyed first: the handlers write to the vectors above,
    // which must outlive the connections.
    Connection _pet, _skin, _reset;
};

// Runs the shipped menu with simulated time. A test stores its player data first, then calls
// OpenMenu, and only then uses the accessors and tap helpers, which all need the loaded scene.
class Collection : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        ResetCollection();
        // Room 2 is just enough to open the shop. The first-pet test lowers it to 1 to find the
        // shop shut.
        PlayerData::SetProgressRoom(2);
        PlayerData::SetSubscribeScreen(1);
    }
    // The base is torn down first and the pointers are cleared after it. Several tests call
    // TearDown and SetUp themselves to begin each case afresh.
    void TearDown() override {
        MenuFixture::TearDown();
        ResetCollection();
    }
    // These pointers are static, so they would carry over from one test or runtime to the next.
    // Anything that replaces the runtime has to clear them before the next scene loads.
    static void ResetCollection() {
        RewardManager::Instance = nullptr;
        ItemScreen::Instance = nullptr;
        SkinAndPetScreen::Instance = nullptr;
        UI_SkinAndPetCanvas::Instance = nullptr;
        EffectCameraControl::Instance = nullptr;
        ParticleManager::Instance = nullptr;
        NotificationPopupText::Instance = nullptr;
    }
    // The shipped menu over the persistent objects of the loading scene that it uses.
    void OpenMenu() {
        // The shipped content takes the place of the fixture's, and the small boot scene is added
        // to it before Start, which brings up the runtime.
        content = Content::FromFolder(VZ_TEST_CONTENT_DIR);
        content->AddScene("CollectionBoot", R"({"objects": [{"template": "RewardManager"}, {"template": "EffectCamera"},
            {"template": "Sequencing"}, {"name": "Particles", "components": [{"type": "ParticleManager", "_effects":
              ["StarsInVictoryRoomEffect", "VictoryFireworksEffect", "CharacterWinOrDefeatEffect"]}]}]})");
        Start();
        // Each frame counts as a sixtieth of a second whatever the machine's speed, so RunFor(0.5)
        // is about 30 frames and the waits below give the same result on every run.
        runtime->SetFrameClock(std::make_unique<SimulatedFrameClock>(1.0 / 60));
        // The boot scene gets a frame of its own before the menu loads, because the menu relies on
        // the reward manager and the effect camera being there already.
        LoadNow("CollectionBoot");
        runtime->Frame();
        LoadNow("MenuScene");
        // After these two frames the menu has settled: a first free pet, if one is due, has been
        // granted and stands in the display.
        runtime->RunFrames(2);
    }
    // This and the next three accessors dereference the static pointers unchecked, so they may be
    // used only after OpenMenu.
    ItemScreen& Shop() { return *ItemScreen::Instance; }
    RewardManager& Rewards() { return *RewardManager::Instance; }
    UI_SkinAndPetCanvas& Display() { return *UI_SkinAndPetCanvas::Instance; }
    SkinAndPetScreen& Celebration() { return *SkinAndPetScreen::Instance; }
    // Leaves the shop open on the Skins tab, or on the Pets tab if asked. A failed ASSERT here
    // returns from this helper only; the calling test carries on.
    void OpenShop(bool pets = false) {
        Tap("MenuCanvas/MainScreen/ShopButton/Face");
        runtime->RunFor(0.5);
        ASSERT_TRUE(ScreenNamed(kShop).IsShown());
        if (pets) {
            Tap(std::string(kShop) + "/Tabs/PetsTab");
            runtime->RunFor(0.6);
        }
    }
    // Presses the button for whichever tab is showing. The wait is part of the helper so that a
    // second call in the same test is not swallowed.
    void Unlock() {
        Tap(std::string(kShop) + "/UnlockButton");
        runtime->RunFor(1.1);   // the button takes one press a second
    }
    // Waits like Unlock does. The path starts at the celebration's own canvas, not the menu's,
    // which lets the same helper work in a room.
    void Claim() {
        Tap("SkinAndPetCanvas/SkinAndPetScreen/ClaimButton");
        runtime->RunFor(1.1);
    }
    // The type is written vz::Text because this method's name hides it inside the class. The path
    // must exist, as the result of the lookup is dereferenced at once.
    std::string Text(const std::string& path) { return runtime->FindByPath(path)->GetComponent<vz::Text>()->GetText(); }
    std::string Notification() { return Text(std::string(kShop) + "/NotificationPopupText/Text"); }
    bool Active(const std::string& path) { return runtime->FindByPath(path)->ActiveInHierarchy(); }
    std::string PetButton(int i) { return std::string(kShop) + "/PetsPage/Grid/Content/Pet" + std::to_string(i); }
    std::string SkinButton(int i) { return std::string(kShop) + "/SkinsPage/Grid/Content/Skin" + std::to_string(i); }
    // The colour of one of the menu character's parts of `slot`.
    Color CharacterColor(const std::string& slot) {
        // The argument true includes inactive objects. It is needed because the character is
        // switched off outside a celebration, and its colours are read then too.
        for (MaterialSlot* s : Display().CharacterUI()->Object().GetComponentsInChildren<MaterialSlot>(true))
            if (s->Slot() == slot) return s->Object().GetComponent<MeshRenderer>()->GetColor();
        // ADD_FAILURE records the failure without stopping the test, so a default colour is
        // returned for the comparison that follows.
        ADD_FAILURE() << "no part of slot " << slot;
        return {};
    }
    // The skin number indexes the catalogue directly and the colour is dereferenced unchecked, so
    // both the number and the slot must exist.
    Color SkinColor(int skin, const std::string& slot) {
        return *Rewards().GetSkinAdapter()->SkinData()[static_cast<std::size_t>(skin)].Material()->ColorFor(slot);
    }
};

// ---- the catalogues

TEST_F(Collection, TheCataloguesHoldFourteenPetsAndFourSkinsInOrderEachWithItsModelIconAndLook) {
    OpenMenu();
    const auto& pets = Rewards().GetPetAdapter()->PetData();
    ASSERT_EQ(pets.size(), static_cast<std::size_t>(kPets));
    // A set drops duplicates: two pets sharing a model or an icon would leave 13 names for 14 pets
    // and fail the size checks after the loop.
    std::set<std::string> models, icons;
    for (std::size_t i = 0; i < pets.size(); ++i) {
        // The position has to equal the enumeration value because one number serves as both. Pet
        // 1, for instance, is stored as 1 and reported as CROW.
        EXPECT_EQ(static_cast<int>(pets[i].PetType()), static_cast<int>(i)) << "the enumeration's order";
        ASSERT_TRUE(pets[i].Pet()) << i;
        ASSERT_TRUE(pets[i].PetIcon()) << i;
        models.insert(pets[i].Pet().name);
        icons.insert(pets[i].PetIcon().name);
    }
    EXPECT_EQ(models.size(), pets.size());
    EXPECT_EQ(icons.size(), pets.size());
    const auto& skins = Rewards().GetSkinAdapter()->SkinData();
    ASSERT_EQ(skins.size(), static_cast<std::size_t>(kSkins));
    std::set<std::string> tunics;
    for (std::size_t i = 0; i < skins.size(); ++i) {
        EXPECT_EQ(static_cast<int>(skins[i].SkinType()), static_cast<int>(i));
        EXPECT_TRUE(skins[i].Skin() && skins[i].SkinIcon() && skins[i].Material() && skins[i].OutlineMaterial()) << i;
        // The colour is turned into text so that a set can hold it. Only red, green and blue
        // count; skins differing in alpha alone would be taken as the same.
        const Color c = *skins[i].Material()->ColorFor("Tunic");
        tunics.insert(fmt::format("{},{},{}", c.r, c.g, c.b));
    }
    EXPECT_EQ(tunics.size(), skins.size()) << "each skin has a tunic of its own";
    // Skin 0 is the starting look: the figure as it is made.
    EXPECT_EQ(CharacterColor("Tunic"), SkinColor(0, "Tunic"));
    // One button per entry.
    EXPECT_EQ(Shop().PetButtons().size(), pets.size());
    EXPECT_EQ(Shop().SkinButtons().size(), skins.size());
}

// ---- grants

struct GrantCase {
    // Names the case in the trace when an expectation fails.
    const char* name;
    bool pet;
    // The catalogue number to grant, which the event must carry unchanged.
    int number;
    const char* banner;
    const char* model;
};

TEST_F(Collection, AGrantStoresTheCountCelebratesShowsTheModelAndRaisesItsEventsOnce) {
    // The banner is compared letter for letter. A granted skin reads "NEW Skin", while a bought
    // one reads "NEW SKIN" in the test for the last skin.
    const GrantCase cases[] = {{"pet", true, 1, "NEW PET", "Pet_CROW"}, {"skin", false, 1, "NEW Skin", "HeroineSkin_SKIN_TWO"}};
    for (const GrantCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework has already called SetUp once and will call TearDown at the end, so
        // each case closes the previous set-up before opening its own.
        TearDown();
        SetUp();
        // With one pet already owned the menu gives no free one, so the count can only move from 1
        // to 2 through the grant under test.
        PlayerData::SetNumberOfPets(1);
        PlayerData::SetSelectedPetType(0);
        PlayerData::SetPetEnabled(1);
        OpenMenu();
        GrantEvents events;
        // Clears what the menu's load reported, leaving just the grant's own analytics.
        analytics->events.clear();
        if (c.pet) Rewards().WeGivePet(c.number);
        else Rewards().WeGiveSkin(c.number);
        // Only the granted kind may grow. In the pet case pets go from 1 to 2 and skins stay at 1,
        // the starting look being owned from the beginning; the skin case is the reverse.
        EXPECT_EQ(PlayerData::NumberOfPets(), c.pet ? 2 : 1);
        EXPECT_EQ(PlayerData::NumberOfSkins(), c.pet ? 1 : 2);
        // The grant chooses nothing.
        EXPECT_EQ(PlayerData::SelectedPetType(), 0);
        EXPECT_EQ(PlayerData::SelectedSkinType(), 0);
        EXPECT_EQ(analytics->Values("pet_unlock", "pet_name"), c.pet ? std::vector<std::string>{"CROW"} : std::vector<std::string>{});
        EXPECT_EQ(events.pets, c.pet ? std::vector<int>{1} : std::vector<int>{});
        EXPECT_EQ(events.skins, c.pet ? std::vector<int>{} : std::vector<int>{1});
        EXPECT_TRUE(Celebration().IsShown());
        EXPECT_EQ(Celebration().BannerText(), c.banner);
        EXPECT_TRUE(Celebration().Animator()->GetBool("UklockSkinOrPet"));
        // The model is looked for a few frames after the grant, not in the same call.
        runtime->RunFor(0.1);
        ASSERT_NE(Display().ShownPet(), nullptr);
        // One slot serves both kinds, so a granted skin's model is also returned by ShownPet.
        EXPECT_EQ(Display().ShownPet()->Name(), c.model);
        EXPECT_EQ(events.resets, 1);
        runtime->RunFor(1.0);
        // Both lists are added up after a further second, so a late repeat or an event of the
        // wrong kind would make the sum 2.
        EXPECT_EQ(events.pets.size() + events.skins.size(), 1u) << "once";
        Claim();
        EXPECT_FALSE(Celebration().IsShown());
        EXPECT_EQ(Display().ShownPet(), nullptr) << "the claim empties the slot";
        EXPECT_FALSE(Celebration().EffectEnabled);
    }
}

TEST_F(Collection, GrantsOutsideTheCatalogueAndSkinsNotMadeYetGiveNothing) {
    OpenMenu();
    GrantEvents events;
    // The numbers 14 and -1 lie just outside the pets' range of 0 to 13, and 4 lies just past the
    // skins' range of 0 to 3.
    Rewards().WeGivePet(kPets);
    Rewards().WeGivePet(-1);
    Rewards().WeGiveSkin(kSkins);
    EXPECT_EQ(PlayerData::NumberOfPets(), 1) << "the first pet of the menu's load only";
    EXPECT_EQ(PlayerData::NumberOfSkins(), 1);
    EXPECT_TRUE(events.pets.empty() && events.skins.empty());
    EXPECT_FALSE(Celebration().IsShown());
    EXPECT_TRUE(log.Contains("there is no pet 14 in the catalogue of 14; nothing is granted"));

    // A catalogue may list a skin that has no model yet: its grant changes and shows nothing.
    content = std::make_unique<Content>();
    // The second half needs a runtime of its own. The old one goes first, then the static
    // pointers, and only then is the bare scene started; the stored counts carry over.
    runtime.reset();
    ResetCollection();
    // Two skins are listed without models, and there is no celebration screen in this scene.
    content->AddScene("Bare", R"({"objects": [{"name": "Rewards", "components": [{"type": "RewardManager"},
        {"type": "SkinAdapter", "_skinData": [{"_skinType": "SKIN_ONE"}, {"_skinType": "SKIN_TWO"}]}]}]})");
    Start();
    LoadNow("Bare");
    runtime->Frame();
    // Number 1 is within this catalogue of two, so it is the absent model and not the range that
    // must stop the grant.
    RewardManager::Instance->WeGiveSkin(1);
    EXPECT_EQ(PlayerData::NumberOfSkins(), 1);
    // The same counter still listens here, because the events belong to the class and not to one
    // runtime's reward manager.
    EXPECT_TRUE(events.skins.empty());
}

// ---- buying

TEST_F(Collection, AShortWalletIsToldSoOnEitherTabAndNothingChanges) {
    for (bool pets : {false, true}) {
        SCOPED_TRACE(pets ? "pets" : "skins");
        TearDown();
        SetUp();
        // One coin short: 1499 for a pet, 2999 for a skin. This pins the boundary, since the next
        // tests buy with enough.
        PlayerData::SetCoins((pets ? kPetPrice : kSkinPrice) - 1);
        OpenMenu();
        OpenShop(pets);
        Unlock();
        EXPECT_EQ(Notification(), ItemScreen::InsufficientCoins);
        EXPECT_EQ(PlayerData::Coins(), (pets ? kPetPrice : kSkinPrice) - 1);
        // The one pet is the free one from the menu's load, and the one skin is the starting look.
        EXPECT_EQ(PlayerData::NumberOfPets(), 1);
        EXPECT_EQ(PlayerData::NumberOfSkins(), 1);
        EXPECT_FALSE(Celebration().IsShown());
    }
}

TEST_F(Collection, BuyingTheLastPetLeavesNoCoinsRevealsItWithItsMarkAndThenItIsComingSoon) {
    // Thirteen owned means pets 0 to 12, so the next purchase is number 13, the last in the
    // catalogue.
    PlayerData::SetNumberOfPets(kPets - 1);
    PlayerData::SetSelectedPetType(0);
    PlayerData::SetPetEnabled(1);
    // Every owned pet counts as looked at, so a mark that shows after the purchase can only belong
    // to the new one.
    for (int i = 0; i < kPets - 1; ++i) PlayerData::SetPetNotificationSeen(i);
    // Exactly the price, so the purchase must be allowed at equality and leave 0.
    PlayerData::SetCoins(kPetPrice);
    OpenMenu();
    OpenShop(true);
    EXPECT_EQ(Text(std::string(kShop) + "/UnlockButton/Price"), std::to_string(kPetPrice));
    EXPECT_FALSE(Shop().PetButtons().back()->Owned());
    Unlock();
    EXPECT_EQ(PlayerData::NumberOfPets(), kPets);
    EXPECT_EQ(PlayerData::Coins(), 0);
    EXPECT_EQ(PlayerData::SelectedPetType(), 0) << "a bought pet is not chosen by itself";
    ASSERT_TRUE(Celebration().IsShown());
    EXPECT_TRUE(Shop().PetButtons().back()->Owned());
    EXPECT_TRUE(Shop().PetButtons().back()->NotificationShown());
    EXPECT_TRUE(Active("MenuCanvas/MainScreen/ShopButton/Notice")) << "the new pet is not looked at yet";
    Claim();
    // The wallet is filled again so that the refusal comes from the exhausted catalogue and not
    // from a lack of coins.
    PlayerData::SetCoins(kPetPrice);
    Unlock();
    EXPECT_EQ(Notification(), ItemScreen::ComingSoon);
    EXPECT_EQ(PlayerData::Coins(), kPetPrice);
    EXPECT_EQ(PlayerData::NumberOfPets(), kPets);
}

TEST_F(Collection, BuyingTheLastSkinDressesTheCharacterInItAndThenItIsComingSoon) {
    PlayerData::SetNumberOfSkins(kSkins - 1);
    // 3005 coins less the price of 3000 leaves 5, which shows that the price is subtracted and the
    // wallet not merely emptied.
    PlayerData::SetCoins(kSkinPrice + 5);
    OpenMenu();
    OpenShop();
    Unlock();
    EXPECT_EQ(PlayerData::NumberOfSkins(), kSkins);
    EXPECT_EQ(PlayerData::Coins(), 5);
    // Buying a skin differs here from buying a pet, and from WeGiveSkin called directly: neither
    // of those changes the selection.
    EXPECT_EQ(PlayerData::SelectedSkinType(), kSkins - 1) << "the new skin is worn at once";
    EXPECT_EQ(Celebration().BannerText(), "NEW SKIN");
    // Skin 3's tunic colour is unlike any other skin's, as the catalogue test checks, so a match
    // proves which skin is worn.
    EXPECT_EQ(CharacterColor("Tunic"), SkinColor(kSkins - 1, "Tunic"));
    EXPECT_TRUE(Display().CharacterUI()->Object().ActiveSelf());
    EXPECT_TRUE(Shop().SkinButtons().back()->Owned());
    EXPECT_TRUE(Shop().SkinButtons().back()->Selected());
    Claim();
    // The character is on show only for the celebration, and the claim switches it off again.
    EXPECT_FALSE(Display().CharacterUI()->Object().ActiveSelf());
    EXPECT_EQ(PlayerData::SelectedSkinType(), kSkins - 1) << "the claim keeps the chosen skin";
    PlayerData::SetCoins(kSkinPrice);
    Unlock();
    EXPECT_EQ(Notification(), ItemScreen::ComingSoon);
    EXPECT_EQ(PlayerData::Coins(), kSkinPrice);
}

// ---- the first pet, the marks, choosing

TEST_F(Collection, TheMenuGivesTheFirstPetOnceTheShopIsOpenAndOnlyThen) {
    // One room short of what the shop needs, so the load must neither give the pet nor let the
    // shop button open the shop.
    PlayerData::SetProgressRoom(1);
    OpenMenu();
    EXPECT_EQ(PlayerData::NumberOfPets(), 0);
    // A selection of -1 stands for no pet chosen; 0 would already mean the first pet.
    EXPECT_EQ(PlayerData::SelectedPetType(), -1);
    Tap("MenuCanvas/MainScreen/ShopButton/Face");
    runtime->RunFor(0.5);
    EXPECT_FALSE(ScreenNamed(kShop).IsShown());
    EXPECT_EQ(Text("MenuCanvas/MainScreen/PopupText/Text"), "reach chapter 2");
    EXPECT_EQ(Display().ShownPet(), nullptr);

    // A fresh start for the second half, where SetUp puts the progress back to room 2.
    TearDown();
    SetUp();
    OpenMenu();
    EXPECT_EQ(PlayerData::NumberOfPets(), 1);
    EXPECT_EQ(PlayerData::SelectedPetType(), 0);
    EXPECT_EQ(PlayerData::PetEnabled(), 1);
    // The free pet is marked as seen when it is given, which is why the shop button shows no
    // notice below.
    EXPECT_TRUE(PlayerData::PetNotificationSeen(0));
    EXPECT_EQ(analytics->Values("pet_unlock", "pet_name"), std::vector<std::string>{"TOUCAN"});
    EXPECT_FALSE(Active("MenuCanvas/MainScreen/ShopButton/Notice"));
    ASSERT_NE(Display().ShownPet(), nullptr) << "the chosen pet hovers beside the menu";
    EXPECT_EQ(Display().ShownPet()->Name(), "Pet_TOUCAN");
    EXPECT_TRUE(Display().PetStartMove());
    // The next visit gives nothing more.
    LoadNow("MenuScene");
    // The second load finds a pet already owned. The count of analytics events covers both visits,
    // so a second grant would make it 2.
    runtime->RunFrames(2);
    EXPECT_EQ(PlayerData::NumberOfPets(), 1);
    EXPECT_EQ(analytics->Count("pet_unlock"), 1);
}

TEST_F(Collection, ANewPetsMarkShowsUntilItIsChosenOnItsButtonTheTabAndTheShopButton) {
    // Pets 0, 1 and 2 are owned, and 0 and 2 are marked as seen below. That leaves pet 1 as the
    // only reason for a mark.
    PlayerData::SetNumberOfPets(3);
    PlayerData::SetSelectedPetType(0);
    // Off at first, so that the later check for 1 shows the choice itself switched it on.
    PlayerData::SetPetEnabled(0);
    PlayerData::SetPetNotificationSeen(0);
    PlayerData::SetPetNotificationSeen(2);
    OpenMenu();
    EXPECT_TRUE(Active("MenuCanvas/MainScreen/ShopButton/Notice"));
    // Read before the shop has been opened, so the tab's notice must be up to date, and its object
    // active, even while the screen is hidden.
    EXPECT_TRUE(Active(std::string(kShop) + "/Tabs/PetsTab/Notice"));
    EXPECT_TRUE(Shop().PetButtons()[1]->NotificationShown());
    EXPECT_FALSE(Shop().PetButtons()[0]->NotificationShown());
    OpenShop(true);
    Tap(PetButton(1));
    runtime->RunFor(0.3);
    EXPECT_TRUE(PlayerData::PetNotificationSeen(1));
    EXPECT_EQ(PlayerData::SelectedPetType(), 1);
    EXPECT_EQ(PlayerData::PetEnabled(), 1) << "choosing a pet takes it along";
    EXPECT_FALSE(Shop().PetButtons()[1]->NotificationShown());
    EXPECT_FALSE(Active(std::string(kShop) + "/Tabs/PetsTab/Notice"));
    // The tab and the shop button lose their marks together with pet 1's button because no other
    // owned pet is unseen.
    EXPECT_FALSE(Active("MenuCanvas/MainScreen/ShopButton/Notice"));
    // The chosen mark: on the chosen pet's button alone, among the owned ones.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Shop().PetButtons()[static_cast<std::size_t>(i)]->Selected(), i == 1) << i;
    // Closing shows the chosen pet beside the menu.
    Tap(std::string(kShop) + "/CloseButton");
    // The display is checked only after the screen has had time to close.
    runtime->RunFor(0.5);
    ASSERT_NE(Display().ShownPet(), nullptr);
    EXPECT_EQ(Display().ShownPet()->Name(), "Pet_CROW");
}

TEST_F(Collection, ChoosingASkinStoresItAndMovesTheMarkAmongTheOwnedSkins) {
    // Skins 0 to 2 are owned and skin 3 is not, so both states can be seen on the buttons.
    PlayerData::SetNumberOfSkins(3);
    OpenMenu();
    OpenShop();
    EXPECT_TRUE(Shop().SkinButtons()[0]->Selected());
    EXPECT_FALSE(Shop().SkinButtons()[3]->Owned());
    Tap(SkinButton(2));
    runtime->RunFor(0.3);
    EXPECT_EQ(PlayerData::SelectedSkinType(), 2);
    // All four buttons are checked, which catches a mark left behind on skin 0 as well as one
    // missing from skin 2.
    for (int i = 0; i < kSkins; ++i) EXPECT_EQ(Shop().SkinButtons()[static_cast<std::size_t>(i)]->Selected(), i == 2) << i;
}

TEST_F(Collection, ClosingTheShopAlwaysBringsItBackOnTheSkinsTabWithItsPriceAndTitle) {
    OpenMenu();
    OpenShop(true);
    EXPECT_EQ(Text(std::string(kShop) + "/Title"), "Pets");
    EXPECT_EQ(Text(std::string(kShop) + "/UnlockButton/Price"), std::to_string(kPetPrice));
    Tap(std::string(kShop) + "/CloseButton");
    runtime->RunFor(1.2);
    EXPECT_FALSE(ScreenNamed(kShop).IsShown());
    // Checked before the shop is opened again: the tab goes back as part of closing, not on the
    // next opening.
    EXPECT_TRUE(Shop().SkinTabShown());
    OpenShop();
    EXPECT_EQ(Text(std::string(kShop) + "/Title"), "Skins");
    EXPECT_EQ(Text(std::string(kShop) + "/UnlockButton/Price"), std::to_string(kSkinPrice));
    // The unlock button acts for the tab on show: a skin, not a pet.
    PlayerData::SetCoins(kSkinPrice);
    // The 3000 coins would also pay for a pet at 1500, so a button still acting for the Pets tab
    // would show up as a second pet.
    Unlock();
    EXPECT_EQ(PlayerData::NumberOfSkins(), 2);
    EXPECT_EQ(PlayerData::NumberOfPets(), 1);
}

TEST_F(Collection, PlayEmptiesTheMenusPetSlotBeforeTheRoomLoads) {
    OpenMenu();
    ASSERT_NE(Display().ShownPet(), nullptr);
    // The pet group is the effect camera's: it outlives the menu.
    InGameUICharacter* group = EffectCameraControl::Instance->UIPet();
    // Taken while the menu is up and used after it has gone, which works because the group and its
    // spawn point do not belong to the menu scene.
    const SceneObject* spawn = group->Object().FindChild("PetSpawnPosition")->Child(0);
    Tap("MenuCanvas/MainScreen/PlayButton/Face");
    runtime->RunFor(1.0);
    EXPECT_NE(runtime->ActiveScene().name, "MenuScene");
    // Both are required: the group is switched off, and the pet under its spawn point is removed
    // and not just hidden.
    EXPECT_FALSE(group->Object().ActiveSelf());
    EXPECT_TRUE(spawn->Children().empty()) << "no menu pet comes along into the room";
}

// The menu's pet is drawn over the interface: it is away while the settings pop-up or the
// developer panel is up (the panel opens from the pop-up), and back once both are closed.
TEST_F(Collection, TheMenusPetIsAwayWhileTheSettingsOrTheDeveloperPanelAreUp) {
    OpenMenu();
    ASSERT_NE(Display().ShownPet(), nullptr);
    Tap("MenuCanvas/MainScreen/SettingsButton/Face");
    runtime->RunFor(1.0);
    EXPECT_EQ(Display().ShownPet(), nullptr) << "settings up";
    // The panel is opened from within the pop-up, so both are up at once and are then closed one
    // after the other.
    Tap("MenuCanvas/SettingsPopup/Panel/Header/CheatsButton");
    runtime->RunFor(1.0);
    EXPECT_EQ(Display().ShownPet(), nullptr) << "developer panel up";
    Tap("MenuCanvas/CheatsScreen/Panel/CloseButton");
    runtime->RunFor(1.0);
    // Closing the panel alone must not bring the pet back, as it would then be drawn over the
    // settings.
    EXPECT_EQ(Display().ShownPet(), nullptr) << "the panel closed, the settings still up";
    Tap("MenuCanvas/SettingsPopup/Panel/CloseButton");
    runtime->RunFor(1.0);
    ASSERT_NE(Display().ShownPet(), nullptr) << "both closed";
}

// ---- stored values a damaged store may hold

TEST_F(Collection, StoredCountsBeyondTheShopAreHeldToWhatItHasAndTheRevealsCheckTheirButton) {
    // Far more than the 14 pets and 4 skins there are buttons for. Every button must count as
    // owned without the count running past the list.
    PlayerData::SetNumberOfPets(99);
    PlayerData::SetNumberOfSkins(99);
    PlayerData::SetSelectedPetType(0);
    OpenMenu();
    for (const auto& b : Shop().PetButtons()) EXPECT_TRUE(b->Owned());
    for (const auto& b : Shop().SkinButtons()) EXPECT_TRUE(b->Owned());
    // Exactly one message for each kind, so the warning may not repeat per button or per frame.
    EXPECT_EQ(log.Count("99 pets are stored as owned, but the shop holds 14"), 1);
    EXPECT_EQ(log.Count("99 skins are stored as owned, but the shop holds 4"), 1);
    // The reveals are called directly. Each works on the last owned number, 99 - 1 = 98, for which
    // no button exists, and must report that and leave the list alone.
    Shop().ShowUnlockSkinButton();
    Shop().ShowUnlockPetsButton();
    EXPECT_TRUE(log.Contains("there is no button for skin 98; nothing is revealed"));
    EXPECT_TRUE(log.Contains("there is no button for pet 98; nothing is revealed"));
}

// A stored price, used for skins and pets alike, and whether the scene's price is expected to take
// its place.
struct PriceCase {
    int stored;
    bool replaced;
};

TEST_F(Collection, AStoredPriceOfZeroOrLessCountsAsNoneAndTheScenePriceIsStored) {
    // Zero is the boundary and is replaced like -40, while 2000 is kept although it matches
    // neither scene price.
    const PriceCase cases[] = {{0, true}, {-40, true}, {2000, false}};
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.stored);
        TearDown();
        SetUp();
        PlayerData::SetSkinPrice(c.stored);
        PlayerData::SetPetPrice(c.stored);
        OpenMenu();
        // The replacement has to reach the store itself and not only the shop's own copy.
        EXPECT_EQ(PlayerData::SkinPrice(), c.replaced ? kSkinPrice : c.stored);
        EXPECT_EQ(PlayerData::PetPrice(), c.replaced ? kPetPrice : c.stored);
        EXPECT_EQ(Shop().SkinPrice(), c.replaced ? kSkinPrice : c.stored);
        // The label shows the skin price because the shop starts on the Skins tab.
        EXPECT_EQ(Text(std::string(kShop) + "/UnlockButton/Price"), std::to_string(c.replaced ? kSkinPrice : c.stored));
    }
}

// The number of skins owned, the stored choice, and the skin the claim should leave on the
// character.
struct ClaimCase {
    const char* name;
    int owned;
    int chosen;
    int worn;
};

TEST_F(Collection, TheClaimDressesTheCharacterInTheChosenSkinWhenItIsOwnedElseInTheFirst) {
    // Owning 4 covers skin 3, so it is kept. Owning 2 covers only skins 0 and 1, so 3 falls back
    // to 0. Number 17 is not in the catalogue at all and also falls back to 0.
    const ClaimCase cases[] = {{"owned", 4, 3, 3}, {"not owned", 2, 3, 0}, {"no such skin", 4, 17, 0}};
    for (const ClaimCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        PlayerData::SetNumberOfSkins(c.owned);
        PlayerData::SetSelectedSkinType(c.chosen);
        OpenMenu();
        // The screen is shown without any grant, so the outcome depends on the claim alone.
        Celebration().ShowSkinAndPetScreen();
        Claim();
        // The fallback is stored as well as worn, which repairs a bad choice for later visits.
        EXPECT_EQ(PlayerData::SelectedSkinType(), c.worn);
        EXPECT_EQ(CharacterColor("Scarf"), SkinColor(c.worn, "Scarf"));
        EXPECT_FALSE(Platform::Prefs().HasKey(PlayerPrefsKeys::CURRENT_SKIN)) << "\"CurrentSkin\" is never written";
    }
}

TEST_F(Collection, ClaimingTheCelebrationInARoomGoesBackToTheMenuByTheLevelCompletedScreen) {
    // The menu comes first because it gives the free TOUCAN expected at the end and brings up the
    // persistent objects that the room goes on using.
    OpenMenu();
    // A room's result screens with the skins-and-pets canvas the gift brings along.
    runtime->GetContent().AddScene("ResultRoom", R"({"objects": [{"template": "EndScreens"}, {"template": "SkinAndPetCanvas"}]})");
    LoadNow("ResultRoom");
    runtime->RunFrames(2);
    // The shop's pointer has to be empty once the menu is unloaded; the claim takes the way back
    // to the menu in this situation.
    ASSERT_FALSE(ItemScreen::Instance) << "no shop in a room";
    Celebration().ShowSkinAndPetScreen();
    Claim();
    runtime->RunFor(1.5);
    EXPECT_EQ(runtime->ActiveScene().name, "MenuScene");
    // The menu shows its chosen pet again, the one model in the slot.
    const SceneObject* spawn = EffectCameraControl::Instance->UIPet()->Object().FindChild("PetSpawnPosition")->Child(0);
    // Exactly one child: the slot outlives the scenes, so a model left over from before would
    // stand there beside the new one.
    ASSERT_EQ(spawn->Children().size(), 1u);
    EXPECT_EQ(spawn->Children().front()->Name(), "Pet_TOUCAN");
}

} // namespace
} // namespace vz::test
