#pragma once
// The page's sound: each voice the audio system starts plays its item's file through Web
// Audio (decoded while the page loaded), looping when the item loops, at its volume. Browsers
// allow sound only after the player first touches the page: until then one-shots are
// skipped and loops wait to start at that touch. A file the page has not decoded plays
// silent (told once in the console).
#include "engine/audio/IAudioOutput.h"

namespace vz {

class WebAudioOutput final : public IAudioOutput {
public:
    double Start(VoiceId voice, const AudioItem& item, const std::string& file, float volume) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Stop(VoiceId voice) override;
};

} // namespace vz
