/*
 * Plays catalogue items as voices and decides when they end and how loud they are, leaving the
 * sound itself to a replaceable output. Play resolves the item and its file, starts a voice on the
 * output and records its end time; OnFrameBegin drops voices that have ended or faded out, then
 * updates the fading ones. Volume changes go through Remix, which recomputes the voices' mix and
 * sends on what differs. Voices are timed by the runtime's real time and keep pointers to
 * catalogue items.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioItem.h"
#include "engine/content/Content.h"
#include "engine/scene/Runtime.h"
#include "platform/Log.h"
#include "platform/Transcript.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vz {

namespace {
// Seconds given to a one-shot when neither its item nor the output supplies a length.
constexpr double kDefaultLength = 1.0;
// Lengths and fades are designer floats (0.3 is a hair above 0.3 s): a voice within this
// of its end has ended.
constexpr double kEndSlack = 1e-6;

// A sound file must stay inside the content folder: no absolute paths, no way up.
bool IsContentPath(std::string_view path) {
    // Refusing any colon also rules out drive prefixes such as "C:".
    if (path.empty() || path.front() == '/' || path.front() == '\\' || path.find(':') != std::string_view::npos) return false;
    std::size_t start = 0;
    // Compares whole segments between slashes of either kind, so "a/../b.ogg" is refused while
    // "a..b.ogg" passes. The <= lets the empty segment after a trailing slash through once, and
    // the loop then ends.
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

// Volumes come from game code and content; NaN is refused, the rest clamped to 0 … 1.
bool CleanVolume(float& v, std::string_view what) {
    // Tested before the clamp, which would pass NaN through because its comparisons are all false.
    if (std::isnan(v)) {
        Log::Warning("A volume that is not a number was given for {}; it stays as it was", what);
        return false;
    }
    v = std::clamp(v, 0.f, 1.f);
    return true;
}
} // namespace

AudioSystem::AudioSystem(Runtime& runtime) : _runtime(runtime), _output(std::make_unique<NullAudioOutput>()) {
    if (const auto* categories = runtime.GetContent().GetCatalog<AudioCategory>())
        for (const auto& name : categories->Names()) {
            float v = categories->Get(name)->volume;
            if (CleanVolume(v, name)) _categoryVolumes[name] = v;
        }
}

AudioSystem::~AudioSystem() {
    for (const auto& v : _voices) _output->Stop(v.id);
}

// Voice ids mean something only to the output that started them, so they are stopped on the old
// one and forgotten; looping music has to be played again. A null output is ignored, which keeps
// _output usable without checks.
void AudioSystem::SetOutput(std::unique_ptr<IAudioOutput> output) {
    if (!output) return;
    for (const auto& v : _voices) _output->Stop(v.id);
    _voices.clear();
    _output = std::move(output);
}

double AudioSystem::Now() const { return _runtime.GetTime().realTime; }

const AudioItem* AudioSystem::Find(std::string_view name) {
    const auto* catalog = _runtime.GetContent().GetCatalog<AudioItem>();
    const AudioItem* item = catalog ? catalog->Get(name) : nullptr;
    // The insert succeeds only the first time, so a missing name is logged once however often it
    // is asked for.
    if (!item && _warned.insert(std::string(name)).second)
        Log::Warning("Audio item \"{}\" is not in the audio catalogue; nothing plays", name);
    return item;
}

const std::string& AudioSystem::FileOf(const AudioItem& item) {
    // Plays are frequent (every trap step has its sound): the path is put together once.
    ResolvedFile& r = _files[&item];
    // Also compares the file name, so an item whose file has changed is resolved again. An empty
    // path is a valid cached answer and means the item has no usable sound file.
    if (r.resolved && r.file == item.file) return r.path;
    r.resolved = true;
    r.file = item.file;
    r.path.clear();
    if (item.file.empty()) return r.path;
    if (!IsContentPath(item.file)) {
        // The prefix keeps this warning apart from the missing-item one for the same name in the
        // shared set.
        if (_warned.insert("file:" + item.name).second)
            Log::Error("Audio item \"{}\" names the sound file \"{}\", which is not inside the content folder; it plays silent",
                       item.name, item.file);
        return r.path;
    }
    const std::string& folder = _runtime.GetContent().Folder();
    r.path = folder.empty() ? item.file : folder + "/" + item.file;
    return r.path;
}

float AudioSystem::CategoryVolume(std::string_view category) const {
    auto it = _categoryVolumes.find(category);
    return it == _categoryVolumes.end() ? 1.f : it->second;
}

// Item, category and global volume multiply, then a fade scales the result linearly. Item 0.8,
// category 0.5 and global 1 give 0.4; halfway through a fade that becomes 0.2. A fade exists only
// when fadeEnd lies after fadeStart, which also keeps the divisor above zero.
float AudioSystem::Mix(const Voice& v, double now) const {
    float mix = std::clamp(v.item->volume, 0.f, 1.f) * CategoryVolume(v.item->category) * _globalVolume;
    if (v.fadeEnd > v.fadeStart) {
        const double left = (v.fadeEnd - now) / (v.fadeEnd - v.fadeStart);
        mix *= static_cast<float>(std::clamp(left, 0.0, 1.0));
    }
    return mix;
}

void AudioSystem::Remix(bool fadingOnly) {
    const double now = Now();
    for (auto& v : _voices) {
        if (fadingOnly && !(v.fadeEnd > v.fadeStart)) continue;
        const float mix = Mix(v, now);
        if (mix != v.volume) {
            v.volume = mix;
            _output->SetVolume(v.id, mix);
        }
    }
}

void AudioSystem::StopVoice(const Voice& v) { _output->Stop(v.id); }

// A voice of 0.3f seconds started at 10 ends at about 10.300000012; at 10.3 the slack already
// counts it as ended instead of holding it for another frame. A loop's infinite end time is never
// reached, so only a fade or a stop ends it.
bool AudioSystem::Alive(const Voice& v, double now) {
    const bool fadedOut = v.fadeEnd > v.fadeStart && now + kEndSlack >= v.fadeEnd;
    return now + kEndSlack < v.endTime && !fadedOut;
}

void AudioSystem::OnFrameBegin() {
    const double now = Now();
    // Removal comes before the remix, so no volume is sent for a voice that was just stopped.
    std::erase_if(_voices, [&](const Voice& v) {
        if (Alive(v, now)) return false;
        StopVoice(v);
        return true;
    });
    // Only fades change a voice's volume from frame to frame; volume settings remix at once.
    Remix(true);
}

void AudioSystem::Play(std::string_view name) {
    const AudioItem* item = Find(name);
    if (!item) return;
    if (Transcript::Enabled()) Transcript::Record("audio", {{"play", name}});
    // A looping item has at most one voice, so playing it again restarts it. One-shots may
    // overlap.
    if (item->loop)
        std::erase_if(_voices, [&](const Voice& v) {
            if (v.item != item) return false;
            StopVoice(v);
            return true;
        });
    const double now = Now();
    Voice v{_nextVoice++, item, std::numeric_limits<double>::infinity()};
    // Mixed before the start, so the sound begins at its right level.
    v.volume = Mix(v, now);
    const double measured = _output->Start(v.id, *item, FileOf(*item), v.volume);
    if (!item->loop) {
        // The item's own length wins, then the output's measurement, then the default: 0.4 in the
        // catalogue beats a measured 0.6, while 0 with nothing measured gives 1 second.
        const double length = item->length > 0.f ? item->length : measured > 0.0 ? measured : kDefaultLength;
        v.endTime = now + length;
    }
    _voices.push_back(v);
}

void AudioSystem::Stop(std::string_view name) {
    const AudioItem* item = Find(name);
    if (!item) return;
    if (Transcript::Enabled()) Transcript::Record("audio", {{"stop", name}});
    std::erase_if(_voices, [&](const Voice& v) {
        if (v.item != item) return false;
        StopVoice(v);
        return true;
    });
}

void AudioSystem::StopCategory(std::string_view category, float fadeSeconds) {
    // A zero, negative, infinite or NaN fade stops the category at once.
    const bool fade = std::isfinite(fadeSeconds) && fadeSeconds > 0.f;
    if (Transcript::Enabled()) {
        if (fade) Transcript::Record("audio", {{"stop_category", category}, {"fade", fadeSeconds}});
        else Transcript::Record("audio", {{"stop_category", category}});
    }
    const double now = Now();
    std::vector<Voice> kept;
    for (Voice& v : _voices) {
        if (v.item->category != category) {
            kept.push_back(v);
        } else if (fade) {
            // With a 2 second fade begun at 10, a second call at 11 asking for 5 seconds still
            // ends at 12. A call without a fade cuts it off at once. Voices played in the category
            // after this call do not fade.
            if (!(v.fadeEnd > v.fadeStart)) {   // a fade already running keeps its pace
                v.fadeStart = now;
                v.fadeEnd = now + fadeSeconds;
            }
            kept.push_back(v);
        } else {
            StopVoice(v);
        }
    }
    _voices.swap(kept);
}

void AudioSystem::SetCategoryVolume(std::string_view category, float volume) {
    if (!CleanVolume(volume, category)) return;
    if (Transcript::Enabled()) Transcript::Record("audio", {{"volume", category}, {"value", volume}});
    // Stored even when the category is unknown or silent, so voices started later use it too.
    _categoryVolumes.insert_or_assign(std::string(category), volume);
    Remix();
}

void AudioSystem::SetGlobalVolume(float volume) {
    if (!CleanVolume(volume, "the global volume")) return;
    if (Transcript::Enabled()) Transcript::Record("audio", {{"global_volume", volume}});
    _globalVolume = volume;
    Remix();
}

bool AudioSystem::IsPlaying(std::string_view name) const {
    const double now = Now();
    // Checks the time as well, since an ended voice stays in the list until the next frame begins.
    return std::any_of(_voices.begin(), _voices.end(), [&](const Voice& v) { return v.item->name == name && Alive(v, now); });
}

std::vector<std::string> AudioSystem::Playing() const {
    const double now = Now();
    std::vector<std::string> out;
    // An item with several overlapping voices is listed once for each of them.
    for (const auto& v : _voices)
        if (Alive(v, now)) out.push_back(v.item->name);
    return out;
}

float AudioSystem::VoiceVolume(std::string_view name) const {
    // Searches from the back, so the newest voice answers when an item overlaps itself. The value
    // is the volume last sent to the output, and 0 when the item has no voice.
    for (auto it = _voices.rbegin(); it != _voices.rend(); ++it)
        if (it->item->name == name) return it->volume;
    return 0.f;
}

} // namespace vz
