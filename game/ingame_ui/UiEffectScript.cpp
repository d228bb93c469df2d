/*
 * Plays a particle effect once when a result screen opens, by polling that screen's animator flag
 * every frame. Each OnFrame hands the flag and a play condition to PlayOnceWhen, which latches
 * DoParticleOnce and calls PlayParticle, so the flag has to stay true long enough for one of these
 * frames to see it.
 */
#include "game/ingame_ui/UiEffectScript.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Objects.h"
#include "game/core/NeededInstance.h"
#include "game/ingame_ui/DefeathScreen.h"
#include "game/ingame_ui/LevelCompletedScreen.h"
#include "game/ingame_ui/VictoryScreen.h"
#include "game/player/CharacterParameters.h"
#include "game/player/PlayerController.h"
#include "game/shared/ParticleManager.h"
#include "platform/Transcript.h"

namespace {
// Whether the screen kind's instance is in the first part of its opening (`flag` true).
template <class Screen> bool Opening(const char* flag) {
    // No screen instance or no animator reads as not started, so the effect keeps waiting.
    const Screen* screen = Screen::Instance.Get();
    const vz::Animator* a = screen ? screen->ScreenAnimator() : nullptr;
    return a && a->GetBool(flag);
}
} // namespace

void UiEffectScript::OnBeforeFirstFrame() { _effectCanvas = vz::Objects::FindWithTag("3DCanvas"); }

void UiEffectScript::PlayParticle() {
    // Looked up again at play time, so a canvas that appeared after the first frame is still
    // found.
    _effectCanvas = vz::Objects::FindWithTag("3DCanvas");
    ParticleManager* particles = NeededInstance<ParticleManager>(*this);
    const vz::SceneObject* at = _spawnPosition.Get();
    if (!particles || !at) return;
    vz::Vec3 position = at->Position();
    position.z = 0.f;
    particles->InstantiateParticleEffect(_effectName, position, _effectCanvas.Get(), true);
    if (vz::Transcript::Enabled()) vz::Transcript::Record("ui", {{"object", Object().PathName()}, {"effect", _effectName}});
}

void UiEffectScript::PlayOnceWhen(bool started, bool play) {
    if (DoParticleOnce || !started) return;
    // Set before `play` is looked at: with 0 lives in the first opening frame the victory
    // fireworks are used up, even if lives come back later.
    DoParticleOnce = true;
    if (play) PlayParticle();
}

int UiEffectScript::HeroineHp() {
    const PlayerController* p = NeededInstance<PlayerController>("UiEffectScript");
    const CharacterParameters* parameters = p ? p->GetCharacterParameters() : nullptr;
    // A missing player counts as 0 lives, which lets the defeat fireworks play and rules out the
    // victory ones.
    return parameters ? parameters->CurrentHp() : 0;
}

void UiCharacterEffect::OnFrame() {
    PlayOnceWhen(Opening<VictoryScreen>("VictoryScreenStart") || Opening<DefeathScreen>("DefetahScreenStart"), true);
}

void UiVictoryFireworksEffect::OnFrame() { PlayOnceWhen(Opening<VictoryScreen>("VictoryScreenStart"), HeroineHp() > 0); }

void UiDefeatFireworksEffect::OnFrame() { PlayOnceWhen(Opening<DefeathScreen>("DefetahScreenStart"), HeroineHp() <= 0); }

void UiFinalVictoryFireworksEffect::OnFrame() { PlayOnceWhen(Opening<LevelCompletedScreen>("LevelCompletedScreenStart"), true); }
