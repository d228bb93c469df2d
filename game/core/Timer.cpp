/*
 * Compares the end time with the wall clock on each update, so time spent with the app closed
 * counts too.
 */
#include "game/core/Timer.h"

#include "platform/Platform.h"

#include <fmt/format.h>

bool Timer::IsTimerFinished() const { return vz::Platform::WallClock().Now().utcMicros > _endTime.utcMicros; }

void Timer::Update() {
    if (IsTimerFinished()) {
        if (!_eventTriggered) {
            // Set before raising, so a handler that calls Update again cannot raise the event
            // twice.
            _eventTriggered = true;
            OnTimerFinished.Raise(_timerTag);
        }
        return;
    }
    _remainingTimeText = FormatRemaining(_endTime.utcMicros - vz::Platform::WallClock().Now().utcMicros);
}

std::string Timer::FormatRemaining(std::int64_t remainingMicros) {
    if (remainingMicros < 0) remainingMicros = 0;
    // Part seconds are cut off: 59.9 seconds read 00:59, and 3725 seconds read 01:02:05.
    std::int64_t total = remainingMicros / 1000000;
    std::int64_t hours = (total / 3600) % 24, minutes = (total / 60) % 60, seconds = total % 60;
    if (hours > 0) return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    return fmt::format("{:02}:{:02}", minutes, seconds);
}
