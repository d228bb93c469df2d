// Frame pacing and the wall clock that timers and the absence check read.
#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/Log.h"

#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>

namespace vz {
namespace {

TEST(FrameClock, SimulatedStepIsFixedOrOneOverTheFrameRate) {
    struct Case { double step; int fps; double expected; };
    for (const Case c : {Case{0.0, 30, 1.0 / 30}, Case{0.0, 60, 1.0 / 60}, Case{0.0, 0, 1.0 / 60},
                         Case{0.0, -5, 1.0 / 60}, Case{0.02, 30, 0.02}}) {
        SimulatedFrameClock clock(c.step);
        EXPECT_EQ(clock.NextFrame(c.fps), c.expected);
        EXPECT_EQ(clock.NextFrame(c.fps), c.expected);
    }
}

TEST(FrameClock, RealClockKeepsFramesAtLeastOneStepApart) {
    RealFrameClock clock;
    EXPECT_EQ(clock.NextFrame(100), 0.01);   // the first frame is one step
    for (int i = 0; i < 3; ++i) EXPECT_GE(clock.NextFrame(100), 0.0099);
}

TEST(WallClock, SimulatedClockMovesOnlyWhenShifted) {
    SimulatedWallClock clock({1'767'268'800'000'000LL, 120});
    clock.Shift(3600.5);
    clock.Advance(-0.25);
    EXPECT_EQ(clock.Now(), (LocalDateTime{1'767'268'800'000'000LL + 3'600'250'000LL, 120}));
    LogCapture log;
    clock.Shift(std::numeric_limits<double>::quiet_NaN());
    clock.Shift(std::numeric_limits<double>::infinity());
    EXPECT_EQ(clock.Now().utcMicros, 1'767'268'800'000'000LL + 3'600'250'000LL);
    EXPECT_EQ(log.CountAtLeast(LogLevel::Error), 2);
}

// The offset is that of the shifted instant: a script that jumps from winter into summer
// sees the summer offset.
TEST(WallClock, SystemClockShiftsAndReadsTheOffsetAtTheShiftedInstant) {
    std::optional<std::string> oldTz;
    if (const char* tz = std::getenv("TZ")) oldTz = tz;
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);   // a rule, so no zone files are needed
    tzset();

    auto clock = MakeSystemWallClock();
    const LocalDateTime before = clock->Now();
    EXPECT_NEAR(static_cast<double>(before.utcMicros) / 1e6, static_cast<double>(std::time(nullptr)), 5.0);

    const std::int64_t july2030 = 1'909'483'200;     // 2030-07-05 12:00 UTC
    const std::int64_t january2031 = 1'925'294'400;  // 2031-01-04 12:00 UTC
    clock->Shift(static_cast<double>(july2030) - static_cast<double>(clock->Now().utcMicros) / 1e6);
    LocalDateTime summer = clock->Now();
    EXPECT_NEAR(static_cast<double>(summer.utcMicros) / 1e6, static_cast<double>(july2030), 5.0);
    EXPECT_EQ(summer.offsetMinutes, 120);
    clock->Shift(static_cast<double>(january2031 - july2030));
    EXPECT_EQ(clock->Now().offsetMinutes, 60);

    if (oldTz) setenv("TZ", oldTz->c_str(), 1);
    else unsetenv("TZ");
    tzset();
}

} // namespace
} // namespace vz
