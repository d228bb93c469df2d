// The shop's watch-ad button in the shipped game: a watched "item_get" ad pays the shop's ad
// coins once, at the counter's coin event; an ad closed before its end, or none to show, pays
// nothing.
#include "game/core/PlayerData.h"
#include "support/ShippedRun.h"
#include "platform/sdk/MediationSdk.h"
#include "platform/sdk/StandIns.h"

#include <gtest/gtest.h>

namespace vz::test {
namespace {

const char* kShopOpen =
    "0 pref BenchmarkQualitySet int 2\n0 pref SinglePlayerCurrentRoom int 2\n0 pref ProgressRoom int 2\n0 pref SubscribeScreen int 1\n"
    "4 press MenuCanvas/MainScreen/ShopButton/Face\n5 press MenuCanvas/ItemScreen/WatchAdButton\n";

struct AdCase {
    const char* name;
    const char* extra;   // more script
    bool closeEarly;     // closed by the player before its countdown ends
    int paid;
};

TEST(ShopAd, AWatchedAdPaysTheShopsCoinsOnceAndAFailedOneNothing) {
    const AdCase cases[] = {
        {"watched", "", false, 100},
        {"closed before its end", "", true, 0},
        {"no ad to show", "0 fill off\n", false, 0},
    };
    for (const AdCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The SDK stand-ins are the process's: each case starts them afresh, as a new run does.
        sdk::StandIns::Reset();
        sdk::MediationSdk::Instance().Reset();
        ShippedRun run;
        ASSERT_TRUE(run.Start(std::string(c.extra) + kShopOpen)) << run.Error();
        run.RunUntil(5.2);
        ASSERT_EQ(run.Scene(), "MenuScene");
        const int before = PlayerData::Coins();
        if (c.closeEarly) {
            ASSERT_TRUE(sdk::MediationSdk::Instance().ShowingAd().has_value());
            EXPECT_TRUE(sdk::MediationSdk::Instance().Close());
        }
        run.RunUntil(40);
        EXPECT_FALSE(sdk::MediationSdk::Instance().ShowingAd().has_value());
        EXPECT_EQ(PlayerData::Coins() - before, c.paid);
        run.Stop();
        EXPECT_EQ(run.Lines({"\"name\":\"ItemAdFinished\""}).size(), c.paid > 0 ? 1u : 0u);
    }
}

} // namespace
} // namespace vz::test
