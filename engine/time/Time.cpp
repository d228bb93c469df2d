/*
 * Gives static access to the current runtime's TimeState, so a current Runtime is needed for every
 * call. The setters for scale and physics step refuse values that would run time backwards or stop
 * the steps.
 */
#include "engine/time/Time.h"

#include "engine/scene/Runtime.h"
#include "platform/Log.h"

namespace vz {

namespace {
TimeState& T() { return Runtime::Current().GetTime(); }
}

float Time::DeltaTime() { return static_cast<float>(T().delta); }
float Time::RealDeltaTime() { return static_cast<float>(T().realDelta); }
float Time::Scale() { return static_cast<float>(T().scale); }
void Time::SetScale(float scale) {
    // Written as a negation so that NaN is caught along with negative values.
    if (!(scale >= 0.f)) {
        Log::Warning("A time scale of {} is not allowed; using 0", scale);
        scale = 0.f;
    }
    T().scale = scale;
}
float Time::SinceStart() { return static_cast<float>(T().time); }
// Keeps the double: at 36000 s (10 hours) neighbouring float values are already about 0.004 s
// apart.
double Time::SinceStartPrecise() { return T().time; }
float Time::RealSinceStart() { return static_cast<float>(T().realTime); }
double Time::RealSinceStartPrecise() { return T().realTime; }
float Time::SinceSceneLoad() { return static_cast<float>(T().time - T().sceneLoadTime); }
long long Time::FrameCount() { return T().frame; }
float Time::FixedStep() { return static_cast<float>(T().fixedStep); }
void Time::SetFixedStep(float seconds) {
    if (!(seconds > 0.f)) {
        Log::Warning("A physics step of {} s is not allowed; keeping {} s", seconds, T().fixedStep);
        return;
    }
    T().fixedStep = seconds;
}
int Time::TargetFrameRate() { return T().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { T().targetFrameRate = fps; }

} // namespace vz
