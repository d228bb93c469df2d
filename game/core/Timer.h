#pragma once
// A named countdown on the device's wall clock that survives restarts.
#include "engine/core/Event.h"
#include "platform/Clock.h"

#include <optional>
#include <string>

class Timer {
public:
    // Raised once per timer per run, in the first frame after its end has passed.
    static inline vz::OwnedEvent<Timer, const std::string&> OnTimerFinished{"Timer", "OnTimerFinished"};

    Timer(std::string timerTag, vz::LocalDateTime endTime) : _timerTag(std::move(timerTag)), _endTime(endTime) {}

    const std::string& TimerTag() const { return _timerTag; }
    void SetTimerTag(std::string tag) { _timerTag = std::move(tag); }
    vz::LocalDateTime EndTime() const { return _endTime; }
    void SetEndTime(vz::LocalDateTime t) { _endTime = t; }
    const std::optional<std::string>& RemainingTimeText() const { return _remainingTimeText; }
    void SetRemainingTimeText(std::optional<std::string> text) { _remainingTimeText = std::move(text); }
    // The local time now is later than the end (compared as instants).
    bool IsTimerFinished() const;

    void Update();

    // "hh:mm:ss" when the hours of the difference are above 0, else "mm:ss"; whole days
    // are not shown (25 hours read 01:00:00).
    static std::string FormatRemaining(std::int64_t remainingMicros);

private:
    std::string _timerTag;
    vz::LocalDateTime _endTime;
    std::optional<std::string> _remainingTimeText;
    bool _eventTriggered = false;
};
