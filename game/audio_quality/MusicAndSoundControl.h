#pragma once
// The one place that starts and stops the music of each game phase (menu, room, victory,
// defeat) and applies the player's Music and Sound settings to the audio categories:
// phase music and play music follow Music, the victory and defeat pieces follow Sound.
// A room that starts (SceneLoader::RoomStarted) gets the in-game music.
#include "engine/scene/Behaviour.h"

class MusicAndSoundControl final : public vz::Behaviour {
    VZ_TYPE(MusicAndSoundControl, vz::Behaviour)
public:
    static inline vz::Ref<MusicAndSoundControl> Instance;

    bool SoundBool = true;
    bool MusicBool = true;

    void StartMenuMusic();
    void StopCategoryMusic();
    void StopOtherMusic();
    void StartInGameMusic();
    void CheckForMenuMusic();
    void CheckForOtherMusic();
    void StartAmbientSound();
    void StopAmbientSound();
    void StartRoomVictoryMusic();
    void StartVictoryMusic();
    void StartDefeathMusic();
    void StopPlayerTrapsAndAmbientSoundVolume();
    void StartPlayerTrapsAndAmbientSoundVolume();

    // Calls on the running instance; nothing when there is none (tests, early start-up).
    static void WithInstance(void (MusicAndSoundControl::*op)());

    // The stored settings: a missing key counts as on.
    static bool StoredSettingOn(std::string_view key);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnBeforeFirstFrame() override;

private:
    void OnRoomStarted();
    vz::Connection _onRoomStarted;
};
