#include "engine/effects/ParticleEffect.h"

#include "engine/scene/Runtime.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace vz {

namespace {
// A cycle shorter than this would emit its particles every frame without end.
constexpr float kMinDuration = 0.01f;
// Frame times are sums of floats: a cycle within this of its end has ended.
constexpr float kCycleSlack = 1e-4f;
// Likewise a particle within this of its lifetime has lived it.
constexpr float kAgeSlack = 1e-5f;
constexpr float kTwoPi = 6.2831853f;
} // namespace

void ParticleEffect::OnCreated() {
    // Seeded from the creation order, so a run's particles are the same every time.
    _random = 0x9E3779B97F4A7C15ull ^ (Runtime::OrderOf(*this) * 0xBF58476D1CE4E5B9ull);
}

void ParticleEffect::OnEnabled() {
    if (_playOnEnable) Play();
}

void ParticleEffect::OnDisabled() {
    _emitting = false;
    _played = false;
    _particles.clear();
}

void ParticleEffect::OnFrame() { Advance(_realTime ? Time::RealDeltaTime() : Time::DeltaTime()); }

void ParticleEffect::Play() {
    if (_emitting) return;
    _emitting = true;
    _played = true;
    _cycleTime = 0.f;
    _emittedInCycle = 0;
    _delayLeft = _delay > 0.f && std::isfinite(_delay) ? _delay : 0.f;
    if (_delayLeft <= 0.f) Emit(_burst);
}

float ParticleEffect::Scale() const {
    const Vec3 s = glm::abs(Object().LossyScale());
    return (s.x + s.y + s.z) / 3.f;
}

void ParticleEffect::Stop() { _emitting = false; }

void ParticleEffect::Clear() { _particles.clear(); }

void ParticleEffect::Advance(float seconds) {
    float dt = seconds > 0.f && std::isfinite(seconds) ? seconds : 0.f;
    // Most effects fly straight: the forces cost nothing unless they are there.
    const bool forces = (_gravity != Vec3(0.f) || _drag > 0.f) && !_particles.empty();
    const Vec3 fall = forces ? _gravity * Scale() * dt : Vec3(0.f);
    const float keep = forces ? std::max(0.f, 1.f - std::max(_drag, 0.f) * dt) : 1.f;
    for (std::size_t i = 0; i < _particles.size();) {
        Particle& p = _particles[i];
        p.age += dt;
        if (forces) p.velocity = (p.velocity + fall) * keep;
        p.position += p.velocity * dt;
        if (p.age + kAgeSlack >= p.lifetime) {
            p = _particles.back();
            _particles.pop_back();
        } else {
            ++i;
        }
    }
    if (_emitting && _delayLeft > 0.f) {
        // Still waiting: the play starts once the delay has run out, with what is left of
        // this frame.
        _delayLeft -= dt;
        if (_delayLeft + kCycleSlack > 0.f) dt = 0.f;
        else {
            dt = -_delayLeft;
            _delayLeft = 0.f;
            Emit(_burst);
        }
    }
    if (_emitting && _delayLeft <= 0.f) {
        const float duration = std::max(_duration, kMinDuration);
        const int count = std::max(_count, 0);
        _cycleTime += dt;
        // One frame may close several short cycles; the guard only stops a runaway.
        for (int guard = 0; guard < 1000; ++guard) {
            const bool ended = _cycleTime + kCycleSlack >= duration;
            const int due = ended ? count : std::clamp(static_cast<int>(std::floor(count * (_cycleTime / duration))), 0, count);
            Emit(due - _emittedInCycle);
            _emittedInCycle = due;
            if (!ended) break;
            if (!_loop) {
                _emitting = false;
                break;
            }
            _cycleTime = std::max(_cycleTime - duration, 0.f);
            _emittedInCycle = 0;
            Emit(_burst);
        }
    }
    if (_played && !IsAlive()) Finish();
}

void ParticleEffect::Finish() {
    _played = false;
    switch (_endAction) {
    case ParticleEndAction::None: break;
    case ParticleEndAction::Deactivate: Object().SetActive(false); break;
    case ParticleEndAction::Destroy: GetRuntime().Destroy(&Object()); break;
    }
}

float ParticleEffect::Random01() {
    // splitmix64
    std::uint64_t z = (_random += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

void ParticleEffect::Emit(int n) {
    if (n <= 0) return;
    const Vec3 origin = Object().Position();
    const float scale = Scale();
    const std::size_t cap = static_cast<std::size_t>(std::max(_maxParticles, 0));
    for (int i = 0; i < n && _particles.size() < cap; ++i) {
        const float z = Random01() * 2.f - 1.f;
        const float phi = Random01() * kTwoPi;
        const float r = std::sqrt(std::max(0.f, 1.f - z * z));
        const Vec3 direction{r * std::cos(phi), r * std::sin(phi), z};
        _particles.push_back({origin, direction * (_speed * scale), 0.f, std::max(_lifetime, 0.f)});
    }
}

} // namespace vz
