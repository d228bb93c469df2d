#pragma once
// The graphics settings of the running game and when they apply:
//   target frame rate, physics step   at once (the next frame is paced and stepped by them)
//   screen size (the window reports)  at once
//   resolution change                 at the start of the next frame, before the UI and
//                                     physics run; headless it only changes the reported
//                                     screen size; a desktop window keeps its size and
//                                     draws the world at a smaller scale instead
//   rendering configuration, fog      at once (the window draws the next frame with them);
//                                     every scene starts with fog on
//   screenshot                        the display writes the frame of the request at the
//                                     start of the next frame (headless: recorded only)
// Changes are recorded in the transcript (kind "graphics") when recording is on.
#include "engine/core/Math.h"
#include "engine/graphics/IDisplay.h"
#include "engine/scene/RuntimeSystem.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vz {

class Runtime;
class PostProcessVolume;

struct ResolutionRequest {
    int width = 0;
    int height = 0;
    bool fullscreen = true;
};

struct ScreenshotRequest {
    std::string path;
    int scale = 1;
};

class GraphicsSystem final : public RuntimeSystem {
public:
    explicit GraphicsSystem(Runtime& runtime);

    const char* SystemName() const override { return "graphics"; }
    void OnFrameBegin() override;
    void OnSceneBuilt() override;

    // Null keeps the display there is (the headless one by default).
    void SetDisplay(std::unique_ptr<IDisplay> display);

    int TargetFrameRate() const;
    void SetTargetFrameRate(int fps);          // 0 or less: the platform's own pace
    double PhysicsStep() const;
    void SetPhysicsStep(double seconds);       // must be above 0 (else refused, logged)

    Vec2 ScreenSize() const;
    void SetScreenSize(Vec2 size);             // refused (logged) unless both are above 0
    void RequestResolution(int width, int height, bool fullscreen);
    const std::optional<ResolutionRequest>& PendingResolution() const { return _pendingResolution; }
    bool Fullscreen() const { return _fullscreen; }
    // The share of the screen's pixels (along each side) the world is drawn at, set by a
    // display that keeps its size when the resolution changes. 1 unless a display set it;
    // held within [0.1, 1]; a scale that is not a positive number is refused with a warning.
    float WorldScale() const { return _worldScale; }
    void SetWorldScale(float scale);

    // An unknown name (when the content lists configurations) is refused with a warning;
    // the active one stays.
    bool SetRenderingConfiguration(std::string_view name);
    const std::string& ActiveRenderingConfiguration() const { return _renderingConfiguration; }

    bool Fog() const { return _fog; }
    void SetFog(bool on);

    void RequestScreenshot(std::string path, int scale);
    const std::vector<ScreenshotRequest>& PendingScreenshots() const { return _screenshots; }

    // Post-processing objects that are active and enabled, in creation order.
    std::vector<PostProcessVolume*> ActivePostProcessVolumes() const;

private:
    Runtime& _runtime;
    std::unique_ptr<IDisplay> _display;
    std::optional<ResolutionRequest> _pendingResolution;
    bool _fullscreen = true;
    float _worldScale = 1.f;
    std::string _renderingConfiguration;
    bool _fog = true;
    std::vector<ScreenshotRequest> _screenshots;
};

} // namespace vz
