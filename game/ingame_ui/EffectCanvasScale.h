#pragma once
// Keeps the interface's effect canvas (the object tagged "3DCanvas", under which the
// interface's particle effects play) at the interface's scale: the screen over the
// reference resolution, the smaller side, as canvases scale. Effects made for the
// 1080 × 1920 reference then look the same on every screen, instead of twice as large on
// a screen half as wide.
#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

class EffectCanvasScale final : public vz::Behaviour {
    VZ_TYPE(EffectCanvasScale, vz::Behaviour)
public:
    static void Describe(vz::Schema<EffectCanvasScale>& s) {
        s.Field("_referenceResolution", &EffectCanvasScale::_referenceResolution);
    }

    // The interface's scale on a screen of `screen` pixels (1 for a screen or reference
    // without size).
    static float ScaleFor(vz::Vec2 screen, vz::Vec2 reference);

protected:
    void OnEnabled() override { Fit(); }
    void OnFrame() override { Fit(); }

private:
    void Fit();

    vz::Vec2 _referenceResolution{1080.f, 1920.f};
};
