/*
 * Runs a game session over a throwaway data folder, steps it to chosen times and reads back
 * pictures of it. The constructor settles the folder, then the script, then the session; a script
 * that does not parse leaves the session null and stops there. Running frames, capturing and
 * projecting all go through that session, so they need a successful start.
 */
#include "window/PictureRun.h"

#include "app/window/WindowRun.h"
#include "app/window/WorldView.h"
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vz::test {

std::string FixtureContent() { return std::string(VZ_TEST_FIXTURES_DIR) + "/window/content"; }

PictureRun::PictureRun(const std::string& contentDir, Vec2 screen, const std::string& scriptText) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vezer-picture-XXXXXX").string();
    if (const char* dir = mkdtemp(pattern.data())) _dataDir = dir;
    if (!scriptText.empty()) {
        RegisterBuiltinScriptCommands();
        _script = Script::Parse(scriptText, "test-script", _error);
        if (!_script) return;
    }
    RunOptions options;
    options.contentDir = contentDir;
    options.dataDir = _dataDir.string();
    options.quiet = true;
    _session = StartPictureSession(options, screen, _error);
}

PictureRun::~PictureRun() {
    // The session ends before its data folder is deleted, so it never outlives the files it was
    // given.
    _session.reset();
    std::error_code ec;
    if (!_dataDir.empty()) std::filesystem::remove_all(_dataDir, ec);
}

SceneObject* PictureRun::Find(const std::string& path) {
    SceneObject* o = GetRuntime().FindByPath(path);
    if (!o) ADD_FAILURE() << "no object " << path;
    return o;
}

void PictureRun::RunUntil(double seconds) { RunFrames(*_session, _script ? &*_script : nullptr, seconds, false); }

RgbaImage PictureRun::Capture(int width, int height) {
    const Vec2 screen = GetRuntime().GetInput().ScreenSize();
    // One missing side discards both: Capture(300) takes the screen's size, not a picture 300
    // wide.
    if (width <= 0 || height <= 0) {
        width = static_cast<int>(screen.x);
        height = static_cast<int>(screen.y);
    }
    return CaptureFrame(GetRuntime(), width, height);
}

std::optional<Vec2> PictureRun::Project(Vec3 world, const RgbaImage& picture) {
    return ProjectToPixel(GetRuntime(), world, picture.Width(), picture.Height());
}

Rgba8 PictureRun::PixelAt(const RgbaImage& picture, Vec3 world) {
    auto at = Project(world, picture);
    if (!at) return {0, 0, 0, 0};
    return picture.At(static_cast<int>(std::floor(at->x)), static_cast<int>(std::floor(at->y)));
}

bool LooksLike(Rgba8 pixel, Color base, float tolerance) {
    // The light's factor that fits best, then every channel must agree with it.
    const float p[3] = {pixel.r / 255.f, pixel.g / 255.f, pixel.b / 255.f};
    const float c[3] = {base.r, base.g, base.b};
    float num = 0.f, den = 0.f;
    for (int i = 0; i < 3; ++i) {
        num += p[i] * c[i];
        den += c[i] * c[i];
    }
    // A black base has no factor to fit and would divide by zero below, so the pixel itself must
    // be near black.
    if (den <= 0.f) return std::max({p[0], p[1], p[2]}) * 255.f <= tolerance;
    // Least squares: base (1, 0.5, 0) with pixel (128, 64, 0) gives 0.6275 / 1.25, about 0.5, and
    // every channel agrees. Grey (128, 128, 128) gives about 0.6 and misses green by 51.
    const float k = num / den;
    if (k < kAmbient - 0.02f || k > 1.02f) return false;
    for (int i = 0; i < 3; ++i)
        if (std::fabs(p[i] - k * c[i]) * 255.f > tolerance) return false;
    return true;
}

} // namespace vz::test
