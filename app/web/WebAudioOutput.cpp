/*
 * Passes each voice call straight on to the browser bridge and keeps no state of its own.
 */
#include "app/web/WebAudioOutput.h"

#include "app/web/Browser.h"
#include "engine/audio/AudioItem.h"

namespace vz {

double WebAudioOutput::Start(VoiceId voice, const AudioItem& item, const std::string& file, float volume) {
    // Without a file the page is not called, and the result is 0.
    if (file.empty()) return 0.0;
    return browser::SoundStart(voice, file, item.loop, volume);
}

void WebAudioOutput::SetVolume(VoiceId voice, float volume) { browser::SoundVolume(voice, volume); }

void WebAudioOutput::Stop(VoiceId voice) { browser::SoundStop(voice); }

} // namespace vz
