#pragma once
// The ground a trap's reach covers, marked on the floor so a player sees where it hurts and
// when: dim with a yellow edge while the trap is safe, blinking amber while it warns,
// glowing red while it is dangerous. The marking is the renderer on the zone's own object
// (a plane lying on the ground); the path points under it are the trap's zone, and they lie
// on the trap-zone layer (6). TrapReachSurvey checks that a trap hurts on exactly those.
//
// The blink runs in game time, so a paused room holds it; while safe or dangerous the zone
// does no work per frame.
#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"
#include "game/traps/TrapPhase.h"

namespace vz {
class MeshRenderer;
}

class TrapZone final : public vz::Behaviour {
    VZ_TYPE(TrapZone, vz::Behaviour)
public:
    static void Describe(vz::Schema<TrapZone>& s);

    // The marking's rectangle on the ground, in world space: a centre, the unit directions
    // of its two sides and half their lengths.
    struct Footprint {
        vz::Vec3 centre{0.f};
        vz::Vec3 across{1.f, 0.f, 0.f};
        vz::Vec3 along{0.f, 0.f, 1.f};
        float halfAcross = 0.f;
        float halfAlong = 0.f;
    };

    void Show(TrapPhase phase);
    TrapPhase Shown() const { return _shown; }
    Footprint GroundFootprint() const;
    // Whether `point` (world) lies under the marking, seen from above.
    bool Covers(vz::Vec3 point) const;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    static constexpr vz::Color Rgb(unsigned hex) {
        return {static_cast<float>((hex >> 16) & 0xff) / 255.f, static_cast<float>((hex >> 8) & 0xff) / 255.f,
                static_cast<float>(hex & 0xff) / 255.f, 1.f};
    }
    vz::MeshRenderer* Marking();
    void Apply();
    void Paint(vz::Color fill, vz::Color edge);

    vz::Color _safeColor = Rgb(0x3b2e28);
    vz::Color _safeEdgeColor = Rgb(0xf2c230);
    vz::Color _warningColor = Rgb(0xffb300);
    vz::Color _warningBlinkColor = Rgb(0xb84a00);
    vz::Color _warningEdgeColor = Rgb(0xfff3c4);
    vz::Color _dangerColor = Rgb(0xff2a1f);
    vz::Color _dangerEdgeColor = Rgb(0xffffff);
    float _blinksPerSecond = 4.f;

    vz::Ref<vz::MeshRenderer> _marking;
    TrapPhase _shown = TrapPhase::SAFE;
    bool _applied = false;
    float _blinkTime = 0.f;
    bool _bright = true;   // the warning's half of the blink on show
};
