/*
 * Keeps the two settings in step across four places: the stored preferences, the audio category
 * volumes, the button icons and the flags in MusicAndSoundControl. The members _sound and _music
 * are the source; start-up loads them first and derives the rest, and a click flips one and pushes
 * it out the same way.
 */
#include "game/audio_quality/SoundManager.h"

#include "engine/audio/Audio.h"
#include "engine/ui/Image.h"
#include "game/audio_quality/MusicAndSoundControl.h"
#include "game/core/NeededInstance.h"
#include "platform/Platform.h"

namespace {
// MusicAndSoundControl reads the same keys from the preferences, so a key renamed here must be
// renamed there too.
constexpr std::string_view kSound = "Sound";
constexpr std::string_view kMusic = "Music";
} // namespace

void SoundManager::OnBeforeFirstFrame() { InitializationSoundAndMusicValue(); }

void SoundManager::InitializationSoundAndMusicValue() {
    // Both loads go first, because the icons, the volumes and the copy below all read the loaded
    // members.
    LoadSoundValue();
    LoadMusicValue();
    UpdateSoundButtonIcon();
    UpdateMusicButtonIcon();
    Sound();
    Music();
    CopyToMusicControl();
}

bool SoundManager::LoadSetting(std::string_view key) {
    auto& prefs = vz::Platform::Prefs();
    // A first start has neither key: both settings start on, and are stored so.
    if (!prefs.HasKey(key)) prefs.SetInt(key, 1);
    // Just 1 means on, matching the 1 or 0 that the save methods write.
    return prefs.GetInt(key) == 1;
}

void SoundManager::LoadSoundValue() { _sound = LoadSetting(kSound); }
void SoundManager::LoadMusicValue() { _music = LoadSetting(kMusic); }
void SoundManager::SaveSoundValue() { vz::Platform::Prefs().SetInt(kSound, _sound ? 1 : 0); }
void SoundManager::SaveMusicValue() { vz::Platform::Prefs().SetInt(kMusic, _music ? 1 : 0); }

void SoundManager::Sound() {
    float v = _sound ? 1.f : 0.f;
    vz::Audio::SetCategoryVolume("Other", v);
    vz::Audio::SetCategoryVolume("Player", v);
    vz::Audio::SetCategoryVolume("Traps", v);
}

void SoundManager::Music() {
    float v = _music ? 1.f : 0.f;
    vz::Audio::SetCategoryVolume("Music", v);
    vz::Audio::SetCategoryVolume("Ambient", v);
}

void SoundManager::ShowIcons(vz::Image* on, vz::Image* off, bool setting) {
    // Exactly one icon of the pair is enabled; a null icon is skipped and the other still updated.
    if (on) on->SetEnabled(setting);
    if (off) off->SetEnabled(!setting);
}

void SoundManager::UpdateSoundButtonIcon() { ShowIcons(_soundOnIcon.Get(), _soundOffIcon.Get(), _sound); }
void SoundManager::UpdateMusicButtonIcon() { ShowIcons(_musicOnIcon.Get(), _musicOffIcon.Get(), _music); }

void SoundManager::CopyToMusicControl() {
    if (MusicAndSoundControl* control = NeededInstance<MusicAndSoundControl>(*this)) {
        control->SoundBool = _sound;
        control->MusicBool = _music;
    }
}

void SoundManager::OnSoundButtonClick() {
    // The flip comes first because every later step reads the new value: from on, 0 is stored, the
    // volumes drop to 0 and the off icon shows.
    _sound = !_sound;
    if (MusicAndSoundControl* control = NeededInstance<MusicAndSoundControl>(*this)) control->SoundBool = _sound;
    SaveSoundValue();
    Sound();
    UpdateSoundButtonIcon();
}

void SoundManager::OnMusicButtonClick() {
    _music = !_music;
    if (MusicAndSoundControl* control = NeededInstance<MusicAndSoundControl>(*this)) control->MusicBool = _music;
    SaveMusicValue();
    Music();
    UpdateMusicButtonIcon();
}
