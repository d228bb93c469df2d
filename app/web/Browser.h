#pragma once
// The page's calls into the browser (their JavaScript is beside each in Browser.cpp, and the
// page's own part in page.js): the canvas, texts set in the UI font, sound, the browser's
// storage, the console, the reachability probe. Only app/web includes it.
#include <cstdint>
#include <string>

namespace vz::browser {

// What the page was asked for: a script (the same language as --script), a seed, whether
// to write the transcript to the console.
struct PageRequest {
    std::string script;
    std::string scriptLabel;
    std::uint64_t seed = 1;
    bool transcript = false;
    double step = 0.0;   // > 0: every frame is that many seconds of the game (tests); else real time
};
PageRequest Request();

// The canvas: its size on the page in CSS pixels, and its drawing buffer in device pixels
// (the page's scaling), which it takes on here.
struct CanvasLayout {
    int width = 0, height = 0;    // device pixels
    double cssWidth = 0.0, cssHeight = 0.0;
};
CanvasLayout Layout();
// Shows `width` × `height` RGBA pixels (rows from the top) on the canvas.
void Present(const void* rgba, int width, int height);

// Milliseconds since the page started.
double NowMs();

// A text in the UI font, white on clear: its pixels (malloc'd, to be freed), or null when
// nothing shows.
std::uint8_t* SetText(const std::string& text, int pixelSize, int wrapWidth, int align, int& width, int& height);

// Sound through Web Audio (heard once the player has first touched the page).
double SoundStart(std::uint64_t voice, const std::string& file, bool loop, float volume);
void SoundVolume(std::uint64_t voice, float volume);
void SoundStop(std::uint64_t voice);

// Copies the data folder into the browser's storage (now, or after the copy under way), with
// the folder's changes up to `upTo` (StorageCopies); its end comes to vz_web_storage_copied.
void SyncStorage(int upTo);
// Why the browser's storage could not be read when the page started; empty when it was.
std::string StorageReadFault();
// A message about the player's saved progress, shown on the page over the game: a trouble
// until the next message, any other for a few seconds.
void ShowStorageMessage(const std::string& text, bool trouble);

// One line to the page's console (the transcript).
void ConsoleLine(const std::string& line);

// The probe: a GET of `address` within `timeoutMs`; the answer comes to vz_web_probe_done.
void ProbeStart(int id, const std::string& address, int timeoutMs);
void ProbeCancel(int id);

// The game has ended (it quit, or its script did): the page says so.
void Ended(const std::string& why);

} // namespace vz::browser
