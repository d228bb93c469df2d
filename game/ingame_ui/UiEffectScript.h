#pragma once
// Effects that play once when a result screen starts: on the heroine (victory or defeat),
// victory fireworks when she kept lives, defeat fireworks when she lost them all, and the
// fireworks of the level-completed screen. Each fires at most once: in the first frame its
// screen's opening starts (the fireworks kinds also stop looking when their lives test
// keeps them from playing).
#include "engine/scene/Behaviour.h"

#include <string>

class UiEffectScript : public vz::Behaviour {
    VZ_TYPE(UiEffectScript, vz::Behaviour)
public:
    static void Describe(vz::Schema<UiEffectScript>& s) {
        s.Field("_spawnPosition", &UiEffectScript::_spawnPosition).Field("_effectName", &UiEffectScript::_effectName);
    }
    bool DoParticleOnce = false;
    const std::string& EffectName() const { return _effectName; }
    const vz::SceneObject* SpawnPosition() const { return _spawnPosition.Get(); }
    // The effect at the spawn point (z 0), on the interface's effect canvas.
    virtual void PlayParticle();

protected:
    UiEffectScript() = default;
    void OnBeforeFirstFrame() override;
    // In the first frame `started` holds: marks the effect done and plays it when `play`.
    void PlayOnceWhen(bool started, bool play);
    static int HeroineHp();

    vz::ObjectRef _spawnPosition;
    std::string _effectName;
    vz::ObjectRef _effectCanvas;
};

class UiCharacterEffect final : public UiEffectScript {
    VZ_TYPE(UiCharacterEffect, UiEffectScript)
protected:
    void OnFrame() override;
};

class UiVictoryFireworksEffect final : public UiEffectScript {
    VZ_TYPE(UiVictoryFireworksEffect, UiEffectScript)
protected:
    void OnFrame() override;
};

class UiDefeatFireworksEffect final : public UiEffectScript {
    VZ_TYPE(UiDefeatFireworksEffect, UiEffectScript)
protected:
    void OnFrame() override;
};

class UiFinalVictoryFireworksEffect final : public UiEffectScript {
    VZ_TYPE(UiFinalVictoryFireworksEffect, UiEffectScript)
protected:
    void OnFrame() override;
};
