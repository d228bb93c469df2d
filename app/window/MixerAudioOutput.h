#pragma once
// The window's sound: plays each voice the audio system starts on a mixer channel, from
// the item's sound file (loaded once, kept for the run). An item without a file, or with
// a file that cannot be loaded (told once in the log), plays silent; so does a voice that
// finds every channel busy.
#include "engine/audio/IAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vz {

class MixerAudioOutput final : public IAudioOutput {
public:
    // Opens the sound device; null, with the reason in the log, when there is none.
    static std::unique_ptr<MixerAudioOutput> Open();
    ~MixerAudioOutput() override;
    MixerAudioOutput(const MixerAudioOutput&) = delete;
    MixerAudioOutput& operator=(const MixerAudioOutput&) = delete;

    double Start(VoiceId voice, const AudioItem& item, const std::string& file, float volume) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Stop(VoiceId voice) override;

    // Whether the voice is still heard (a one-shot ends by itself with its sound).
    bool IsSounding(VoiceId voice) const;
    // The mixer volume (0 … 128) of a voice that is sounding; -1 otherwise.
    int ChannelVolume(VoiceId voice) const;

private:
    MixerAudioOutput(bool ownsSubsystem, int frequency, Uint16 format, int channels);
    Mix_Chunk* Load(const std::string& file);
    int ChannelOf(VoiceId voice) const;
    double Seconds(const Mix_Chunk& chunk) const;

    bool _ownsSubsystem;
    int _frequency;
    Uint16 _format;
    int _outputChannels;
    std::map<std::string, Mix_Chunk*> _chunks;   // null: the file could not be loaded
    std::map<VoiceId, int> _voiceChannel;
    std::vector<VoiceId> _channelVoice;          // 0: free
};

} // namespace vz
