#pragma once
// What is playing. Items play by name from the "audio" catalogue; the volume a voice is
// heard at is item volume × category volume × global volume, and changing a category's
// or the global volume changes what is already playing. Sound runs in real time: the time
// scale never pauses it, looping items play until stopped and a one-shot ends after its
// length. Every play, stop and volume change is recorded in the transcript (kind
// "audio") when recording is on.
#include "engine/audio/IAudioOutput.h"
#include "engine/scene/RuntimeSystem.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vz {

class Runtime;
struct AudioItem;

class AudioSystem final : public RuntimeSystem {
public:
    explicit AudioSystem(Runtime& runtime);
    ~AudioSystem() override;

    const char* SystemName() const override { return "audio"; }
    // Ends one-shots whose length has passed and carries category fades on.
    void OnFrameBegin() override;

    // Null keeps the output there is (the silent one by default).
    void SetOutput(std::unique_ptr<IAudioOutput> output);
    IAudioOutput& Output() { return *_output; }

    // An unknown item logs a warning (once per name) and plays nothing. A looping item
    // plays once at a time: playing it again restarts it. One-shots may overlap.
    void Play(std::string_view item);
    void Stop(std::string_view item);
    // Stops every item of the category, fading them out over `fadeSeconds` of real time.
    void StopCategory(std::string_view category, float fadeSeconds = 0.f);
    // Volumes are 0 … 1 (clamped); a value that is not a number is refused (logged).
    void SetCategoryVolume(std::string_view category, float volume);
    float CategoryVolume(std::string_view category) const;
    void SetGlobalVolume(float volume);
    float GlobalVolume() const { return _globalVolume; }

    bool IsPlaying(std::string_view item) const;
    // The items playing now, one entry per voice, in the order they started.
    std::vector<std::string> Playing() const;
    // The volume the output was last given for the newest voice of `item` (0 when silent).
    float VoiceVolume(std::string_view item) const;

private:
    struct Voice {
        VoiceId id;
        const AudioItem* item;
        double endTime;        // real time; infinite for looping items
        double fadeStart = 0;  // real time; a fade runs while fadeEnd > fadeStart
        double fadeEnd = 0;
        float volume = 0;      // last given to the output
    };
    const AudioItem* Find(std::string_view name);
    // The item's sound file as the output is given it, worked out at its first play.
    const std::string& FileOf(const AudioItem& item);
    float Mix(const Voice& v, double now) const;
    static bool Alive(const Voice& v, double now);
    void StopVoice(const Voice& v);
    void Remix(bool fadingOnly = false);
    double Now() const;

    Runtime& _runtime;
    std::unique_ptr<IAudioOutput> _output;
    std::vector<Voice> _voices;
    std::map<std::string, float, std::less<>> _categoryVolumes;
    float _globalVolume = 1.f;
    std::set<std::string, std::less<>> _warned;   // unknown items and bad files, told once
    VoiceId _nextVoice = 1;
    // By item: the file name FileOf last saw and its answer for it (worked out again when a
    // catalogue entry is replaced under the same item).
    struct ResolvedFile {
        std::string file, path;
        bool resolved = false;
    };
    std::unordered_map<const AudioItem*, ResolvedFile> _files;
};

} // namespace vz
