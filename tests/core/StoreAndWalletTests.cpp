// The progress store's defaults and the coin wallet.
#include "game/core/AllTimeEvents.h"
#include "game/core/CoinCounter.h"
#include "game/core/GameConfiguration.h"
#include "game/core/PlayerData.h"
#include "platform/Log.h"
#include "platform/Platform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

namespace {

using ::testing::ElementsAre;

struct CoinWatcher {
    std::vector<int> totals;
    void OnCoins(int total) { totals.push_back(total); }
};

class StoreAndWallet : public ::testing::Test {
protected:
    void SetUp() override {
        vz::Platform::UseMemoryStandIns();
        AllTimeEvents::ChangingAmountOfCoins.Add<&CoinWatcher::OnCoins>(&watcher);
    }
    void TearDown() override {
        // Remove names the same method and object as Add. The event is static and outlives the
        // fixture, so an entry left behind would point at a destroyed watcher.
        AllTimeEvents::ChangingAmountOfCoins.Remove<&CoinWatcher::OnCoins>(&watcher);
        vz::Platform::Reset();
    }
    CoinWatcher watcher;
    vz::LogCapture log;
};

TEST_F(StoreAndWallet, AFreshInstallReadsTheDefaults) {
    EXPECT_EQ(PlayerData::Coins(), 0);
    EXPECT_EQ(PlayerData::NumberOfSkins(), 1);
    EXPECT_EQ(PlayerData::NumberOfPets(), 0);
    EXPECT_EQ(PlayerData::SelectedPetType(), -1);
    EXPECT_EQ(PlayerData::NumberOfTimesAllChaptersPassed(), 1);
    EXPECT_EQ(PlayerData::InstallVersion(), "0.0.0");
    EXPECT_EQ(PlayerData::CurrentRoom(), 0);
    EXPECT_EQ(PlayerData::ResolutionWidth(), 0.f);
    // Checked after the reads above: falling back to a default must not write the key into the
    // store.
    EXPECT_FALSE(vz::Platform::Prefs().HasKey("SinglePlayerCurrentRoom"));
}

TEST_F(StoreAndWallet, EveryWalletChangeRaisesTheTotalReadBack) {
    CoinCounter::Instance().CoinsColected(0);   // no change still raises
    CoinCounter::Instance().CoinsColected(30);
    CoinCounter::Instance().CoinsColected(12);
    CoinCounter::Instance().SpentCoins(40);
    // The running totals, not the amounts: 0, 0 + 30 = 30, 30 + 12 = 42, 42 - 40 = 2.
    EXPECT_THAT(watcher.totals, ElementsAre(0, 30, 42, 2));
    EXPECT_EQ(vz::Platform::Prefs().GetInt("CoinsCollected"), 2);
}

TEST_F(StoreAndWallet, TheWalletNeitherWrapsNorGoesBelowZero) {
    // Only 5 coins of headroom: adding 100 would overflow an int, so the wallet has to stop at
    // INT_MAX and log it.
    PlayerData::SetCoins(INT_MAX - 5);
    CoinCounter::Instance().CoinsColected(100);
    EXPECT_EQ(PlayerData::Coins(), INT_MAX);
    EXPECT_TRUE(log.Contains("outside the wallet's range"));
    PlayerData::SetCoins(10);
    // Drops the totals recorded so far, so the emptiness check below covers the two refused spends
    // alone.
    watcher.totals.clear();
    CoinCounter::Instance().SpentCoins(11);
    // A negative spend would otherwise pay out: 10 - (-3) = 13. It is refused like the spend of
    // 11, which is one coin too many.
    CoinCounter::Instance().SpentCoins(-3);
    EXPECT_EQ(PlayerData::Coins(), 10);
    EXPECT_TRUE(watcher.totals.empty());
    EXPECT_EQ(log.Count("Cannot spend"), 2);
}

TEST_F(StoreAndWallet, APetNoticeCountsAsSeenByPresenceAlone) {
    EXPECT_FALSE(PlayerData::PetNotificationSeen(3));
    // The stored value is 0, yet the notice counts as seen: the key's existence decides, so
    // clearing a notice means deleting its key.
    vz::Platform::Prefs().SetInt("PetNotification_3", 0);
    EXPECT_TRUE(PlayerData::PetNotificationSeen(3));
}

TEST(GameConfigurationFlags, StartValuesComeBackOnReset) {
    GameConfiguration::SetAdsOff(true);
    GameConfiguration::SetInvincibility(true);
    GameConfiguration::SetPuzzleMode(Enumerations::PuzzleMode::PIPE);
    GameConfiguration::SetBuildIndex(4);
    // The flags are static and shared by the whole process, so a test that sets them has to put
    // them back for the tests that follow.
    GameConfiguration::Reset();
    EXPECT_FALSE(GameConfiguration::AdsOff());
    EXPECT_FALSE(GameConfiguration::Invincibility());
    EXPECT_EQ(GameConfiguration::PuzzleMode(), Enumerations::PuzzleMode::LOCK);
    EXPECT_EQ(GameConfiguration::BuildIndex(), -1);
    // YES is 0 and NO is 1, so casting this enum to bool gives the opposite of its name. Compare
    // with the enumerators instead.
    EXPECT_EQ(static_cast<int>(Enumerations::GamePaused::YES), 0);
    EXPECT_EQ(static_cast<int>(Enumerations::GamePaused::NO), 1);
    EXPECT_EQ(static_cast<int>(Enumerations::BuildingType::PIER_2_BUILDING_ONE), 23);
    EXPECT_EQ(static_cast<int>(Enumerations::BuildingType::CHIEF_BUILDING_SIX), 68);
    EXPECT_EQ(static_cast<int>(Enumerations::RelicType::SWORD_RELIC), 32);
    EXPECT_EQ(vz::EnumName(Enumerations::PetType::MALLARD), "MALLARD");
    EXPECT_EQ(vz::EnumName(Enumerations::GameMode::REGULAR), "REGULAR");
}

} // namespace
