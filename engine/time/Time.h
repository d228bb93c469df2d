#pragma once
// Frame time. Game time is real time × the time scale; a time scale of 0 freezes game time,
// fixed physics steps and game-time waits, while real time and real-time waits go on.
// One frame's real time is clamped to MaxDelta (1/3 s) so a stall never becomes a jump.

namespace vz {

struct TimeState {
    double scale = 1.0;
    double delta = 0.0;          // game seconds of this frame
    double realDelta = 0.0;      // real seconds of this frame (clamped)
    double time = 0.0;           // game seconds since start
    double realTime = 0.0;       // real seconds since start
    double sceneLoadTime = 0.0;  // game time at the last scene load
    long long frame = 0;         // frames begun since start; 0 before the first
    double fixedStep = 0.02;     // physics step (game seconds)
    double fixedAccumulator = 0.0;
    int targetFrameRate = 60;
    static constexpr double kMaxDelta = 1.0 / 3.0;
    static constexpr int kMaxFixedStepsPerFrame = 8;

    void BeginFrame(double realSeconds);
};

class Time {
public:
    static float DeltaTime();
    static float RealDeltaTime();
    static float Scale();
    static void SetScale(float scale);
    static float SinceStart();
    static double SinceStartPrecise();
    static float RealSinceStart();
    static double RealSinceStartPrecise();
    static float SinceSceneLoad();
    static long long FrameCount();
    static float FixedStep();
    static void SetFixedStep(float seconds);
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
};

} // namespace vz
