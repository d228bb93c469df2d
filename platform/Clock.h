#pragma once
// Clocks. The frame clock paces frames (simulated in headless runs and tests, real in the
// window); the wall clock is the local date and time that timers and the absence check read.
#include <chrono>
#include <cstdint>
#include <memory>

namespace vz {

class IFrameClock {
public:
    virtual ~IFrameClock() = default;
    // Called once per frame; returns the real seconds since the previous call (the first
    // call returns one step). A real clock may sleep to keep the target frame rate.
    virtual double NextFrame(int targetFrameRate) = 0;
};

// Each frame advances exactly `fixedStep` seconds, or 1 ÷ target frame rate when 0.
class SimulatedFrameClock final : public IFrameClock {
public:
    explicit SimulatedFrameClock(double fixedStep = 0.0) : _step(fixedStep) {}
    double NextFrame(int targetFrameRate) override;
    void SetStep(double step) { _step = step; }
private:
    double _step;
};

// Steady clock paced to the target frame rate (sleeps the rest of each frame).
class RealFrameClock final : public IFrameClock {
public:
    double NextFrame(int targetFrameRate) override;
private:
    bool _started = false;
    std::chrono::steady_clock::time_point _last{};
};

// Local wall-clock time: microseconds since the Unix epoch (UTC) plus the local offset.
struct LocalDateTime {
    std::int64_t utcMicros = 0;       // instant
    int offsetMinutes = 0;            // local offset from UTC at that instant
    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

class IWallClock {
public:
    virtual ~IWallClock() = default;
    virtual LocalDateTime Now() const = 0;
    // Moves the clock (a script's "clock +N"); real clocks keep the shift on top of the system.
    virtual void Shift(double seconds) = 0;
    // Told the real seconds of each frame; a simulated clock moves with them, so the wall
    // clock of a headless run keeps pace with its frames.
    virtual void FramePassed(double /*realSeconds*/) {}
};

// The system's clock and time zone, plus any scripted shift.
std::unique_ptr<IWallClock> MakeSystemWallClock();

// A clock that starts at `start` and advances with the frames, Advance() and Shift().
class SimulatedWallClock final : public IWallClock {
public:
    explicit SimulatedWallClock(LocalDateTime start) : _now(start) {}
    LocalDateTime Now() const override { return _now; }
    void Shift(double seconds) override;
    void Advance(double seconds) { Shift(seconds); }
    void FramePassed(double realSeconds) override { Shift(realSeconds); }
private:
    LocalDateTime _now;
};

} // namespace vz
