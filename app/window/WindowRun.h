#pragma once
// The two ways vezer draws the game.
//
//   the window      real time, paced to the target frame rate; mouse, touch and keys in,
//                   sound out; --script commands run at their real time
//   --screenshot    the simulated clock of a headless run up to --at, then that frame
//                   drawn in memory (no display needed) and written as a PNG
//
// Both make the game's screen the window's (or picture's) pixel size, so taps in scripts
// count in those pixels (540 × 960 unless --size), where headless runs count in 1080 × 1920.
#include "app/runner/GameSession.h"
#include "app/runner/RunOptions.h"
#include "app/window/WindowOptions.h"
#include "engine/core/Math.h"

#include <memory>
#include <optional>
#include <string>

namespace vz {

// Whether a desktop is there to open a window on (DISPLAY or WAYLAND_DISPLAY is set).
bool DisplayAvailable();

// Plays in a window until it is closed; the exit code, or nothing when no window can be
// opened (the caller runs headless instead).
std::optional<int> RunWindow(const RunOptions& options, const WindowOptions& window);

// Takes the --screenshot picture; the exit code.
int RunScreenshot(const RunOptions& options, const WindowOptions& window);

// A game session as the screenshot option runs it: the simulated clocks of a headless
// run, a screen of `screenSize` pixels, and a display that writes the game's own
// screenshots. Tests start theirs here too, then RunFrames and CaptureFrame.
std::unique_ptr<GameSession> StartPictureSession(const RunOptions& options, Vec2 screenSize, std::string& error);

} // namespace vz
