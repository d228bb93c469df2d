#pragma once
// A game run as `vezer --screenshot` makes it, inside the test: the simulated clocks, a
// screen of the picture's size, a fresh data folder, and an optional script. Take
// pictures at any point and look at their pixels where world points show.
//
//     PictureRun run(FixtureContent());
//     run.RunUntil(1.0);
//     RgbaImage shot = run.Capture();
//     auto at = run.Project(run.Find("Crate")->Position(), shot);
//     EXPECT_TRUE(LooksLike(shot.At(int(at->x), int(at->y)), crateColor));
#include "app/runner/GameSession.h"
#include "app/window/FrameCapture.h"
#include "engine/core/Color.h"
#include "engine/scene/Runtime.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace vz::test {

// The window tests' own content: tests/fixtures/window/content.
std::string FixtureContent();

class PictureRun {
public:
    // Starts the game; check Started() (Error() says why not).
    explicit PictureRun(const std::string& contentDir, Vec2 screen = {540.f, 960.f}, const std::string& scriptText = "");
    ~PictureRun();
    PictureRun(const PictureRun&) = delete;
    PictureRun& operator=(const PictureRun&) = delete;

    bool Started() const { return _session != nullptr; }
    const std::string& Error() const { return _error; }
    Runtime& GetRuntime() { return _session->GetRuntime(); }
    const std::filesystem::path& DataDir() const { return _dataDir; }
    // The object at a path ("Canvas/PlayButton"); null, failing the test, when there is none.
    SceneObject* Find(const std::string& path);

    // Runs frames (the script's commands at their times) until `seconds` of simulated time.
    void RunUntil(double seconds);
    void Frame() { _session->Frame(); }
    // The frame as it stands; the screen's size unless given.
    RgbaImage Capture(int width = 0, int height = 0);
    // Where a world point shows in `picture`, through the main camera.
    std::optional<Vec2> Project(Vec3 world, const RgbaImage& picture);
    // The pixel where a world point shows (transparent black when it does not).
    Rgba8 PixelAt(const RgbaImage& picture, Vec3 world);

private:
    std::filesystem::path _dataDir;
    std::string _error;
    std::optional<Script> _script;
    std::unique_ptr<GameSession> _session;
};

// Whether `pixel` shows `base` as the world draws it: its colour dimmed by the light
// (by one factor for every channel, from the ambient light up to full), give or take
// `tolerance` of 255 per channel.
bool LooksLike(Rgba8 pixel, Color base, float tolerance = 6.f);

} // namespace vz::test
