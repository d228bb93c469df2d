/*
 * Opens the chest once when the next level is reached, then passes the room when the opening
 * animation ends. The event handler starts a delayed sequence, and the animation's last event
 * finishes the scene. `_opening`, `_opened` and `_roomFinished` are set in that order, and none is
 * cleared here.
 */
#include "game/menu/relics/Relic.h"

#include "engine/audio/Audio.h"
#include "game/core/InGameEvents.h"
#include "game/core/NeededInstance.h"
#include "game/shared/ParticleManager.h"
#include "platform/Log.h"
#include "platform/Transcript.h"

void Relic::OnEnabled() { _onReachNextlevel = InGameEvents::ReachNextlevel.Connect<&Relic::OnReachNextlevel>(this); }

void Relic::OnReachNextlevel() {
    if (_opening) return;
    // Set before the delay, so a second event during the wait starts no second opening.
    _opening = true;
    Start(Open());
}

vz::Sequence Relic::Open() {
    co_await vz::Seconds(_delayForAnimation);
    // Must come before the finish below, which is refused while this is false.
    _opened = true;
    vz::Animator* animator = _animator.Get();
    if (animator) animator->SetTrigger("Open");
    vz::Audio::Play("ChestOpen");
    vz::SceneObject* point = _effectPosition.Get();
    const vz::Vec3 at = point ? point->Position() : Object().Position();
    if (ParticleManager* effects = NeededInstance<ParticleManager>(*this)) effects->InstantiateParticleEffect("OpenChestRelicEffect", at);
    if (vz::Transcript::Enabled()) vz::Transcript::Record("relic", {{"object", Object().PathName()}, {"chest", "open"}});
    if (!animator) {
        // No animation would ever end the scene: the room passes at once.
        vz::Log::Warning("The relic chest {} has no animator; the room passes without its opening", Object().PathName());
        OnAnimEvent_RoomFinished();
    }
}

void Relic::OnAnimEvent_RoomFinished() {
    // Only a chest that opened for this scene's win passes the room, and only once.
    if (!_opened || _roomFinished) return;
    _roomFinished = true;
    InGameEvents::OnRoomPassed();
}
