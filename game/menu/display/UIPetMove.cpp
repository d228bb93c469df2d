/*
 * Steers the body towards one way point at a time, once a frame while the display allows it. The
 * way point sets the direction, the direction sets the bank and the turn, and the body then moves
 * along its own forward axis, so it flies curves rather than straight lines. The reset event sends
 * it back to the first point.
 */
#include "game/menu/display/UIPetMove.h"

#include "engine/scene/WarnOnce.h"
#include "engine/time/Time.h"
#include "game/menu/display/UI_SkinAndPetCanvas.h"
#include "game/player/PetGameIvents.h"

#include <glm/geometric.hpp>

void UIPetMove::OnEnabled() {
    _onReset = PetGameIvents::ResetIndexForBirdFlyPositions.Connect<&UIPetMove::OnResetIndexForBirdFlyPositions>(this);
    // Enabling levels the bank but keeps the way point reached so far.
    _currentAngle = 0.f;
}

void UIPetMove::OnFrame() {
    const UI_SkinAndPetCanvas* display = UI_SkinAndPetCanvas::Instance.Get();
    if (display && display->PetStartMove()) MoveFlyer();
}

void UIPetMove::MoveFlyer() {
    vz::SceneObject* body = FlyerGo.Get();
    if (!body) return;
    if (Positions.empty()) {
        vz::WarnOncePerScene(*this, "way points", "UIPetMove {}: no way points; the pet does not fly", Name());
        return;
    }
    if (_index < 0 || _index >= static_cast<int>(Positions.size())) _index = 0;
    const vz::SceneObject* point = Positions[static_cast<std::size_t>(_index)].Get();
    if (!point) return;
    const vz::Vec3 dir = vz::SafeNormalize(point->Position() - body->Position());
    // Above 0 when the point lies to the body's right. The bank then drops by 0.5 a frame, so with
    // Angle at 30 it goes from 0 to -30 in 60 frames, whatever the frame time.
    const float side = glm::dot(body->Right(), dir);
    if (side > 0.f && _currentAngle > -Angle) _currentAngle -= BankStep;
    if (side < 0.f && _currentAngle < Angle) _currentAngle += BankStep;
    if (vz::SceneObject* bank = PetParent.Get()) {
        const vz::Vec3 euler = vz::QuatToEuler(bank->LocalRotation());
        bank->SetLocalRotation(vz::EulerToQuat({euler.x, euler.y, _currentAngle}));
    }
    const float dt = vz::Time::DeltaTime();
    // A zero direction gives nothing to look along, so the body keeps its heading.
    if (glm::length(dir) > 0.f)
        body->SetRotation(glm::slerp(body->Rotation(), vz::LookRotation(dir), vz::Clamp01(RotateSpeed * dt)));
    body->SetPosition(body->Position() + body->Forward() * (Speed * dt));
    // With four points, index 3 goes to (3 + 1) % 4 = 0 and the loop starts over.
    if (glm::distance(body->Position(), point->Position()) < DIstance) _index = (_index + 1) % static_cast<int>(Positions.size());
}
