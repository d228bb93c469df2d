/*
 * Holds the running game's graphics settings behind setters that ignore repeats and turn down or
 * adjust unusable values. Frame rate, physics step and screen size live in the runtime's time and
 * input objects, which are read and written directly, while the other settings are kept here.
 * Resolution changes and screenshots only queue up when requested; the display carries them out in
 * the next OnFrameBegin.
 */
#include "engine/graphics/GraphicsSystem.h"

#include "engine/content/Content.h"
#include "engine/graphics/PostProcessVolume.h"
#include "engine/graphics/RenderingConfiguration.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "platform/Log.h"
#include "platform/Transcript.h"

#include <algorithm>
#include <cmath>

namespace vz {

namespace {
// Joins two numbers into one bracketed text: 648 and 1404 give [648,1404].
TranscriptValue::Raw Pair(int a, int b) { return {fmt::format("[{},{}]", a, b)}; }
// Below this a world drawn smaller is no longer a picture.
constexpr float kMinWorldScale = 0.1f;
} // namespace

// Starting with the headless display, and ignoring null in SetDisplay, keeps _display set, so
// OnFrameBegin uses it unchecked.
GraphicsSystem::GraphicsSystem(Runtime& runtime) : _runtime(runtime), _display(std::make_unique<HeadlessDisplay>()) {}

void GraphicsSystem::SetDisplay(std::unique_ptr<IDisplay> display) {
    if (display) _display = std::move(display);
}

void GraphicsSystem::OnFrameBegin() {
    std::vector<ScreenshotRequest> shots;
    // Emptying the queue first means a request made while the display is saving waits for the next
    // frame instead of growing the list being looped over.
    shots.swap(_screenshots);
    for (const auto& s : shots) _display->SaveScreenshot(s.path, s.scale);

    // Runs after the screenshots, so they are saved before the display changes its resolution.
    if (_pendingResolution) {
        const ResolutionRequest r = *_pendingResolution;
        _pendingResolution.reset();
        const Vec2 size = _display->ApplyResolution(r.width, r.height, r.fullscreen);
        _fullscreen = r.fullscreen;
        // The display's answer counts, not the size asked for. An answer with a side of 0 or less
        // leaves the reported screen size as it was.
        if (size.x > 0.f && size.y > 0.f) _runtime.GetInput().SetScreenSize(size);
    }
}

void GraphicsSystem::OnSceneBuilt() { SetFog(true); }

int GraphicsSystem::TargetFrameRate() const { return _runtime.GetTime().targetFrameRate; }

void GraphicsSystem::SetTargetFrameRate(int fps) {
    int& current = _runtime.GetTime().targetFrameRate;
    if (current == fps) return;
    current = fps;
    if (Transcript::Enabled()) Transcript::Record("graphics", {{"target_frame_rate", fps}});
}

double GraphicsSystem::PhysicsStep() const { return _runtime.GetTime().fixedStep; }

void GraphicsSystem::SetPhysicsStep(double seconds) {
    double& current = _runtime.GetTime().fixedStep;
    // The negated test also catches NaN, which compares false with everything; isfinite then stops
    // infinity.
    if (!(seconds > 0.0) || !std::isfinite(seconds)) {
        Log::Warning("A physics step of {} s is not allowed; keeping {} s", seconds, current);
        return;
    }
    if (current == seconds) return;
    current = seconds;
    if (Transcript::Enabled()) Transcript::Record("graphics", {{"physics_step", seconds}});
}

Vec2 GraphicsSystem::ScreenSize() const { return _runtime.GetInput().ScreenSize(); }

void GraphicsSystem::SetScreenSize(Vec2 size) {
    if (!(size.x > 0.f && size.y > 0.f)) {
        Log::Error("A screen size of {}x{} is not allowed; keeping the current one", size.x, size.y);
        return;
    }
    _runtime.GetInput().SetScreenSize(size);
}

void GraphicsSystem::RequestResolution(int width, int height, bool fullscreen) {
    if (width <= 0 || height <= 0) {
        Log::Error("A screen resolution of {}x{} is not allowed; keeping the current one", width, height);
        return;
    }
    // There is one slot, so a second request before the next frame replaces the first, though the
    // transcript shows both.
    _pendingResolution = ResolutionRequest{width, height, fullscreen};
    if (Transcript::Enabled())
        Transcript::Record("graphics", {{"resolution", Pair(width, height)}, {"fullscreen", fullscreen}});
}

void GraphicsSystem::SetWorldScale(float scale) {
    if (!std::isfinite(scale) || scale <= 0.f) {
        Log::Warning("A world scale of {} is not allowed; keeping {}", scale, _worldScale);
        return;
    }
    // Clamping comes before the comparison: 0.05 becomes 0.1, and asking for 2 when the scale is
    // already 1 changes and records nothing.
    scale = std::clamp(scale, kMinWorldScale, 1.f);
    if (_worldScale == scale) return;
    _worldScale = scale;
    if (Transcript::Enabled()) Transcript::Record("graphics", {{"world_scale", scale}});
}

bool GraphicsSystem::SetRenderingConfiguration(std::string_view name) {
    const auto* known = _runtime.GetContent().GetCatalog<RenderingConfiguration>();
    // Names are checked only against a catalog that has entries; without one, any name is
    // accepted.
    if (known && !known->Names().empty() && !known->Get(name)) {
        Log::Warning("There is no rendering configuration \"{}\"; keeping \"{}\"", name, _renderingConfiguration);
        return false;
    }
    if (_renderingConfiguration == name) return true;
    _renderingConfiguration = std::string(name);
    if (Transcript::Enabled()) Transcript::Record("graphics", {{"rendering_configuration", name}});
    return true;
}

void GraphicsSystem::SetFog(bool on) {
    if (_fog == on) return;
    _fog = on;
    if (Transcript::Enabled()) Transcript::Record("graphics", {{"fog", on}});
}

void GraphicsSystem::RequestScreenshot(std::string path, int scale) {
    if (path.empty()) {
        Log::Error("A screenshot needs a file path; none was taken");
        return;
    }
    if (scale < 1) {
        Log::Warning("A screenshot scale of {} is not allowed; using 1", scale);
        scale = 1;
    }
    // Must come before the push below, which moves the path away.
    if (Transcript::Enabled()) Transcript::Record("graphics", {{"screenshot", path}});
    _screenshots.push_back({std::move(path), scale});
}

// Builds a new list on each call, so a kept result does not follow volumes switched on or off
// later.
std::vector<PostProcessVolume*> GraphicsSystem::ActivePostProcessVolumes() const {
    std::vector<PostProcessVolume*> out;
    for (PostProcessVolume* v : _runtime.FindAll<PostProcessVolume>())
        if (v->IsActiveAndEnabled()) out.push_back(v);
    return out;
}

} // namespace vz
