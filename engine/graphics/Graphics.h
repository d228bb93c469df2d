#pragma once
// The game's graphics settings (see GraphicsSystem.h for when each applies). Main thread only.
//
//     Graphics::SetTargetFrameRate(30);
//     Graphics::SetPhysicsStep(1.0 / 30.0);
//     Graphics::SetResolution(648, 1404, true);     // applies at the next frame's start
//     Graphics::RequestScreenshot(Platform::Files().Folder() + "/Screenshot_0.png", 2);
#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace vz {

class PostProcessVolume;

class Graphics {
public:
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    static double PhysicsStep();
    static void SetPhysicsStep(double seconds);

    static Vec2 ScreenSize();
    static void SetScreenSize(Vec2 size);
    static void SetResolution(int width, int height, bool fullscreen);
    static bool Fullscreen();

    static bool SetRenderingConfiguration(std::string_view name);
    static std::string ActiveRenderingConfiguration();

    static bool Fog();
    static void SetFog(bool on);

    static void RequestScreenshot(std::string path, int scale = 1);
    static std::vector<PostProcessVolume*> ActivePostProcessVolumes();
};

} // namespace vz
