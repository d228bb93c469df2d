#pragma once
// What a player sees and feels of a hit on the heroine, beside the hit sound, the star the
// display pops and the slow-down: her figure recoils (trigger "Hit" on the figure's
// animator), flashes white and then blinks for as long as she is slowed down, and the room
// camera shakes a little. A death has a beat of its own before the defeat screen: she
// collapses (trigger "Die" on her own animator) and the camera shakes harder. At every
// scene load she stands again, fully shown.
//
// On the heroine's object, beside PlayerController. Every wait counts game time, so a
// paused room holds the blink as it holds the slow-down.
#include "engine/core/Color.h"
#include "engine/core/Connection.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Sequence.h"

#include <vector>

namespace vz {
class Animator;
class MeshRenderer;
}

class DamageFeedback final : public vz::Behaviour {
    VZ_TYPE(DamageFeedback, vz::Behaviour)
public:
    static void Describe(vz::Schema<DamageFeedback>& s);

    bool Blinking() const { return _blinking; }
    // Whether her figure shows now (false in the off half of a blink).
    bool FigureShown() const { return _shown; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnPlayerTakeDamage(int livesBefore);
    void OnPlayerDie();
    void OnSceneWasLoaded(const vz::SceneInfo& scene, vz::SceneLoadMode mode);
    vz::Sequence FlashThenBlink();
    // The figure's renderers and their own colours, gathered on first use.
    void Gather();
    void ShowFigure(bool shown);
    void Tint(const vz::Color* color);
    void ShakeCamera(float strength, float seconds) const;
    void Restore();
    // The transcript's record of a hit or a collapse, with the dealer of the (last) hit.
    void RecordFeedback(const char* feedback) const;

    vz::ObjectRef _figure;
    vz::Ref<vz::Animator> _figureAnimator;
    vz::Color _flashColor = vz::Color::White();
    float _flashTime = 0.1f;
    float _blinkInterval = 0.08f;
    // The blink ends when her walking speed is back to normal, and never lasts longer.
    float _longestBlink = 4.f;
    float _shakeStrength = 0.12f;
    float _shakeTime = 0.3f;
    float _deathShakeStrength = 0.28f;
    float _deathShakeTime = 0.6f;

    std::vector<vz::Ref<vz::MeshRenderer>> _renderers;
    std::vector<vz::Color> _colors;
    bool _gathered = false;
    bool _blinking = false;
    bool _shown = true;
    vz::Connection _onPlayerTakeDamage;
    vz::Connection _onPlayerDie;
    vz::Connection _onSceneLoaded;
};
