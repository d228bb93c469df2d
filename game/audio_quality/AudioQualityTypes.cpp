#include "game/audio_quality/AudioQualityTypes.h"

#include "engine/core/Register.h"
#include "game/audio_quality/AudioControl.h"
#include "game/audio_quality/MusicAndSoundControl.h"

void RegisterAudioQualityTypes() {
    auto& r = vz::TypeRegistry::Instance();
    r.Add<MusicAndSoundControl>();
    r.Add<AudioControl>();
    r.Add<ButtonClickSound>();
    r.Add<SoundThemeName>();
}
