#include "platform/Clock.h"

#include "platform/Log.h"

#include <cmath>
#include <ctime>
#include <thread>

namespace vz {
namespace {

double FrameSeconds(int targetFrameRate) {
    return 1.0 / (targetFrameRate > 0 ? targetFrameRate : 60);
}

// A scripted shift in whole microseconds; NaN or infinite shifts (a broken script) are
// ignored rather than turning the clock into garbage.
bool ShiftMicros(double seconds, std::int64_t& micros) {
    if (!std::isfinite(seconds) || std::fabs(seconds) > 1e12) {
        Log::Error("Clock: ignored a shift of {} seconds", seconds);
        return false;
    }
    micros = std::llround(seconds * 1e6);
    return true;
}

class SystemWallClock final : public IWallClock {
public:
    LocalDateTime Now() const override {
        using namespace std::chrono;
        const std::int64_t utc =
            duration_cast<microseconds>(system_clock::now().time_since_epoch()).count() + _shiftMicros;
        // The offset is the one in force at the shifted instant, so a shift across a
        // daylight-saving change reads the local time a person there would see.
        std::time_t seconds = static_cast<std::time_t>(utc / 1'000'000);
        std::tm local{};
        int offsetMinutes = 0;
        if (localtime_r(&seconds, &local)) offsetMinutes = static_cast<int>(local.tm_gmtoff / 60);
        return {utc, offsetMinutes};
    }

    void Shift(double seconds) override {
        std::int64_t micros;
        if (ShiftMicros(seconds, micros)) _shiftMicros += micros;
    }

private:
    std::int64_t _shiftMicros = 0;
};

} // namespace

double SimulatedFrameClock::NextFrame(int targetFrameRate) {
    return _step > 0.0 ? _step : FrameSeconds(targetFrameRate);
}

double RealFrameClock::NextFrame(int targetFrameRate) {
    const auto frame = std::chrono::duration<double>(FrameSeconds(targetFrameRate));
    if (!_started) {
        _started = true;
        _last = std::chrono::steady_clock::now();
        return frame.count();
    }
    const auto due = _last + std::chrono::duration_cast<std::chrono::steady_clock::duration>(frame);
    auto now = std::chrono::steady_clock::now();
    if (now < due) {
        std::this_thread::sleep_until(due);
        now = std::chrono::steady_clock::now();
    }
    const double elapsed = std::chrono::duration<double>(now - _last).count();
    _last = now;
    return elapsed;
}

std::unique_ptr<IWallClock> MakeSystemWallClock() { return std::make_unique<SystemWallClock>(); }

void SimulatedWallClock::Shift(double seconds) {
    std::int64_t micros;
    if (ShiftMicros(seconds, micros)) _now.utcMicros += micros;
}

} // namespace vz
