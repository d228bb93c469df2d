// The platform hub: services installed by the app, memory stand-ins otherwise.
#include <gtest/gtest.h>

#include "platform/Platform.h"

#include <cstdio>

namespace vz {
namespace {

// Checks the process-wide Platform hub: what it hands out before anything is installed, after
// services are installed, and after it is emptied again. The services are shared by the whole
// process, so the tests call Reset to keep their data from leaking into one another.
constexpr std::int64_t kStandInStart = 1'767'268'800'000'000LL;   // 2026-01-01 12:00 UTC

TEST(Platform, ServicesAskedForEarlyAreMemoryStandIns) {
    Platform::Reset();
    Platform::Prefs().SetInt("ProgressRoom", 3);
    EXPECT_EQ(Platform::Prefs().GetInt("ProgressRoom"), 3);
    EXPECT_TRUE(Platform::Files().WriteText("chapters.txt", "1\n"));
    EXPECT_EQ(Platform::Files().ReadText("chapters.txt"), "1\n");
    EXPECT_FALSE(Platform::Resources().ReadText("brimlo_settings").has_value());
    EXPECT_EQ(Platform::WallClock().Now(), (LocalDateTime{kStandInStart, 0}));

    Platform::Reset();
    EXPECT_FALSE(Platform::Prefs().HasKey("ProgressRoom"));
    EXPECT_FALSE(Platform::Files().Exists("chapters.txt"));
}

TEST(Platform, InstalledServicesAreUsedUntilReplaced) {
    auto resources = std::make_unique<MemoryResources>();
    resources->Set("brimlo_settings", "{}");
    Platform::SetResources(std::move(resources));
    Platform::SetWallClock(std::make_unique<SimulatedWallClock>(LocalDateTime{42, 60}));
    EXPECT_EQ(Platform::Resources().ReadText("brimlo_settings"), "{}");
    EXPECT_EQ(Platform::WallClock().Now(), (LocalDateTime{42, 60}));
    // Shift takes seconds: 42 µs plus 1,000,000 µs gives 1,000,042.
    Platform::WallClock().Shift(1.0);
    EXPECT_EQ(Platform::WallClock().Now().utcMicros, 1'000'042);

    Platform::UseMemoryStandIns();
    EXPECT_FALSE(Platform::Resources().ReadText("brimlo_settings").has_value());
    EXPECT_EQ(Platform::WallClock().Now(), (LocalDateTime{kStandInStart, 0}));
    Platform::Reset();
}

TEST(Platform, AppVersionIsTheProjectVersion) {
    int major = -1, minor = -1, patch = -1;
    char rest = 0;
    // The trailing %c catches anything after the third number: "1.2.3" converts 3 fields, "1.2.3b"
    // converts 4 and "1.2" only 2.
    EXPECT_EQ(std::sscanf(Platform::AppVersion(), "%d.%d.%d%c", &major, &minor, &patch, &rest), 3)
        << Platform::AppVersion();
}

} // namespace
} // namespace vz
