/*
 * Moves the game's sound from phase to phase by stopping, playing and setting the volume of named
 * audio categories. SoundBool and MusicBool gate most pieces when they start, so a changed flag
 * alone alters nothing already playing. They are read from the stored settings before the first
 * frame, and SoundManager overwrites them afterwards. Victory and defeat mute the play categories
 * by volume, and the next in-game start raises them again.
 */
#include "game/audio_quality/MusicAndSoundControl.h"

#include "engine/audio/Audio.h"
#include "game/core/SceneLoader.h"
#include "platform/Platform.h"

using vz::Audio;

void MusicAndSoundControl::OnCreated() {
    if (!Instance) Instance = this;
}

void MusicAndSoundControl::OnEnabled() { _onRoomStarted = SceneLoader::RoomStarted.Connect<&MusicAndSoundControl::OnRoomStarted>(this); }

void MusicAndSoundControl::OnRoomStarted() {
    // Each enabled copy subscribes, but just the registered one answers, so a second copy can't
    // restart the room music.
    if (Instance.Get() == this) StartInGameMusic();
}

bool MusicAndSoundControl::StoredSettingOn(std::string_view key) {
    auto& prefs = vz::Platform::Prefs();
    // A stored value other than 1 counts as off.
    return !prefs.HasKey(key) || prefs.GetInt(key) == 1;
}

void MusicAndSoundControl::OnBeforeFirstFrame() {
    MusicBool = StoredSettingOn("Music");
    SoundBool = StoredSettingOn("Sound");
    StopCategoryMusic();
}

void MusicAndSoundControl::WithInstance(void (MusicAndSoundControl::*op)()) {
    if (MusicAndSoundControl* m = Instance.Get()) (m->*op)();
}

void MusicAndSoundControl::StartMenuMusic() {
    StopAmbientSound();
    StopCategoryMusic();
    // The volume is set before the play call, so with Music off the theme starts silent and can be
    // heard later by raising the category alone.
    CheckForMenuMusic();
    // Always: with Music off the category is already silent.
    Audio::Play("MenuMusic");
}

void MusicAndSoundControl::StopCategoryMusic() { Audio::StopCategory("Music", 0.f); }
void MusicAndSoundControl::StopOtherMusic() { Audio::StopCategory("Other", 0.f); }

void MusicAndSoundControl::StartInGameMusic() {
    StopCategoryMusic();
    CheckForOtherMusic();
    // Must come before the ambient loop starts, since a victory or defeat leaves the Ambient
    // category at 0.
    StartPlayerTrapsAndAmbientSoundVolume();
    if (MusicBool) Audio::Play("GameMusic");
    StartAmbientSound();
}

void MusicAndSoundControl::CheckForMenuMusic() { Audio::SetCategoryVolume("Music", MusicBool ? 1.f : 0.f); }

void MusicAndSoundControl::CheckForOtherMusic() {
    float v = SoundBool ? 1.f : 0.f;
    Audio::SetCategoryVolume("Other", v);
    Audio::SetCategoryVolume("Player", v);
}

void MusicAndSoundControl::StartAmbientSound() {
    if (SoundBool) Audio::Play("Ambient");
}

void MusicAndSoundControl::StopAmbientSound() { Audio::Stop("Ambient"); }

void MusicAndSoundControl::StartRoomVictoryMusic() {
    StopPlayerTrapsAndAmbientSoundVolume();
    StopCategoryMusic();
    if (SoundBool) Audio::Play("VictoryRoomMusic");
}

void MusicAndSoundControl::StartVictoryMusic() {
    if (SoundBool) Audio::Play("VictoryMusic");
}

void MusicAndSoundControl::StartDefeathMusic() {
    StopPlayerTrapsAndAmbientSoundVolume();
    StopCategoryMusic();
    if (SoundBool) {
        Audio::Play("Defeath");
        Audio::Play("DefeathMusic");
    }
}

void MusicAndSoundControl::StopPlayerTrapsAndAmbientSoundVolume() {
    Audio::SetCategoryVolume("Player", 0.f);
    Audio::SetCategoryVolume("Traps", 0.f);
    Audio::SetCategoryVolume("Ambient", 0.f);
}

void MusicAndSoundControl::StartPlayerTrapsAndAmbientSoundVolume() {
    // With Sound off the volumes stay as they are; this never writes 0.
    if (!SoundBool) return;
    Audio::SetCategoryVolume("Player", 1.f);
    Audio::SetCategoryVolume("Traps", 1.f);
    Audio::SetCategoryVolume("Ambient", 1.f);
}
