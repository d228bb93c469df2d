/*
 * Adds the audio and quality behaviours and data types to the engine's type registry in one call.
 */
#include "game/audio_quality/AudioQualityTypes.h"

#include "engine/core/Register.h"
#include "game/audio_quality/AudioControl.h"
#include "game/audio_quality/BenchmarkScene.h"
#include "game/audio_quality/MusicAndSoundControl.h"
#include "game/audio_quality/SmoothNormalsGeneric.h"
#include "game/audio_quality/SoundManager.h"
#include "game/audio_quality/VideoQualitySettings.h"

void RegisterAudioQualityTypes() {
    auto& r = vz::TypeRegistry::Instance();
    // The list is kept by hand: a new type needs its own line here. PostProcessSettings and
    // TakeScreenshot come with BenchmarkScene's header.
    r.Add<MusicAndSoundControl>();
    r.Add<AudioControl>();
    r.Add<ButtonClickSound>();
    r.Add<SoundThemeName>();
    r.Add<QualityPresetData>();
    r.Add<VideoQualitySettings>();
    r.Add<BenchmarkScene>();
    r.Add<PostProcessSettings>();
    r.Add<TakeScreenshot>();
    r.Add<SoundManager>();
    r.Add<SmoothNormalsGeneric>();
}
