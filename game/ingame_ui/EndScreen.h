#pragma once
// The base of the result screens (victory, defeat, level completed). A screen is shown
// and hidden through its canvas group (never by switching objects off, so its animations
// and sequences keep running), may turn a decorative ray at its top, and knows the way
// back to the menu.
//
// The screens are parts of one template that the in-game canvas spawns afresh before each
// result; a scene load removes them. Each kind keeps its first live copy in `Instance`.
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"

namespace vz {
class CanvasGroup;
}

class EndScreen : public vz::Behaviour {
    VZ_TYPE(EndScreen, vz::Behaviour)
public:
    static void Describe(vz::Schema<EndScreen>& s);

    // Alpha 1 and taking input / alpha 0 and letting input through; nothing without a
    // canvas group. A change is told in the transcript.
    void ShowScreen();
    void HideScreen();
    bool IsShown() const;
    // Turns the top ray about the screen's normal by the ray speed × frame time.
    void RotateTopRay();
    // Fades to the menu: the menu scene, this screen hidden, the menu music.
    void CloseEndScreen();

protected:
    EndScreen() = default;
    // On to the room's next scene through the fade: the room's coins so far kept, full lives
    // (and the HUD's stars redrawn), the next scene, the in-game music.
    static void FadeToNextScene();
    template <class Self> static void ClaimFirst(vz::Ref<Self>& instance, Self& self) {
        if (!instance) instance = &self;
    }

    vz::Ref<vz::CanvasGroup> _canvasGroup;
    vz::ObjectRef _topRayImage;
    float _rayRotateSpeed = 0.f;

private:
    void Switch(bool shown);
};
