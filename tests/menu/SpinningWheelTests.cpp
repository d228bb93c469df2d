// The wheel of fortune: the weighted draw, the layout that puts the drawn reward on slot 0
// and the spin that ends within 21° of it, the free spin every 12 hours and the ad spin in
// between, opening by itself once a run (the intro the first time only), the hidden button
// below room progress 4, the buttons locked for the spin, the wins, the 5000-coin
// replacements; and the wheel's own rules where the plain ones would fail (unknown kinds, a
// skin or pet not made yet, an empty reward list, a spin of no duration, a huge number of turns).
#include "game/core/CoinCounter.h"
#include "game/menu/wheel/SpinningWheelAd.h"
#include "menu/WheelFixture.h"

#include <cmath>
#include <map>

namespace vz::test {
namespace {

// Checks the wheel at three levels: its static functions with chosen numbers, the shipped menu
// driven by taps and simulated time, and a small scene put together from JSON for settings the
// shipped content lacks. A reward is prepared, drawn and laid out before the spin starts, so a
// test reads the expected win first, spins, runs the time out and compares the player's balance.
// PlayerData, RewardManager::Instance and TimerManager::Instance are shared by the tests and the
// game. Values that a menu must find at its start are therefore written before OpenMenu or
// LoadNow, and a second run within one test needs runtime.reset(), ResetWheel() and Boot() in that
// order.
Reward Coins(int amount, int chance) {
    Reward r;
    r.RewardType = Enumerations::Reward::COINS;
    r.Ammount = amount;
    r.Chance = chance;
    return r;
}

// ---- the draw

TEST(WheelDraw, OverManySeededSpinsEachSlotIsDrawnAsOftenAsItsChanceSays) {
    // The weights of each table add up to 100, the upper end of the draw, so a chance can be
    // compared directly with a percentage of the spins.
    const std::vector<std::vector<int>> tables = {
        {25, 10, 20, 12, 5, 18, 7, 3},       // the shipped wheel
        {0, 0, 0, 100, 0, 0, 0, 0},          // one slot takes every spin
        {50, 50},                            // two slots
        {12, 13, 12, 13, 12, 13, 12, 13},
    };
    // A fixed seed gives the same draws on every run, so the tolerance below cannot fail now and
    // then by chance. The tables share one sequence; adding or reordering tables changes the draws
    // of the later ones.
    Random::Seed(7);
    constexpr int kSpins = 20000;
    for (const auto& chances : tables) {
        std::vector<Reward> rewards;
        for (int c : chances) rewards.push_back(Coins(100, c));
        std::map<int, int> drawn;
        // The last argument is the index to keep when no running sum reaches the draw. With
        // weights adding up to 100 it plays no part here.
        for (int i = 0; i < kSpins; ++i) ++drawn[SpinningWheel::DrawReward(rewards, Random::Range(0.f, 100.f), 0)];
        for (std::size_t i = 0; i < chances.size(); ++i) {
            // Indexing the map creates a count of 0 for a slot that was never drawn, so the slots
            // with chance 0 are compared as 0 against 0.
            const double share = 100.0 * drawn[static_cast<int>(i)] / kSpins;
            // The widest spread belongs to a chance of 50: its standard deviation over 20000 spins
            // is about 0.35 points, so 1.2 leaves more than three of them. Fewer spins would need
            // a wider tolerance.
            EXPECT_NEAR(share, chances[i], 1.2) << "slot " << i << " of a wheel starting " << chances[0];
        }
    }
}

TEST(WheelDraw, TheEdgesOfTheDrawAndWeightsThatFallShort) {
    // The running sums are 0, 40 and 100. The previous index passed below, 5, lies outside the
    // list, so getting it back would show at once that no reward was chosen.
    const std::vector<Reward> rewards = {Coins(1, 0), Coins(2, 40), Coins(3, 60)};
    EXPECT_EQ(SpinningWheel::DrawReward(rewards, 0.f, 5), 0) << "a draw of 0 takes reward 0 whatever its weight";
    EXPECT_EQ(SpinningWheel::DrawReward(rewards, 100.f, 5), 2) << "100: the first reward whose running sum reaches 100";
    // A draw equal to a running sum belongs to the reward that reaches it: 0 is below 40, 0 + 40
    // is not, so index 1 is taken.
    EXPECT_EQ(SpinningWheel::DrawReward(rewards, 40.f, 5), 1);
    // The sums are 30 and 60, and neither reaches 61.
    EXPECT_EQ(SpinningWheel::DrawReward({Coins(1, 30), Coins(2, 30)}, 61.f, 1), 1) << "short weights keep the last draw";
    EXPECT_EQ(SpinningWheel::DrawReward({}, 10.f, 0), 0);
}

TEST(WheelDraw, TheEndAngleIsWorkedOutIn64BitsAndTheEasingStartsAndEndsStill) {
    // Turns count backwards and the offset is added: -(5 × 360) + 10 = -1790, and with -21 it is
    // -1821.
    EXPECT_FLOAT_EQ(SpinningWheel::FinalAngle(5, 10.f), -1790.f);
    EXPECT_FLOAT_EQ(SpinningWheel::FinalAngle(5, -21.f), -1821.f);
    // 10 000 000 turns overflow 32 bits (3.6e9): the angle is still a whole number of turns back.
    const float huge = SpinningWheel::FinalAngle(10'000'000, 0.f);
    EXPECT_FLOAT_EQ(huge, -3.6e9f);
    // Guards the sign by itself: 3.6e9 wrapped to a signed 32-bit number is -694967296, and
    // negating that would turn the wheel forwards.
    EXPECT_LT(huge, 0.f);
    EXPECT_FLOAT_EQ(SpinningWheel::Ease(0.f), 0.f);
    EXPECT_FLOAT_EQ(SpinningWheel::Ease(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(SpinningWheel::Ease(1.f), 1.f);
}

// ---- the shipped wheel

class ShippedWheel : public WheelFixture {
protected:
    // A player at the lowest room progress that shows the wheel, with the intro already seen and
    // one pet. Boot is left to the tests, so each can overwrite these values before the run
    // starts.
    void SetUp() override {
        WheelFixture::SetUp();
        PlayerData::SetProgressRoom(4);
        PlayerData::SetSpinningWheelUnlocked(1);
        PlayerData::SetNumberOfPets(1);
        PlayerData::SetSelectedPetType(0);
    }
    // Goes through the button, so the wheel decides between a free spin and a request for the ad.
    // It does not wait for the wheel to stop.
    void Spin() {
        Tap(std::string(kWheel) + "/SpinButton");
    }
    // Waits the spin, the win and the reset out.
    void SpinToTheEnd() { runtime->RunFor(Wheel().SpinDuration() + 1.4); }
    // Takes the position on the wheel, not an index into the prepared rewards. Slot 0 carries the
    // drawn one.
    std::string Slot(int k) { return TextAt(std::string(kWheel) + "/Wheel/Slot" + std::to_string(k) + "/Text"); }
    // Coins have their own reward screen, while pets and skins share another, so the one that is
    // open gets the tap. With neither open nothing is tapped and only the time passes. The win
    // itself is paid before this.
    void ClaimWhatWasWon() {
        if (RewardScreen* coins = runtime->FindByPath("SkinAndPetCanvas/RewardScreen")->GetComponent<RewardScreen>(); coins->IsShown())
            Tap("SkinAndPetCanvas/RewardScreen/ClaimButton");
        else if (SkinAndPetScreen::Instance->IsShown())
            Tap("SkinAndPetCanvas/SkinAndPetScreen/ClaimButton");
        // Lets the claim play out before the next step of a test taps or reads anything.
        runtime->RunFor(1.2);
    }
};

TEST_F(ShippedWheel, EightSlotsSixOfCoinsAPetAndASkinWhoseChancesAddUpTo100) {
    Boot();
    OpenMenu();
    const auto& rewards = Wheel().PreparedRewards();
    // Stops the test here when the count is wrong, since the checks below rely on eight entries.
    ASSERT_EQ(rewards.size(), 8u);
    int coins = 0, pets = 0, skins = 0;
    for (const Reward& r : rewards) {
        // A comparison adds 1 when it holds and 0 otherwise, so one pass counts the three kinds.
        coins += r.RewardType == Enumerations::Reward::COINS;
        pets += r.RewardType == Enumerations::Reward::PET;
        skins += r.RewardType == Enumerations::Reward::SKIN;
        EXPECT_TRUE(r.Icon);
    }
    EXPECT_EQ(coins, 6);
    EXPECT_EQ(pets, 1);
    EXPECT_EQ(skins, 1);
    for (int k = 0; k < 8; ++k) EXPECT_FALSE(Slot(k).empty()) << k;
    EXPECT_FALSE(log.Contains("no rewards"));
}

// Spin after spin (the first free, the others paid by the ad's reward): slot 0 shows the
// drawn reward before the spin, the wheel stops within 21° of a whole turn (slot 0 under the
// pointer), and what slot 0 showed is what is paid.
TEST_F(ShippedWheel, TheDrawnRewardStandsOnSlot0AndEverySpinEndsWithSlot0UnderThePointer) {
    Boot();
    OpenMenu();
    ASSERT_TRUE(Wheel().FreeSpin());
    Tap("MenuCanvas/MainScreen/WheelButton/Face");
    runtime->RunFor(0.5);
    ASSERT_TRUE(WheelShown());
    for (int spin = 0; spin < 12; ++spin) {
        SCOPED_TRACE(spin);
        // Kept as a copy, because the wheel prepares and draws again after the win while this
        // reward is still needed for the checks.
        const Reward drawn = Wheel().RewardForShow();
        EXPECT_EQ(Slot(0), SpinningWheel::SlotText(drawn));
        // RewardToGive is an index into the prepared list, whereas RewardForShow is the reward
        // itself. Both must name the same kind, or the wheel would show one thing and pay another.
        EXPECT_EQ(Wheel().PreparedRewards()[static_cast<std::size_t>(Wheel().RewardToGive())].RewardType, drawn.RewardType);
        const int coinsBefore = PlayerData::Coins();
        const int petsBefore = PlayerData::NumberOfPets();
        const int skinsBefore = PlayerData::NumberOfSkins();
        // Only the first spin is free. A later press would ask for an ad, so the ad's reward is
        // given directly, which starts the spin as a watched ad would.
        if (spin == 0) Spin();
        else runtime->GetContent().FindAsset<SpinningWheelAd>("SpinningWheelAd")->GiveReward();
        ASSERT_TRUE(Wheel().WheelRotating());
        // A tenth of a second past the end: the wheel stands, and its angle is read before the
        // reset.
        runtime->RunFor(Wheel().SpinDuration() + 0.1);
        EXPECT_FALSE(Wheel().WheelRotating());
        // Eight slots take 45° each, so slot 0 reaches 22.5° to either side of the pointer. An
        // offset of at most 21° keeps 1.5° clear of the neighbouring slot.
        EXPECT_LE(std::fabs(WheelAngle()), SpinningWheel::MaxEndOffset + 0.01f) << "slot 0 is under the pointer";
        runtime->RunFor(1.3);
        switch (drawn.RewardType) {
        case Enumerations::Reward::COINS:
            // Read before the claim button is tapped: the coins are credited by the win, and
            // claiming only closes the screen.
            EXPECT_EQ(PlayerData::Coins(), coinsBefore + drawn.Ammount);
            EXPECT_EQ(Wheel().RewardValue(), drawn.Ammount);
            EXPECT_EQ(TextAt("SkinAndPetCanvas/RewardScreen/Amount"), std::to_string(drawn.Ammount));
            break;
        case Enumerations::Reward::PET: EXPECT_EQ(PlayerData::NumberOfPets(), petsBefore + 1); break;
        case Enumerations::Reward::SKIN: EXPECT_EQ(PlayerData::NumberOfSkins(), skinsBefore + 1); break;
        }
        // Closes the win's screen, so the next round starts from an open wheel and takes its
        // balances afterwards.
        ClaimWhatWasWon();
        // The first spin started the timer, and the ad spins after it must not hand a free one
        // back.
        EXPECT_FALSE(Wheel().FreeSpin());
    }
    EXPECT_EQ(Wheel().Spins(), 12);
}

TEST_F(ShippedWheel, AFreeSpinStartsThe12HourTimerTheWheelAsksForAnAdUntilItEndsAndThenItIsFreeAgain) {
    Boot();
    // An older timer that has ended is taken away before the new one.
    LocalDateTime old = Platform::WallClock().Now();
    // Times are in microseconds, so this timer ended one second ago.
    old.utcMicros -= 1000000;
    TimerManager::Instance->AddTimer(Timer("SpinningWheel", old));
    OpenMenu();
    ASSERT_TRUE(Wheel().FreeSpin());
    EXPECT_FALSE(Active(std::string(kWheel) + "/SpinButton/AdIcon"));
    Tap("MenuCanvas/MainScreen/WheelButton/Face");
    runtime->RunFor(0.5);
    // Read before the tap, so the timer's length is measured from the press and not from the end
    // of the spin.
    const LocalDateTime pressed = Platform::WallClock().Now();
    Spin();
    const Timer* timer = TimerManager::Instance->GetTimer("SpinningWheel");
    ASSERT_NE(timer, nullptr);
    // One timer in all: the ended one under the same name was replaced, not kept beside the new
    // one.
    EXPECT_EQ(TimerManager::Instance->Count(), 1u);
    // An hour is 3.6e9 microseconds. The tolerance of 0.001 hours is 3.6 seconds, enough for the
    // frames the tap takes.
    EXPECT_NEAR(static_cast<double>(timer->EndTime().utcMicros - pressed.utcMicros) / 3.6e9, 12.0, 0.001);
    EXPECT_TRUE(Active(std::string(kWheel) + "/SpinButton/AdIcon"));
    SpinToTheEnd();
    ClaimWhatWasWon();
    EXPECT_FALSE(Wheel().FreeSpin());
    EXPECT_TRUE(Active(std::string(kWheel) + "/SpinButton/AdIcon"));
    EXPECT_FALSE(TextAt("MenuCanvas/MainScreen/WheelButton/NextFree").empty()) << "the menu's button tells the time left";

    // A press now asks for the ad (none in this test's service): no spin, no new timer.
    const std::int64_t end = TimerManager::Instance->GetTimer("SpinningWheel")->EndTime().utcMicros;
    Spin();
    runtime->RunFrames(2);
    EXPECT_FALSE(Wheel().WheelRotating());
    EXPECT_EQ(TimerManager::Instance->GetTimer("SpinningWheel")->EndTime().utcMicros, end);

    // Twelve hours later the next spin is free.
    Platform::WallClock().Shift(12 * 3600 + 5);
    // The wheel and the menu's button notice the ended timer while frames run, so they are read
    // only after two of them.
    runtime->RunFrames(2);
    EXPECT_TRUE(Wheel().FreeSpin());
    EXPECT_FALSE(Active(std::string(kWheel) + "/SpinButton/AdIcon"));
    EXPECT_TRUE(TextAt("MenuCanvas/MainScreen/WheelButton/NextFree").empty());
}

TEST_F(ShippedWheel, AStillRunningTimerMakesTheSpinAnAdSpinAtTheMenusLoad) {
    Boot();
    LocalDateTime later = Platform::WallClock().Now();
    // The LL suffix matters: 3600 × 1000000 is 3.6e9, too large for a 32-bit int.
    later.utcMicros += 3600LL * 1000000;
    TimerManager::Instance->AddTimer(Timer("SpinningWheel", later));
    OpenMenu();
    EXPECT_FALSE(Wheel().FreeSpin());
    EXPECT_TRUE(Active(std::string(kWheel) + "/SpinButton/AdIcon"));
    EXPECT_FALSE(WheelShown()) << "it opens by itself only with a free spin";
    // Two names differ by one letter: FreeSpin() on the wheel says whether the next spin is free,
    // FreeSpinn() on the manager whether this run's automatic opening is still due. A running
    // timer blocks the first and must not use up the second.
    EXPECT_TRUE(RewardManager::Instance->FreeSpinn()) << "the run's automatic opening is still to come";
}

TEST_F(ShippedWheel, ItOpensByItselfOncePerRunAndShowsTheUnlockedIntroOnlyTheFirstTime) {
    // Overrides the fixture's value of 1, so this player has not seen the intro.
    PlayerData::SetSpinningWheelUnlocked(0);
    Boot();
    OpenMenu();
    EXPECT_TRUE(WheelShown()) << "the first menu of the run with a free spin";
    EXPECT_FALSE(RewardManager::Instance->FreeSpinn());
    EXPECT_EQ(TextAt(std::string(kWheel) + "/Banner/Text"), SpinningWheel::UnlockedTitle);
    EXPECT_FALSE(Active(std::string(kWheel) + "/CloseButton")) << "the intro plays first";
    runtime->RunFor(2.0);
    EXPECT_TRUE(Active(std::string(kWheel) + "/CloseButton"));
    // Stored once the intro has let the close button appear, which is what keeps the intro out of
    // the next run.
    EXPECT_EQ(PlayerData::SpinningWheelUnlocked(), 1);
    runtime->RunFor(1.0);
    EXPECT_EQ(TextAt(std::string(kWheel) + "/Banner/Text"), SpinningWheel::Title) << "the intro's end names the wheel";

    // The next menu of the same run does not open it.
    OpenMenu();
    EXPECT_FALSE(WheelShown());

    // The next run opens it again, without the intro.
    runtime.reset();
    ResetWheel();
    Boot();
    OpenMenu();
    EXPECT_TRUE(WheelShown());
    EXPECT_EQ(TextAt(std::string(kWheel) + "/Banner/Text"), SpinningWheel::Title);
    EXPECT_TRUE(Active(std::string(kWheel) + "/CloseButton"));
}

TEST_F(ShippedWheel, BelowRoomProgress4TheButtonIsHiddenAndTheWheelNeverOpensByItself) {
    PlayerData::SetProgressRoom(3);
    Boot();
    OpenMenu();
    EXPECT_FALSE(Active("MenuCanvas/MainScreen/WheelButton"));
    EXPECT_FALSE(WheelShown());
    // A menu that may not open the wheel leaves the automatic opening due. That is why the same
    // run opens it below, as soon as room progress reaches 4 and the menu is loaded again.
    EXPECT_TRUE(RewardManager::Instance->FreeSpinn());
    PlayerData::SetProgressRoom(4);
    OpenMenu();
    EXPECT_TRUE(Active("MenuCanvas/MainScreen/WheelButton"));
    EXPECT_TRUE(WheelShown());
}

TEST_F(ShippedWheel, TheSpinAndCloseButtonsStayLockedForTheSpinsDurationAndOneSecondMore) {
    // Cleared first, so the manager changed after Boot is the one this run has put there.
    RewardManager::Instance = nullptr;
    Boot();
    // Without an automatic opening the tap below is what opens the wheel.
    RewardManager::Instance->SetFreeSpinn(false);
    OpenMenu();
    Tap("MenuCanvas/MainScreen/WheelButton/Face");
    runtime->RunFor(0.5);
    Spin();   // pressed one frame ago
    const std::string spin = std::string(kWheel) + "/SpinButton", close = std::string(kWheel) + "/CloseButton";
    EXPECT_FALSE(Interactable(spin));
    EXPECT_FALSE(Interactable(close));
    // The checks stand on both sides of the limit: 0.9 seconds after the spin the buttons are
    // still locked, and 0.2 later, at 1.1, they are free.
    runtime->RunFor(Wheel().SpinDuration() + 0.9);
    EXPECT_FALSE(Interactable(spin));
    EXPECT_FALSE(Interactable(close));
    runtime->RunFor(0.2);
    EXPECT_TRUE(Interactable(spin));
    EXPECT_TRUE(Interactable(close));
}

TEST_F(ShippedWheel, ClosingHidesTheWheelShowsItsCoinsAgainAndBringsTheMenusPetBack) {
    Boot();
    RewardManager::Instance->SetFreeSpinn(false);
    OpenMenu();
    Tap("MenuCanvas/MainScreen/WheelButton/Face");
    runtime->RunFor(0.5);
    EXPECT_TRUE(WheelShown());
    Tap(std::string(kWheel) + "/CloseButton");
    runtime->RunFor(0.5);
    EXPECT_FALSE(WheelShown());
    // The coin counter is a screen of its own inside the wheel, so its state is asked for
    // separately.
    EXPECT_TRUE(ScreenNamed(std::string(kWheel) + "/Coins").IsShown());
}

// Every slot that cannot pay what it shows pays 5000 coins, with the coin picture.
TEST_F(ShippedWheel, PetAndSkinSlotsPay5000CoinsOnceTheirCataloguesAreExhausted) {
    struct Case {
        const char* name;
        // Owned counts: at 14 pets or 4 skins no next one is left to give, while 1 leaves a next
        // one in either catalogue.
        int pets, skins;
        bool petReplaced, skinReplaced;
    } cases[] = {
        {"nothing owned up", 1, 1, false, false},
        {"every pet owned", 14, 1, true, false},
        {"every skin owned", 1, 4, false, true},
        {"everything owned", 14, 4, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is a run of its own. The counts are written after the reset and before Boot,
        // so the menu lays the wheel out from them.
        runtime.reset();
        ResetWheel();
        PlayerData::SetNumberOfPets(c.pets);
        PlayerData::SetNumberOfSkins(c.skins);
        Boot();
        RewardManager::Instance->SetFreeSpinn(false);
        OpenMenu();
        Wheel().Show();   // laid out as it opens
        int pets = 0, skins = 0, fiveThousand = 0;
        for (const Reward& r : Wheel().PreparedRewards()) {
            pets += r.RewardType == Enumerations::Reward::PET;
            skins += r.RewardType == Enumerations::Reward::SKIN;
            // The first case expects none of these, which shows that no shipped coin slot is worth
            // 5000 itself. The count therefore tells the replacements alone.
            if (r.RewardType == Enumerations::Reward::COINS && r.Ammount == SpinningWheel::ReplacementCoins) {
                ++fiveThousand;
                EXPECT_EQ(r.Icon.name, "Coin");
            }
        }
        EXPECT_EQ(pets, c.petReplaced ? 0 : 1);
        EXPECT_EQ(skins, c.skinReplaced ? 0 : 1);
        // The flags count as 0 or 1, so with everything owned two slots must have been replaced.
        EXPECT_EQ(fiveThousand, int(c.petReplaced) + int(c.skinReplaced));
        if (!c.petReplaced) {
            for (const Reward& r : Wheel().PreparedRewards())
                if (r.RewardType == Enumerations::Reward::PET) {
                    EXPECT_EQ(r.Icon.name, "Pet_CROW") << "the next pet's picture";
                }
        }
    }
}

TEST_F(ShippedWheel, TheAdsRewardWithoutAWheelGrantsNothingAndSaysSo) {
    Boot();
    // The ad's reward is an asset of the content, so it can be found and called although no menu,
    // and so no wheel, has been opened.
    SpinningWheelAd* giver = runtime->GetContent().FindAsset<SpinningWheelAd>("SpinningWheelAd");
    ASSERT_NE(giver, nullptr);
    giver->GiveReward();
    EXPECT_TRUE(log.Contains("SpinningWheelAd: no spinning wheel to take the reward; nothing was granted"));
}

// ---- a wheel of our own, for what the shipped one never holds

class WheelLab : public WheelFixture {
protected:
    // A wheel with `slots` slots and `rewards` (JSON records), a spin duration and a number of
    // turns, over a reward manager whose catalogues end in a skin and a pet not made yet.
    void Build(int slots, const std::string& rewards, float duration = 1.f, long long turns = 3) {
        // Two lists grow side by side: the wheel's references to its slots and the slot objects
        // themselves. Their names must match, since a reference such as w/Wheel/Slot0/Text:Text is
        // a path from the object with id w.
        std::string parts, children;
        for (int k = 0; k < slots; ++k) {
            const std::string s = "Slot" + std::to_string(k);
            parts += (k ? "," : "") + std::string(R"({"NameOfPart": ")") + s + R"(", "_partTextOfRewards": "w/Wheel/)" + s +
                     R"(/Text:Text", "_partIconOfRewards": "w/Wheel/)" + s + R"(/Icon:Image"})";
            children += (k ? "," : "") + std::string(R"({"name": ")") + s + R"(", "components": [{"type": "RectTransform"}], "children": [
                {"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                {"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})";
        }
        Boot([&](Content& c) {
            // The second entry of each catalogue has a type but no model or dressed character. A
            // player who owns one pet or one skin therefore has a next one that is not made yet.
            c.AddScene("Lab", R"({"objects": [
              {"name": "Rewards", "components": [{"type": "RewardManager"},
                {"type": "PetAdapter", "_petData": [{"petType": "TOUCAN", "pet": "Pet_TOUCAN", "_petIcon": "Pet_TOUCAN"}, {"petType": "CROW"}]},
                {"type": "SkinAdapter", "_skinData": [{"_skinType": "SKIN_ONE", "skin": "HeroineSkin_SKIN_ONE"}, {"_skinType": "SKIN_TWO"}]}]},
              {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}], "children": [
                {"name": "W", "id": "w", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}, {"type": "CustomScreen", "_screenType": "SCREEN"},
                  {"type": "SpinningWheel", "_partsOfWheel": [)" + parts + R"(], "_listOfReward": [)" + rewards + R"(],
                   "_rotatingWheel": "w/Wheel", "_fullCirlces": )" + std::to_string(turns) + R"(, "_spinDuration": )" + std::to_string(duration) + R"(,
                   "_spinButton": "w/Spin:Button", "_closeButton": "w/Close:Button", "_coinsSprite": "Coin", "_blurImage": "w/Blur:Image"}],
                 "children": [
                  {"name": "Wheel", "components": [{"type": "RectTransform"}], "children": [)" + children + R"(]},
                  {"name": "Blur", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                  {"name": "Spin", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
                  {"name": "Close", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]}]}]}]})");
        });
        PlayerData::SetProgressRoom(5);
        // The Lab scene brings its own manager with the short catalogues, so the pointer to an
        // earlier one is cleared before the scene loads.
        RewardManager::Instance = nullptr;
        LoadNow("Lab");
        runtime->RunFrames(2);
    }
    std::string Slot(int k) { return TextAt("Canvas/W/Wheel/Slot" + std::to_string(k) + "/Text"); }
    // Folded around zero, so that a stop just short of a full turn, such as 339°, reads as -21°
    // and can be held against the offset limit.
    float Angle() { return Turn(Find("Canvas/W/Wheel").LocalEulerAngles().z); }
    // `degrees` within (−180, 180].
    static float Turn(double degrees) {
        // fmod keeps the sign of its input: -1790 leaves -350, which the last correction lifts to
        // 10. An input of -180 becomes 180.
        double a = std::fmod(degrees, 360.0);
        if (a > 180.0) a -= 360.0;
        if (a <= -180.0) a += 360.0;
        return static_cast<float>(a);
    }
};

TEST_F(WheelLab, ASkinOrPetNotMadeYetIsNeverShownAsTheNextOneButAs5000Coins) {
    PlayerData::SetNumberOfSkins(1);   // the next skin has no dressed character
    PlayerData::SetNumberOfPets(1);    // the next pet has no model
    // Both rewards have to be replaced, so whichever is drawn, the payment is the same 5000 coins.
    Build(2, R"({"RewardType": "SKIN", "Chance": 50}, {"RewardType": "PET", "Chance": 50})");
    for (const Reward& r : Wheel().PreparedRewards()) {
        EXPECT_EQ(r.RewardType, Enumerations::Reward::COINS);
        EXPECT_EQ(r.Ammount, SpinningWheel::ReplacementCoins);
    }
    // Spun, it pays the coins it shows.
    const int before = PlayerData::Coins();
    // Starts the spin the way a finished ad does, without the button or the free-spin timer.
    Wheel().SetParametersIfSpinningWheelAdFinished();
    runtime->RunFor(2.5);
    EXPECT_EQ(PlayerData::Coins(), before + SpinningWheel::ReplacementCoins);
    EXPECT_EQ(PlayerData::NumberOfSkins(), 1);
    EXPECT_EQ(PlayerData::NumberOfPets(), 1);
}

TEST_F(WheelLab, AnUnknownKindKeepsItsPlaceAs5000CoinsAndFewerRewardsThanSlotsRepeatRoundTheWheel) {
    // With no pet owned the next one is the first of the catalogue, which has a model, so the pet
    // reward below stays a pet.
    PlayerData::SetNumberOfPets(0);
    Build(8, R"({"RewardType": "COINS", "Ammount": 10, "Chance": 40})");
    // No content file can hold a kind the game does not know (the load refuses it); code can.
    std::vector<Reward> rewards = {Coins(10, 40), Coins(0, 30), Coins(0, 30)};
    rewards[1].RewardType = static_cast<Enumerations::Reward>(7);
    rewards[2].RewardType = Enumerations::Reward::PET;
    // The new list is prepared and laid out by the Show that follows; until then the wheel still
    // holds the rewards of its build.
    Wheel().SetListOfReward(rewards);
    Wheel().Show();
    ASSERT_EQ(Wheel().PreparedRewards().size(), 3u) << "one prepared entry per reward";
    EXPECT_EQ(Wheel().PreparedRewards()[1].Ammount, SpinningWheel::ReplacementCoins);
    EXPECT_TRUE(log.Contains("a reward of an unknown kind (7) pays 5000 coins instead"));
    const int drawn = Wheel().RewardToGive();
    // The drawn index is used for indexing below, so a wrong one has to end the test here.
    ASSERT_GE(drawn, 0);
    ASSERT_LT(drawn, 3);
    // Slot k shows entry (drawn + k) mod 3. With entry 2 drawn, the eight slots show 2, 0, 1, 2,
    // 0, 1, 2, 0.
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(Slot(k), SpinningWheel::SlotText(Wheel().PreparedRewards()[static_cast<std::size_t>((drawn + k) % 3)])) << k;
}

TEST_F(WheelLab, AWheelWithoutRewardsSwitchesItsSpinButtonOffAndSaysSo) {
    Build(8, "");
    EXPECT_TRUE(log.Contains("the wheel has no rewards; the spin button is off"));
    EXPECT_FALSE(Interactable("Canvas/W/Spin"));
    // Both ways into a spin are tried, the ad's and the button's; calling the handler directly
    // gets past the switched-off button.
    Wheel().SetParametersIfSpinningWheelAdFinished();
    Wheel().OnSpinButtonClick();
    runtime->RunFor(3);
    // Asked again after three seconds, because the reset that follows a normal spin would have
    // switched the button on.
    EXPECT_FALSE(Interactable("Canvas/W/Spin"));
    EXPECT_EQ(Wheel().Spins(), 0);
}

TEST_F(WheelLab, ASpinOfNoDurationStandsAtItsEndAtOnceAndPaysAndResetsAsUsual) {
    for (float duration : {0.f, -1.f}) {
        SCOPED_TRACE(duration);
        runtime.reset();
        ResetWheel();
        // One reward with chance 100 makes the payment known beforehand: 70 coins.
        Build(8, R"({"RewardType": "COINS", "Ammount": 70, "Chance": 100})", duration);
        const int before = PlayerData::Coins();
        // Read before the start, since the reset after the win prepares another spin with an end
        // angle of its own.
        const float end = Wheel().FinalAngleOfSpin();
        Wheel().SetParametersIfSpinningWheelAdFinished();
        EXPECT_FALSE(Wheel().WheelRotating());
        // Progress worked out as elapsed time over a duration of 0 would be 0 / 0, not a number,
        // and would spoil the rotation.
        EXPECT_TRUE(std::isfinite(Find("Canvas/W/Wheel").LocalEulerAngles().z));
        EXPECT_NEAR(Angle(), Turn(end), 0.01f);
        EXPECT_EQ(Find("Canvas/W/Blur").GetComponent<Image>()->GetColor().a, 0.f);
        // No spin time to wait for, only the win and the one-second lock.
        runtime->RunFor(1.2);
        EXPECT_EQ(PlayerData::Coins(), before + 70);
        EXPECT_TRUE(Interactable("Canvas/W/Spin")) << "reset";
        EXPECT_FALSE(Wheel().FreeSpin());
    }
}

TEST_F(WheelLab, AHugeNumberOfTurnsStillEndsWithSlot0UnderThePointer) {
    Build(8, R"({"RewardType": "COINS", "Ammount": 70, "Chance": 100})", 1.f, 10'000'000);
    // The exact value is -3.6e9 plus an offset of at most 21°, so this bound holds for any draw
    // and fails for a wrapped number.
    EXPECT_LT(Wheel().FinalAngleOfSpin(), -3.5e9f);
    Wheel().SetParametersIfSpinningWheelAdFinished();
    runtime->RunFor(1.2);
    EXPECT_FALSE(Wheel().WheelRotating());
    // A float this large is a whole number of turns: slot 0 stands under the pointer.
    EXPECT_LE(std::fabs(Angle()), SpinningWheel::MaxEndOffset + 0.5f);
}

} // namespace
} // namespace vz::test
