// A long session does not grow the stand-in SDKs' histories without end (the soak found
// them holding every analytics event of the session).
#include "platform/sdk/CloudSdk.h"
#include "platform/sdk/SdkHistory.h"

#include <gtest/gtest.h>

#include <string>

namespace vz::sdk {
namespace {

TEST(SdkHistory, KeepsTheLatestEntriesInOrderAndNeverMoreThanTwiceItsSize) {
    SdkHistory<int, 4> history;
    for (int i = 0; i < 3; ++i) history.Add(i);
    EXPECT_EQ(history.Entries(), (std::vector<int>{0, 1, 2})) << "a short history is whole";
    for (int i = 3; i < 1000; ++i) {
        history.Add(i);
        const auto& e = history.Entries();
        ASSERT_LE(e.size(), 8u);
        ASSERT_GE(e.size(), 4u);
        for (std::size_t k = 0; k < e.size(); ++k) ASSERT_EQ(e[k], i - static_cast<int>(e.size() - 1 - k)) << "after " << i;
    }
}

TEST(SdkHistory, AnalyticsEventsOfALongSessionAreNotAllKept) {
    CloudSdk& cloud = CloudSdk::Instance();
    cloud.Reset();
    cloud.SetAnalyticsCollectionEnabled(true);
    for (int i = 0; i < 20000; ++i) cloud.LogEvent("battle_room_start", {{"battle_room", std::to_string(i)}});
    EXPECT_LE(cloud.LoggedEvents().size(), 128u);
    ASSERT_FALSE(cloud.LoggedEvents().empty());
    EXPECT_EQ(cloud.LoggedEvents().back().name, "battle_room_start");
    cloud.Reset();
}

} // namespace
} // namespace vz::sdk
