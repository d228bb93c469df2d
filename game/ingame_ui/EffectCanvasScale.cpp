/*
 * Recomputes one uniform scale each frame and writes it to the object only when it differs.
 */
#include "game/ingame_ui/EffectCanvasScale.h"

#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

float EffectCanvasScale::ScaleFor(vz::Vec2 screen, vz::Vec2 reference) {
    if (!(reference.x > 0.f) || !(reference.y > 0.f)) return 1.f;
    // A 540 × 1920 screen gives min(0.5, 1) = 0.5.
    const float s = std::min(screen.x / reference.x, screen.y / reference.y);
    return s > 0.f && std::isfinite(s) ? s : 1.f;
}

void EffectCanvasScale::Fit() {
    const vz::Vec3 scale(ScaleFor(vz::Input::ScreenSize(), _referenceResolution));
    if (Object().LocalScale() != scale) Object().SetLocalScale(scale);
}
