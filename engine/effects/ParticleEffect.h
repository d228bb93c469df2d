#pragma once
// A particle effect as an object: it plays for `duration` (looping or once), emitting
// `count` particles evenly over each cycle (plus a `burst` at each cycle's start), each
// flying off at `speed` in a random direction and living `lifetime` seconds. Stop() ends
// the emission; particles already out finish their lives. When a play has ended — the
// emission is over and the last particle gone — the end action chosen in the template
// runs once: nothing, deactivate the object (pooled effects), or destroy it (one-off
// effects the particle service spawns and never removes).
//
// A play may wait `delay` seconds before its first particle (several effects under one
// object then go off one after another, as fireworks do). Particles fall by `gravity`
// (units per second², world space) and slow down by `drag` (the share of their speed lost
// per second). The effect's object's scale scales the speed, the gravity and the size, so
// an effect on a scaled interface keeps its look on every screen.
//
// It runs in game time (frozen at time scale 0) unless `realTime` is set. Particles are
// simulated in world space so the window can draw them; `flip` mirrors how they are drawn
// along each axis whose value is below 0 ((-1, 0, 0) mirrors left and right).
#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Schema.h"
#include "engine/scene/Behaviour.h"

#include <cstdint>
#include <vector>

namespace vz {

VZ_ENUM_CLASS(ParticleEndAction, None, Deactivate, Destroy)

struct Particle {
    Vec3 position{0.f};
    Vec3 velocity{0.f};
    float age = 0.f;
    float lifetime = 1.f;
};

class ParticleEffect final : public Behaviour {
    VZ_TYPE(ParticleEffect, Behaviour)
public:
    static void Describe(Schema<ParticleEffect>& s) {
        s.Field("duration", &ParticleEffect::_duration)
            .Field("loop", &ParticleEffect::_loop)
            .Field("playOnEnable", &ParticleEffect::_playOnEnable)
            .Field("endAction", &ParticleEffect::_endAction)
            .Field("flip", &ParticleEffect::_flip)
            .Field("count", &ParticleEffect::_count)
            .Field("burst", &ParticleEffect::_burst)
            .Field("maxParticles", &ParticleEffect::_maxParticles)
            .Field("lifetime", &ParticleEffect::_lifetime)
            .Field("speed", &ParticleEffect::_speed)
            .Field("size", &ParticleEffect::_size)
            .Field("color", &ParticleEffect::_color)
            .Field("realTime", &ParticleEffect::_realTime)
            .Field("delay", &ParticleEffect::_delay)
            .Field("gravity", &ParticleEffect::_gravity)
            .Field("drag", &ParticleEffect::_drag)
            .Method("Play", &ParticleEffect::Play)
            .Method("Stop", &ParticleEffect::Stop);
    }

    // Starts a play from the beginning; does nothing while it is emitting.
    void Play();
    // Ends the emission; live particles finish.
    void Stop();
    // Removes every live particle at once (the emission goes on if it was running).
    void Clear();

    bool IsEmitting() const { return _emitting; }
    // Emitting, or particles still alive.
    bool IsAlive() const { return _emitting || !_particles.empty(); }

    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float Duration() const { return _duration; }
    float Delay() const { return _delay; }
    float Lifetime() const { return _lifetime; }
    ParticleEndAction EndAction() const { return _endAction; }
    Vec3 Flip() const { return _flip; }
    void SetFlip(Vec3 flip) { _flip = flip; }
    float Size() const { return _size; }
    // The size as drawn: `size` times the object's scale.
    float WorldSize() const { return _size * Scale(); }
    Color GetColor() const { return _color; }
    const std::vector<Particle>& Particles() const { return _particles; }

    // Advances by `seconds` (called every frame with the frame time).
    void Advance(float seconds);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    void Emit(int n);
    // The object's world scale as one number (the mean of its sides).
    float Scale() const;
    void Finish();
    float Random01();

    float _duration = 1.f;
    bool _loop = false;
    bool _playOnEnable = true;
    ParticleEndAction _endAction = ParticleEndAction::None;
    Vec3 _flip{0.f};
    int _count = 10;
    int _burst = 0;
    int _maxParticles = 100;
    float _lifetime = 1.f;
    float _speed = 1.f;
    float _size = 0.1f;
    Color _color = Color::White();
    bool _realTime = false;
    float _delay = 0.f;
    Vec3 _gravity{0.f};
    float _drag = 0.f;

    bool _emitting = false;
    bool _played = false;        // a play is under way (its end action has not run yet)
    float _delayLeft = 0.f;      // of this play's delay, before its first burst
    float _cycleTime = 0.f;
    int _emittedInCycle = 0;
    std::vector<Particle> _particles;
    std::uint64_t _random = 0;   // the effect's own generator: the game's draws stay as they are
};

} // namespace vz
