/*
 * Keeps the camera with the heroine and can open a room's first scene with a paused close-up of
 * her. OnBeforeFirstFrame finds her and stores the resting pose; after the fade and a hold,
 * OnFrame glides back to that pose. _onCharacter divides the work: while it is set OnAfterFrame
 * does nothing, and once it clears the follow runs there, with the shake added last. Close-up and
 * shake run on real time, the follow on game time.
 */
#include "game/player/camera/CameraFollow.h"

#include "engine/scene/WarnOnce.h"
#include "engine/time/Time.h"
#include "game/core/GamePause.h"
#include "game/core/InGameEvents.h"
#include "game/core/NeededInstance.h"
#include "game/core/SceneLoader.h"
#include "game/ingame_ui/FadePanel.h"
#include "game/player/PlayerController.h"
#include "game/services/AnalyticEvents.h"
#include "game/services/AnalyticsManager.h"
#include "platform/Log.h"
#include "platform/Transcript.h"

#include <algorithm>
#include <cmath>

namespace {
void Record(const vz::Behaviour& camera, const char* step) {
    if (vz::Transcript::Enabled()) vz::Transcript::Record("camera", {{"object", camera.Object().PathName()}, {"close_up", step}});
}
} // namespace

void CameraFollow::OnEnabled() { _onFadeOutFinished = InGameEvents::FadeOutFinished.Connect<&CameraFollow::OnFadeOutFinished>(this); }

vz::SceneObject* CameraFollow::Heroine() const { return _target.Get(); }

void CameraFollow::OnBeforeFirstFrame() {
    _xOffsetAfterLerp = 0.f;
    PlayerController* player = NeededInstance<PlayerController>(*this);
    if (!player) return;
    _target = &player->Object();
    vz::SceneObject& self = Object();
    // A perspective camera takes its x and z from her but keeps its own height.
    if (_isPerspective) {
        const vz::Vec3 h = player->Object().Position();
        self.SetPosition({h.x, self.Position().y, h.z - _startingZDistanceFromPlayer});
    }
    // Stored after the placement above and before the close-up moves the camera, because this is
    // the pose GlideBack returns to.
    _startPos = self.Position();
    _startRot = self.EulerAngles();
    _startForward = self.Forward();
    const SceneLoader* loader = NeededInstance<SceneLoader>(*this);
    // The tutorial is announced once either way: here without a close-up, or at the end of the
    // glide with one.
    if (loader && loader->CurrentScene() == 1) {
        if (_closeUpOnFirstScene) SetCameraPositionAndRotationIfFirstScene();
        else InGameEvents::OnShowTutorial();
    }
    AnalyticsManager::LogEvent(AnalyticEvents::E_battle_room_start);
}

void CameraFollow::SetCameraPositionAndRotationIfFirstScene() {
    const vz::SceneObject* heroine = Heroine();
    if (!heroine) return;
    const vz::Vec3 forward = heroine->Forward();
    vz::SceneObject& self = Object();
    self.SetPosition(heroine->Position() - forward * _offsetXZ + vz::Vec3(0.f, _offsetY, 0.f));
    const vz::Vec3 angles = heroine->EulerAngles();
    // The tilt comes from the camera's own setting, the other two angles from her, so it looks the
    // way she faces.
    self.SetEulerAngles({_rotationX, angles.y, angles.z});
    _onCharacter = true;
    _moveBack = false;
    _holdLeft = _timeToStartMovingBackOnPosition;
    // A fade-out that has already ended (or none at all) raises nothing more: the hold
    // starts now instead of never.
    if (!FadePanel::FadeOutRunning()) _fadeFinished = true;
    Record(*this, "start");
    GamePause::Change(Enumerations::GamePaused::YES);
}

void CameraFollow::OnFrame() {
    if (!_onCharacter || !_fadeFinished) return;
    // The game is paused during the close-up, so hold and glide count real time.
    const float dt = vz::Time::RealDeltaTime();
    if (!_moveBack) {
        _holdLeft -= dt;
        if (_holdLeft <= 0.f) {
            _moveBack = true;
            AnalyticsManager::LogEvent(AnalyticEvents::E_battle_chapter_start);
            Record(*this, "glide_back");
        }
    }
    if (_moveBack) GlideBack(dt);
}

void CameraFollow::GlideBack(float realDelta) {
    vz::SceneObject& self = Object();
    if (!(_moveBackSpeed > 0.f) || !(_rotBackSpeed > 0.f)) {
        // Without a speed the glide would never arrive and the room would stay paused.
        vz::WarnOncePerScene(*this, "glide speeds", "CameraFollow {}: glide speeds {} and {} must be positive; the camera goes back at once",
                             Name(), _moveBackSpeed, _rotBackSpeed);
        self.SetPosition(_startPos);
        self.SetEulerAngles(_startRot);
    } else {
        // Each frame covers a share of what is left, so the glide slows as it nears: speed 2 and a
        // 0.02 s frame give 4 %. The clamp stops a long frame from overshooting.
        self.SetPosition(vz::Lerp(self.Position(), _startPos, vz::Clamp01(_moveBackSpeed * realDelta)));
        self.SetForward(vz::SafeNormalize(vz::Lerp(self.Forward(), _startForward, vz::Clamp01(_rotBackSpeed * realDelta))));
    }
    // Such a glide only creeps up on its goal, so within 1 unit counts as arrived.
    if (glm::distance(self.Position(), _startPos) > 1.f) return;
    _onCharacter = false;
    // The sideways gap left at this moment is kept, and the follow adds it to her x so that the
    // camera does not drift at once.
    if (const vz::SceneObject* heroine = Heroine()) _xOffsetAfterLerp = self.Position().x - heroine->Position().x;
    Record(*this, "end");
    GamePause::Change(Enumerations::GamePaused::NO);
    InGameEvents::OnShowTutorial();
}

// A new shake is dropped only if it is both weaker and shorter than what remains. With strength 1
// over 1 s and 0.25 s left, the current strength is 0.25: 0.2 for 0.1 s is ignored, 0.2 for 0.5 s
// takes over.
void CameraFollow::Shake(float strength, float seconds) {
    if (!(strength > 0.f) || !(seconds > 0.f)) return;
    const float now = _shakeLeft > 0.f ? _shakeStrength * _shakeLeft / _shakeTime : 0.f;
    if (strength < now && seconds < _shakeLeft) return;
    _shakeStrength = strength;
    _shakeTime = seconds;
    _shakeLeft = seconds;
}

void CameraFollow::ApplyShake(float realDelta) {
    if (_shakeLeft <= 0.f) return;
    vz::SceneObject& self = Object();
    _shakeLeft = std::max(_shakeLeft - realDelta, 0.f);
    // Two quick wobbles out of step, so it shakes and does not swing; the same every run.
    const float t = _shakeTime - _shakeLeft;
    // Fades evenly to 0, so the last step leaves no offset behind.
    const float amount = _shakeStrength * _shakeLeft / _shakeTime;
    // An orthographic camera never moves sideways: it only shakes up and down.
    _shakeOffset = vz::Vec3(_isPerspective ? 0.8f * std::sin(t * 83.f) : 0.f, 0.6f * std::sin(t * 61.f + 1.3f), 0.f) * amount;
    self.SetPosition(self.Position() + _shakeOffset);
}

void CameraFollow::OnAfterFrame() {
    const vz::SceneObject* heroine = Heroine();
    if (_onCharacter || !heroine) return;
    vz::SceneObject& self = Object();
    // The follow works on where the camera stands without the shake.
    if (_shakeOffset != vz::Vec3(0.f)) {
        self.SetPosition(self.Position() - _shakeOffset);
        _shakeOffset = vz::Vec3(0.f);
    }
    const vz::Vec3 h = heroine->Position();
    const vz::Vec3 c = self.Position();
    const float d = std::abs(h.z - c.z);
    // Say the nearest distance is 5 and the follow starts at 10. At 3 a perspective camera backs
    // off to 5, at 12 it closes up to 10, and in between it follows only her x. An orthographic
    // camera moves only along z, and only from 10 on.
    vz::Vec3 target = c;
    if (_isPerspective && d < _nearestZDistance)
        target = vz::Vec3(h.x, c.y, h.z - _nearestZDistance);
    else if (_isPerspective)
        target = d >= _distanceToStartFollow ? vz::Vec3(h.x, c.y, h.z - _distanceToStartFollow) : vz::Vec3(h.x + _xOffsetAfterLerp, c.y, c.z);
    else if (d >= _distanceToStartFollow)
        target = {c.x, c.y, h.z - _distanceToStartFollow};
    if (target != c) self.SetPosition(vz::Lerp(c, target, vz::Clamp01(_smoothSpeed * vz::Time::DeltaTime())));
    ApplyShake(vz::Time::RealDeltaTime());
}
