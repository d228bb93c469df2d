/*
 * A stateless front for the current runtime's GraphicsSystem. Each static call fetches the system
 * again and forwards to it, so a change of current runtime takes effect at the next call. The
 * settings themselves live in the system, not here.
 */
#include "engine/graphics/Graphics.h"

#include "engine/graphics/GraphicsSystem.h"
#include "engine/scene/Runtime.h"

#include <cassert>

namespace vz {

namespace {
// Needs a current runtime with a GraphicsSystem declared; the assert checks the latter in builds
// without NDEBUG.
GraphicsSystem& System() {
    GraphicsSystem* s = Runtime::Current().GetSystem<GraphicsSystem>();
    assert(s && "the graphics system is not declared");
    return *s;
}
} // namespace

int Graphics::TargetFrameRate() { return System().TargetFrameRate(); }
void Graphics::SetTargetFrameRate(int fps) { System().SetTargetFrameRate(fps); }
double Graphics::PhysicsStep() { return System().PhysicsStep(); }
void Graphics::SetPhysicsStep(double seconds) { System().SetPhysicsStep(seconds); }
Vec2 Graphics::ScreenSize() { return System().ScreenSize(); }
void Graphics::SetScreenSize(Vec2 size) { System().SetScreenSize(size); }
void Graphics::SetResolution(int width, int height, bool fullscreen) { System().RequestResolution(width, height, fullscreen); }
bool Graphics::Fullscreen() { return System().Fullscreen(); }
bool Graphics::SetRenderingConfiguration(std::string_view name) { return System().SetRenderingConfiguration(name); }
std::string Graphics::ActiveRenderingConfiguration() { return System().ActiveRenderingConfiguration(); }
bool Graphics::Fog() { return System().Fog(); }
void Graphics::SetFog(bool on) { System().SetFog(on); }
// The path is this function's own copy, so moving it on leaves the caller's string untouched.
void Graphics::RequestScreenshot(std::string path, int scale) { System().RequestScreenshot(std::move(path), scale); }
std::vector<PostProcessVolume*> Graphics::ActivePostProcessVolumes() { return System().ActivePostProcessVolumes(); }

} // namespace vz
