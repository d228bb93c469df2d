/*
 * Turns damage, death and scene-load events into visual reactions on the heroine. Each handler
 * stops the running sequence and calls Restore before it goes on, so an interrupted blink cannot
 * leave her hidden or tinted. A hit then starts a new flash-and-blink sequence, while a death sets
 * a trigger and shakes the camera. The renderers and their colours sit in two lists with matching
 * indices, filled once at the first hit, before anything is tinted.
 */
#include "game/player/DamageFeedback.h"

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/time/Time.h"
#include "game/core/InGameEvents.h"
#include "game/player/CharacterParameters.h"
#include "game/player/PlayerController.h"
#include "game/player/camera/CameraFollow.h"
#include "platform/Transcript.h"

namespace {
// Her walking speed counts as back to normal this near 1.
constexpr float kNormalSpeed = 0.999f;
} // namespace

void DamageFeedback::Describe(vz::Schema<DamageFeedback>& s) {
    s.Field("_figure", &DamageFeedback::_figure)
        .Field("_figureAnimator", &DamageFeedback::_figureAnimator)
        .Field("_flashColor", &DamageFeedback::_flashColor)
        .Field("_flashTime", &DamageFeedback::_flashTime)
        .Field("_blinkInterval", &DamageFeedback::_blinkInterval)
        .Field("_longestBlink", &DamageFeedback::_longestBlink)
        .Field("_shakeStrength", &DamageFeedback::_shakeStrength)
        .Field("_shakeTime", &DamageFeedback::_shakeTime)
        .Field("_deathShakeStrength", &DamageFeedback::_deathShakeStrength)
        .Field("_deathShakeTime", &DamageFeedback::_deathShakeTime);
}

void DamageFeedback::OnEnabled() {
    _onPlayerTakeDamage = InGameEvents::PlayerTakeDamage.Connect<&DamageFeedback::OnPlayerTakeDamage>(this);
    _onPlayerDie = InGameEvents::PlayerDie.Connect<&DamageFeedback::OnPlayerDie>(this);
    _onSceneLoaded = GetRuntime().SceneLoaded.Connect<&DamageFeedback::OnSceneWasLoaded>(this);
}

void DamageFeedback::OnDisabled() {
    Restore();
}

void DamageFeedback::Gather() {
    if (_gathered) return;
    // Set before the figure is checked, so a missing figure is not looked up again; the lists then
    // stay empty and tinting does nothing. Reading the colours a second time could store the flash
    // colour as a renderer's own.
    _gathered = true;
    const vz::SceneObject* figure = _figure.Get();
    if (!figure) return;
    for (vz::MeshRenderer* r : figure->GetComponentsInChildren<vz::MeshRenderer>(true)) {
        _renderers.emplace_back(r);
        _colors.push_back(r->GetColor());
    }
}

void DamageFeedback::ShowFigure(bool shown) {
    _shown = shown;
    for (const auto& ref : _renderers)
        if (vz::MeshRenderer* r = ref.Get()) r->SetEnabled(shown);
}

// A null colour gives each renderer back the one stored at its index.
void DamageFeedback::Tint(const vz::Color* color) {
    for (std::size_t i = 0; i < _renderers.size(); ++i)
        if (vz::MeshRenderer* r = _renderers[i].Get()) r->SetColor(color ? *color : _colors[i]);
}

void DamageFeedback::Restore() {
    _blinking = false;
    Tint(nullptr);
    ShowFigure(true);
}

void DamageFeedback::ShakeCamera(float strength, float seconds) const {
    if (vz::Camera* camera = vz::Camera::Main())
        if (CameraFollow* follow = camera->GetComponent<CameraFollow>()) follow->Shake(strength, seconds);
}

void DamageFeedback::RecordFeedback(const char* feedback) const {
    // With the trap that dealt the hit (for a death, the last hit's): its object and kind.
    const PlayerController* heroine = GetComponent<PlayerController>();
    vz::Transcript::Record("player", {{"object", Object().Name()},
                                      {"feedback", feedback},
                                      {"dealer", heroine ? heroine->LastDamageDealerName() : std::string_view()},
                                      {"dealer_kind", heroine ? heroine->LastDamageKind() : std::string_view()}});
}

void DamageFeedback::OnPlayerTakeDamage(int) {
    Gather();
    if (vz::Animator* a = _figureAnimator.Get()) a->SetTrigger("Hit");
    ShakeCamera(_shakeStrength, _shakeTime);
    // The old blink must stop before the new one starts, or two sequences would toggle the same
    // figure against each other.
    StopAllSequences();
    Restore();
    Start(FlashThenBlink());
}

vz::Sequence DamageFeedback::FlashThenBlink() {
    _blinking = true;
    if (vz::Transcript::Enabled()) RecordFeedback("hit");
    Tint(&_flashColor);
    co_await vz::Seconds(_flashTime);
    Tint(nullptr);
    float blinked = _flashTime;
    const PlayerController* heroine = GetComponent<PlayerController>();
    // Asked again before each toggle, so the blink follows the speed as it recovers. Without a
    // controller or parameters it is false, and only the flash plays.
    auto slowed = [&] {
        const CharacterParameters* p = heroine ? heroine->GetCharacterParameters() : nullptr;
        return p && p->MovementSpeed() < kNormalSpeed;
    };
    // The slow-down starts with the hit; the blink lasts while it does.
    const float interval = _blinkInterval > 0.f ? _blinkInterval : 0.08f;
    // The flash counts towards the limit. With 0.1 s of flash, 0.08 s steps and a limit of 4 s
    // there are at most 49 toggles: the last begins at 3.94 s and ends at 4.02 s.
    while (blinked < _longestBlink && slowed()) {
        ShowFigure(!_shown);
        co_await vz::Seconds(interval);
        blinked += interval;
    }
    // The loop can end in a hidden half, as after an odd number of toggles, so she has to be shown
    // again here.
    Restore();
}

void DamageFeedback::OnPlayerDie() {
    StopAllSequences();
    Restore();
    if (PlayerController* heroine = GetComponent<PlayerController>())
        if (vz::Animator* a = heroine->AnimationController()) a->SetTrigger("Die");
    ShakeCamera(_deathShakeStrength, _deathShakeTime);
    if (vz::Transcript::Enabled()) RecordFeedback("collapse");
}

void DamageFeedback::OnSceneWasLoaded(const vz::SceneInfo&, vz::SceneLoadMode) {
    StopAllSequences();
    Restore();
    if (PlayerController* heroine = GetComponent<PlayerController>())
        if (vz::Animator* a = heroine->AnimationController()) {
            // A trigger the animator has not yet used up would start the collapse in the new
            // scene; one already used has put her in the state that the next line leaves.
            a->ResetTrigger("Die");
            if (a->IsInState("Die")) a->Play("Idle");
        }
}
