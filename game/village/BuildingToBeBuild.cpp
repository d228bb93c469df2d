/*
 * Grows a building from nothing to full size, one step a frame, unless SkipGrowIn has switched
 * that off.
 */
#include "game/village/BuildingToBeBuild.h"

#include "engine/scene/WarnOnce.h"
#include "engine/time/Time.h"

#include <algorithm>

void BuildingToBeBuild::OnCreated() {
    // A building already switched off keeps its size, as no grow-in would bring it back from zero.
    if (!Enabled()) return;
    _scale = 0.f;
    Object().SetLocalScale(vz::Vec3(0.f));
}

void BuildingToBeBuild::SkipGrowIn() {
    SetEnabled(false);
    // A grow-in still running would overwrite the full size at its next step.
    StopAllSequences();
    _scale = 1.f;
    Object().SetLocalScale(vz::Vec3(1.f));
}

void BuildingToBeBuild::OnBeforeFirstFrame() {
    _scale = 0.f;
    if (_scaleSpeed <= 0.f) {
        vz::WarnOncePerScene(*this, "scale speed", "BuildingToBeBuild {}: a grow-in speed of {} never grows; it stands at full size at once",
                             Name(), _scaleSpeed);
        _scale = 1.f;
        Object().SetLocalScale(vz::Vec3(1.f));
        return;
    }
    Start(GrowIn());
}

vz::Sequence BuildingToBeBuild::GrowIn() {
    while (_scale < 1.f) {
        // At speed 2 and 0.1 s a frame the scale gains 0.2 and is full after five frames; the cap
        // stops a long frame from overshooting.
        _scale = std::min(1.f, _scale + _scaleSpeed * vz::Time::DeltaTime());
        Object().SetLocalScale(vz::Vec3(_scale));
        co_await vz::NextFrame();
    }
    Object().SetLocalScale(vz::Vec3(1.f));
}
