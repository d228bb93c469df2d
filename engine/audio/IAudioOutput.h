#pragma once
// Where sound goes. The audio system decides what plays and at what volume; an output
// only makes it audible. Headless runs use the silent output; the window plugs in one
// that plays the sound files.
#include <cstdint>
#include <string>

namespace vz {

struct AudioItem;

using VoiceId = std::uint64_t;

class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;
    // Starts `voice` playing `item` (looping when the item loops) at `volume` (0 … 1, the
    // item's, its category's and the global volume combined). `file` is the sound file's
    // path, empty when the item has none or it cannot be used. Returns the sound's length
    // in seconds when known, else 0.
    virtual double Start(VoiceId voice, const AudioItem& item, const std::string& file, float volume) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // Also called for a one-shot whose length has passed; a voice that has already
    // ended by itself is no error.
    virtual void Stop(VoiceId voice) = 0;
};

class NullAudioOutput final : public IAudioOutput {
public:
    double Start(VoiceId, const AudioItem&, const std::string&, float) override { return 0.0; }
    void SetVolume(VoiceId, float) override {}
    void Stop(VoiceId) override {}
};

} // namespace vz
