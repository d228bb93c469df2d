/*
 * Joins the C++ side to the page: the EM_JS blocks are JavaScript bodies callable from C++, and
 * the vz::browser functions wrap them in C++ types. Strings go out as UTF-8 pointers and are
 * decoded in JavaScript; strings that come back are allocated on the C heap, copied by the wrapper
 * and freed there. Sizes return through pointers into the program's memory. The drawing context
 * and image buffer are kept on Module between frames.
 */
#include "app/web/Browser.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include <cstdlib>

// clang-format off
EM_JS(char*, vz_js_request, (), {
    const r = Module.vezerRequest || {};
    return allocateUTF8(JSON.stringify({script: String(r.script || ""), label: String(r.label || ""),
                                           seed: Number(r.seed) || 1, transcript: !!r.transcript, step: Number(r.step) || 0}));
});

// Assigning a canvas's width or height clears it, so both are set only when the size changed. At a
// ratio of 2, a width of 300.4 CSS pixels gives round(600.8) = 601 device pixels, and never less
// than 1. The shifts turn byte addresses into array indices: address 1000 is index 250 in HEAP32
// (4 bytes each) and 125 in HEAPF64 (8 bytes each).
EM_JS(void, vz_js_layout, (int* out, double* css), {
    const c = Module.canvas;
    const rect = c.getBoundingClientRect();
    const ratio = Module.vezerDensity(rect.width, rect.height);
    const w = Math.max(1, Math.round(rect.width * ratio)), h = Math.max(1, Math.round(rect.height * ratio));
    if (c.width !== w || c.height !== h) { c.width = w; c.height = h; }
    HEAP32[out >> 2] = w;
    HEAP32[(out >> 2) + 1] = h;
    HEAPF64[css >> 3] = rect.width || 1;
    HEAPF64[(css >> 3) + 1] = rect.height || 1;
});

// A picture whose size differs from the canvas is dropped, as happens when the canvas was resized
// after it was drawn. The ImageData is reused until the size changes. Four bytes a pixel are
// copied from `rgba`, so 640 × 360 needs a buffer of at least 921,600 bytes.
EM_JS(void, vz_js_present, (const void* rgba, int w, int h), {
    const c = Module.canvas;
    if (c.width !== w || c.height !== h) return;
    if (!Module.vezerContext) Module.vezerContext = c.getContext("2d", {alpha: false});
    if (!Module.vezerImage || Module.vezerImage.width !== w || Module.vezerImage.height !== h)
        Module.vezerImage = new ImageData(w, h);
    Module.vezerImage.data.set(HEAPU8.subarray(rgba, rgba + w * h * 4));
    Module.vezerContext.putImageData(Module.vezerImage, 0, 0);
});

EM_JS(double, vz_js_now, (), { return performance.now(); });

EM_JS(void*, vz_js_text, (const char* text, int px, int wrap, int align, int* size), {
    return Module.vezerSetText(UTF8ToString(text), px, wrap, align, size);
});

// Flags cross as 0 or 1 and become JavaScript booleans again through `!!`.
EM_JS(double, vz_js_sound_start, (double voice, const char* file, int loop, double volume), {
    return Module.vezerSound.start(voice, UTF8ToString(file), !!loop, volume);
});
EM_JS(void, vz_js_sound_volume, (double voice, double volume), { Module.vezerSound.volume(voice, volume); });
EM_JS(void, vz_js_sound_stop, (double voice), { Module.vezerSound.stop(voice); });

EM_JS(void, vz_js_sync, (int upTo), { Module.vezerSyncStorage(upTo); });
EM_JS(char*, vz_js_storage_read_fault, (), { return allocateUTF8(String(Module.vezerStorageReadFault || "")); });
EM_JS(void, vz_js_storage_message, (const char* text, int trouble), { Module.vezerStorageMessage(UTF8ToString(text), !!trouble); });

EM_JS(void, vz_js_console, (const char* line), { console.log(UTF8ToString(line)); });

// The address is decoded during the call, because the caller's string may be gone by the time the
// probe is answered.
EM_JS(void, vz_js_probe, (int id, const char* address, int timeoutMs), {
    Module.vezerProbe.start(id, UTF8ToString(address), timeoutMs);
});
EM_JS(void, vz_js_probe_cancel, (int id), { Module.vezerProbe.cancel(id); });

EM_JS(void, vz_js_ended, (const char* why), { Module.vezerEnded(UTF8ToString(why)); });
// clang-format on

namespace vz::browser {

// The raw text can be freed straight after parsing, since the JSON value holds its own copies.
// Anything but an object leaves the defaults of PageRequest.
PageRequest Request() {
    char* raw = vz_js_request();
    const auto json = nlohmann::json::parse(raw ? raw : "{}", nullptr, false);
    std::free(raw);
    PageRequest r;
    if (!json.is_object()) return r;
    r.script = json.value("script", "");
    r.scriptLabel = json.value("label", "");
    const double seed = json.value("seed", 1.0);
    // The seed arrives as a double, and the bounds keep the cast within 64 bits. Fractions are
    // cut, so 42.7 becomes 42, while 0.5 or 1e18 fall back to 1.
    r.seed = seed >= 1.0 && seed < 1e18 ? static_cast<std::uint64_t>(seed) : 1;
    r.transcript = json.value("transcript", false);
    const double step = json.value("step", 0.0);
    // A step outside (0, 1] means real time: 0.02 is kept, but 2 or −1 becomes 0.
    r.step = step > 0.0 && step <= 1.0 ? step : 0.0;
    return r;
}

// More than a query, as it also resizes the drawing buffer. Draw at the size it returns, or
// Present drops the picture.
CanvasLayout Layout() {
    int size[2] = {0, 0};
    double css[2] = {0.0, 0.0};
    vz_js_layout(size, css);
    return {size[0], size[1], css[0], css[1]};
}

void Present(const void* rgba, int width, int height) { vz_js_present(rgba, width, height); }

double NowMs() { return vz_js_now(); }

// The page's function reports the width and height through `size`, which starts at zero. Ownership
// of the returned pixels passes to the caller.
std::uint8_t* SetText(const std::string& text, int pixelSize, int wrapWidth, int align, int& width, int& height) {
    int size[2] = {0, 0};
    auto* pixels = static_cast<std::uint8_t*>(vz_js_text(text.c_str(), pixelSize, wrapWidth, align, size));
    width = size[0];
    height = size[1];
    return pixels;
}

// Voice ids travel as doubles, which hold whole numbers exactly up to 2^53. Volume and stop calls
// convert the id the same way, so they name the same voice.
double SoundStart(std::uint64_t voice, const std::string& file, bool loop, float volume) {
    return vz_js_sound_start(static_cast<double>(voice), file.c_str(), loop ? 1 : 0, volume);
}
void SoundVolume(std::uint64_t voice, float volume) { vz_js_sound_volume(static_cast<double>(voice), volume); }
void SoundStop(std::uint64_t voice) { vz_js_sound_stop(static_cast<double>(voice)); }

void SyncStorage(int upTo) { vz_js_sync(upTo); }

// The text is copied before its buffer is freed.
std::string StorageReadFault() {
    char* raw = vz_js_storage_read_fault();
    std::string why = raw ? raw : "";
    std::free(raw);
    return why;
}

void ShowStorageMessage(const std::string& text, bool trouble) { vz_js_storage_message(text.c_str(), trouble ? 1 : 0); }

void ConsoleLine(const std::string& line) { vz_js_console(line.c_str()); }

void ProbeStart(int id, const std::string& address, int timeoutMs) { vz_js_probe(id, address.c_str(), timeoutMs); }
void ProbeCancel(int id) { vz_js_probe_cancel(id); }

void Ended(const std::string& why) { vz_js_ended(why.c_str()); }

} // namespace vz::browser
