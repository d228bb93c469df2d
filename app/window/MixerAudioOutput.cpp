/*
 * Plays voices on mixer channels through two tables, one from voice to channel and one from
 * channel to voice. A channel falls free by itself when its sound ends, and the tables are not
 * told; the old entries stay until Stop or until Start reuses the channel. ChannelOf therefore
 * trusts an entry only when both tables agree, and the volume, stop and query calls all go through
 * it. Voice 0 marks a channel with no voice.
 */
#include "app/window/MixerAudioOutput.h"

#include "engine/audio/AudioItem.h"
#include "platform/Log.h"

#include <algorithm>
#include <cmath>

namespace vz {

namespace {
constexpr int kChannels = 32;          // voices heard at once
constexpr int kFrequency = 44100;
constexpr int kBufferSamples = 1024;   // about 23 ms: short enough for footsteps to keep step

// Out-of-range volumes are clamped before scaling to the mixer's 0 to 128, so 0.5 becomes 64 and
// 1.5 becomes 128.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }
} // namespace

std::unique_ptr<MixerAudioOutput> MixerAudioOutput::Open() {
    // Remembers whether audio was already running, so a failed open or the destructor shuts down
    // only what was started here.
    const bool start = SDL_WasInit(SDL_INIT_AUDIO) == 0;
    if (start && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("No sound: the audio device cannot start ({})", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
        Log::Warning("No sound: the mixer cannot open the audio device ({})", Mix_GetError());
        if (start) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = kFrequency, channels = 2;
    Uint16 format = MIX_DEFAULT_FORMAT;
    // The device may have opened with other settings than those asked for. Seconds needs the real
    // ones, since loaded sounds are converted to them.
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<MixerAudioOutput>(new MixerAudioOutput(start, frequency, format, channels));
}

MixerAudioOutput::MixerAudioOutput(bool ownsSubsystem, int frequency, Uint16 format, int channels)
    : _ownsSubsystem(ownsSubsystem), _frequency(frequency), _format(format), _outputChannels(channels), _channelVoice(kChannels, 0) {}

MixerAudioOutput::~MixerAudioOutput() {
    // Channels stop first because they may still be reading the chunks, and the chunks are freed
    // while the mixer is still open.
    Mix_HaltChannel(-1);
    for (auto& [_, chunk] : _chunks)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    if (_ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioOutput::Load(const std::string& file) {
    auto it = _chunks.find(file);
    if (it != _chunks.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) Log::Error("The sound file \"{}\" cannot be loaded ({}); it plays silent", file, Mix_GetError());
    // A failed load is stored as null too, so the file is not tried again and its error is logged
    // once.
    _chunks.emplace(file, chunk);
    return chunk;
}

double MixerAudioOutput::Seconds(const Mix_Chunk& chunk) const {
    // A frame is one sample for each output channel: 16-bit stereo takes 4 bytes, so 176400 bytes
    // at 44100 Hz last one second.
    const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(_format) / 8) * _outputChannels;
    if (frameBytes <= 0 || _frequency <= 0) return 0.0;
    return static_cast<double>(chunk.alen) / frameBytes / _frequency;
}

double MixerAudioOutput::Start(VoiceId voice, const AudioItem& item, const std::string& file, float volume) {
    if (file.empty()) return 0.0;
    Mix_Chunk* chunk = Load(file);
    if (!chunk) return 0.0;
    const double length = Seconds(*chunk);
    // The volume goes on the channel before the sound does, so nothing is heard too loud.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0 || channel >= kChannels) return length;   // every channel busy: this one is not heard
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, item.loop ? -1 : 0) < 0) return length;
    // A channel that came free by itself may still be listed for its old voice.
    if (VoiceId old = _channelVoice[static_cast<std::size_t>(channel)]) _voiceChannel.erase(old);
    _channelVoice[static_cast<std::size_t>(channel)] = voice;
    _voiceChannel[voice] = channel;
    return length;
}

int MixerAudioOutput::ChannelOf(VoiceId voice) const {
    auto it = _voiceChannel.find(voice);
    if (it == _voiceChannel.end() || _channelVoice[static_cast<std::size_t>(it->second)] != voice) return -1;
    return it->second;
}

void MixerAudioOutput::SetVolume(VoiceId voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void MixerAudioOutput::Stop(VoiceId voice) {
    const int channel = ChannelOf(voice);
    // The channel is looked up first, because the lookup needs the entry erased here. A voice that
    // has lost its channel still has its entry removed.
    _voiceChannel.erase(voice);
    if (channel < 0) return;
    _channelVoice[static_cast<std::size_t>(channel)] = 0;
    Mix_HaltChannel(channel);
}

bool MixerAudioOutput::IsSounding(VoiceId voice) const {
    const int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

int MixerAudioOutput::ChannelVolume(VoiceId voice) const {
    const int channel = ChannelOf(voice);
    // A volume of -1 asks the mixer for the current value without changing it.
    return channel >= 0 && Mix_Playing(channel) ? Mix_Volume(channel, -1) : -1;
}

} // namespace vz
