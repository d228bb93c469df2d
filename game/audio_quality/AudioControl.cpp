/*
 * Keeps the audio object alive across scene changes and plays one fixed sound for each kind of
 * button click.
 */
#include "game/audio_quality/AudioControl.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Objects.h"

void AudioControl::OnCreated() {
    if (!Instance) Instance = this;
    vz::Objects::MakePersistent(&Object());
}

void ButtonClickSound::OnButtonClickSound() { vz::Audio::Play("ButtonClick"); }
void ButtonClickSound::OnRelicsAndItemClickSound() { vz::Audio::Play("MinigameTap"); }
