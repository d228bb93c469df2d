/*
 * Answers each query afresh from the current frame's touches and keeps no state. Without touches
 * the yes-or-no queries are all false.
 */
#include "game/player/CustomInput.h"

#include "engine/input/Input.h"

namespace {
// A cancelled touch counts as ended, so an interrupted gesture still gives a release.
bool Over(vz::TouchPhase p) { return p == vz::TouchPhase::Ended || p == vz::TouchPhase::Cancelled; }
} // namespace

bool CustomInput::MouseButtonDown() {
    const vz::Touch* t = vz::Input::FirstTouch();
    return t && t->phase == vz::TouchPhase::Began;
}

bool CustomInput::MouseDown() {
    const vz::Touch* t = vz::Input::FirstTouch();
    return t && !Over(t->phase);
}

bool CustomInput::MouseButtonUp() {
    const vz::Touch* t = vz::Input::FirstTouch();
    return t && Over(t->phase);
}

vz::Vec2 CustomInput::MousePosition() {
    const vz::Touch* t = vz::Input::FirstTouch();
    return t ? t->position : vz::Vec2(0.f);
}

int CustomInput::TouchCount() { return vz::Input::TouchCount(); }

// Looks at every finger: if the first has just ended while a second rests, MouseDown is false but
// this is true.
bool CustomInput::AnyFingerDown() {
    for (const vz::Touch& t : vz::Input::Touches())
        if (!Over(t.phase)) return true;
    return false;
}
