#pragma once
// Marks the object that carries the audio toolkit's listener persistent; the first one wins.
#include "engine/scene/Behaviour.h"

class AudioControl final : public vz::Behaviour {
    VZ_TYPE(AudioControl, vz::Behaviour)
public:
    static inline vz::Ref<AudioControl> Instance;

protected:
    void OnCreated() override;
};

// Sounds for interface controls, bound to buttons in scene data.
class ButtonClickSound final : public vz::Behaviour {
    VZ_TYPE(ButtonClickSound, vz::Behaviour)
public:
    static void Describe(vz::Schema<ButtonClickSound>& s) {
        s.Method("OnButtonClickSound", &ButtonClickSound::OnButtonClickSound)
            .Method("OnRelicsAndItemClickSound", &ButtonClickSound::OnRelicsAndItemClickSound);
    }
    void OnButtonClickSound();
    void OnRelicsAndItemClickSound();
};

// The name of a scene's music theme (designer data; nothing reads it).
class SoundThemeName final : public vz::Behaviour {
    VZ_TYPE(SoundThemeName, vz::Behaviour)
public:
    static void Describe(vz::Schema<SoundThemeName>& s) { s.Field("_musicThemeName", &SoundThemeName::_musicThemeName); }
    const std::string& MusicThemeName() const { return _musicThemeName; }

private:
    std::string _musicThemeName;
};
