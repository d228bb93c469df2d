#include "game/traps/TrapFire.h"

#include "engine/audio/Audio.h"
#include "engine/time/Time.h"

namespace {

// A flame and its direct children with effects of their own, looping and playing, or no
// longer looping with their emission stopped (the particles out finish their lives).
void Switch(vz::ParticleEffect* flame, bool on) {
    if (!flame) return;
    auto apply = [on](vz::ParticleEffect& e) {
        e.SetLoop(on);
        if (on) e.Play();
        else e.Stop();
    };
    apply(*flame);
    for (vz::SceneObject* child : flame->Object().Children())
        if (auto* e = child->GetComponent<vz::ParticleEffect>()) apply(*e);
}

} // namespace

void TrapFire::OnCreated() {
    // Contacts come before the first frame's hooks: no burner may hurt in the first step.
    for (const Fire& fire : _fireList)
        if (vz::Collider* c = fire.Collider.Get()) c->SetEnabled(false);
}

void TrapFire::OnBeforeFirstFrame() {
    // A burner that is not lit never flames: its effects need not run at all.
    for (const Fire& fire : _fireList)
        if (!IsLit(fire))
            for (const auto& flame : {fire.SmallFire, fire.BigFire})
                if (vz::ParticleEffect* e = flame.Get())
                    for (vz::ParticleEffect* part : e->Object().GetComponentsInChildren<vz::ParticleEffect>(true)) part->SetEnabled(false);
    _withoutFireTime = _timeWithoutFire;
    _smallFireTime = _timeForSmallFire;
    _bigFireTime = _timeForBigFire;
    SetPhase(TrapPhase::SAFE);
}

bool TrapFire::IsLit(const Fire& fire) const {
    for (const Firing& f : FiringPositions)
        if (f.CanShoot && f.WhichPosition == fire.WhichPosition) return true;
    return false;
}

void TrapFire::Attack() {
    const float dt = vz::Time::DeltaTime();
    if (!_fireOn) {
        _withoutFireTime -= dt;
        if (_withoutFireTime <= 0.f) {
            _fireOn = true;
            _withoutFireTime = _timeWithoutFire;
            StartFlames(Flame::Small);
            Warn();
        }
    } else if (!_bigFire) {
        _smallFireTime -= dt;
        if (_smallFireTime <= 0.f) {
            StopFlames(Flame::Small);
            StartFlames(Flame::Big);
            _bigFire = true;
            _smallFireTime = _timeForSmallFire;
            BigFireStarts();
        }
    } else {
        _bigFireTime -= dt;
        if (_bigFireTime <= 0.f) {
            StopFlames(Flame::Big);
            _fireOn = false;
            _bigFire = false;
            _bigFireTime = _timeForBigFire;
            BigFireEnds();
        }
    }
}

void TrapFire::StartFlames(Flame which) {
    for (const Fire& fire : _fireList)
        if (IsLit(fire)) Switch((which == Flame::Big ? fire.BigFire : fire.SmallFire).Get(), true);
}

void TrapFire::StopFlames(Flame which) {
    for (const Fire& fire : _fireList)
        if (IsLit(fire)) Switch((which == Flame::Big ? fire.BigFire : fire.SmallFire).Get(), false);
}

void TrapFire::BigFireStarts() {
    _collidersToTurnOn.clear();
    vz::Audio::Play("Flame");
    for (const Fire& fire : _fireList)
        if (IsLit(fire) && fire.Collider) _collidersToTurnOn.push_back(fire.Collider);
    Start(TurnCollidersOn());
}

void TrapFire::BigFireEnds() {
    _collidersToTurnOff.clear();
    for (const Fire& fire : _fireList)
        if (IsLit(fire) && fire.Collider) _collidersToTurnOff.push_back(fire.Collider);
    Start(TurnCollidersOff());
}

vz::Sequence TrapFire::TurnCollidersOn() {
    co_await vz::Seconds(kCollidersOnAfter);
    for (const auto& ref : _collidersToTurnOn)
        if (vz::Collider* c = ref.Get()) c->SetEnabled(true);
    if (!_collidersToTurnOn.empty()) SetPhase(TrapPhase::DANGEROUS);
}

vz::Sequence TrapFire::TurnCollidersOff() {
    co_await vz::Seconds(kCollidersOffAfter);
    for (const auto& ref : _collidersToTurnOff)
        if (vz::Collider* c = ref.Get()) c->SetEnabled(false);
    // The next small flame may already be burning: it warns again.
    SetPhase(_fireOn ? TrapPhase::WARNING : TrapPhase::SAFE);
}
