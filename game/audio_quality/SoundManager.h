#pragma once
// The sound and music toggles of the settings pop-up. Sound drives the interface, the
// heroine and the traps; Music drives the phase music and the ambient loop. A toggle is
// stored at once and heard at once: music already playing goes on at the new volume.
#include "engine/ui/Image.h"
#include "engine/scene/Behaviour.h"

#include <string_view>


class SoundManager final : public vz::Behaviour {
    VZ_TYPE(SoundManager, vz::Behaviour)
public:
    static void Describe(vz::Schema<SoundManager>& s) {
        s.Field("_musicOnIcon", &SoundManager::_musicOnIcon)
            .Field("_musicOffIcon", &SoundManager::_musicOffIcon)
            .Field("_soundOnIcon", &SoundManager::_soundOnIcon)
            .Field("_soundOffIcon", &SoundManager::_soundOffIcon)
            .Method("OnSoundButtonClick", &SoundManager::OnSoundButtonClick)
            .Method("OnMusicButtonClick", &SoundManager::OnMusicButtonClick);
    }

    void OnSoundButtonClick();
    void OnMusicButtonClick();
    void InitializationSoundAndMusicValue();
    void Sound();
    void Music();
    void LoadSoundValue();
    void SaveSoundValue();
    void LoadMusicValue();
    void SaveMusicValue();
    void UpdateSoundButtonIcon();
    void UpdateMusicButtonIcon();

    bool SoundOn() const { return _sound; }
    bool MusicOn() const { return _music; }

protected:
    void OnBeforeFirstFrame() override;

private:
    static bool LoadSetting(std::string_view key);
    static void ShowIcons(vz::Image* on, vz::Image* off, bool setting);
    void CopyToMusicControl();

    vz::Ref<vz::Image> _musicOnIcon;
    vz::Ref<vz::Image> _musicOffIcon;
    vz::Ref<vz::Image> _soundOnIcon;
    vz::Ref<vz::Image> _soundOffIcon;
    bool _sound = true;
    bool _music = true;
};
