#include "game/ingame_ui/TutorialFinger.h"

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace {
// Where the finger's tip points: a little above the heroine's head.
constexpr float kAboveHead = 2.1f;
} // namespace

void TutorialFinger::OnCreated() { _animator = GetComponent<vz::Animator>(); }

void TutorialFinger::FadeOut() {
    if (vz::Animator* a = _animator.Get()) a->SetTrigger("FadeOut");
}

void TutorialFinger::DestroyGameObject_AnimEvent() { vz::Objects::Destroy(&Object()); }

void TutorialFinger::PointAt(const vz::SceneObject& target) {
    vz::Camera* camera = vz::Camera::Main();
    auto* rect = GetComponent<vz::RectTransform>();
    const vz::SceneObject* parent = Object().Parent();
    const vz::Canvas* canvas = parent ? parent->GetComponent<vz::Canvas>() : nullptr;
    if (!camera || !rect || !canvas) return;
    const vz::Vec3 screen = camera->WorldToScreenPoint(target.Position() + vz::Vec3(0.f, kAboveHead, 0.f));
    if (!(screen.z > 0.f)) return;   // behind the camera
    // The finger hangs from the middle of its canvas, so canvas units are its position; the
    // image's lower edge (its tip) goes on the point.
    if (auto at = vz::UiSystem::ScreenToCanvas(*canvas, {screen.x, screen.y}))
        rect->SetAnchoredPosition({at->x, at->y + rect->SizeDelta().y * 0.5f});
}
