#pragma once
// The room camera. It follows the heroine (perspective: along the path and sideways;
// orthographic: along the path only) and, on a room's first scene, can open with a
// close-up on her: the game pauses, the close-up holds for a while of real time once the
// scene's fade-out has finished, the camera glides back to its place, the game runs again
// and ShowTutorial tells the tutorial it may speak.
//
// With `_nearestZDistance` above 0 (the rooms' camera) it also backs away when she comes
// nearer than that along the path (a hit's push-back), so she never walks out of the view
// at its lower edge; at 0 it holds its depth then.
//
// A hit shakes it a little (Shake): an offset that dies away over real time, laid over the
// follow and taken back before the next one, so it never moves where the camera goes.
//
// ShowTutorial comes once per first scene: at the end of the glide back when the scene
// opens with the close-up (`_closeUpOnFirstScene`, set by the room scenes), else before the
// camera's first frame.
#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

class CameraFollow final : public vz::Behaviour {
    VZ_TYPE(CameraFollow, vz::Behaviour)
public:
    static void Describe(vz::Schema<CameraFollow>& s) {
        s.Field("_distanceToStartFollow", &CameraFollow::_distanceToStartFollow)
            .Field("_smoothSpeed", &CameraFollow::_smoothSpeed)
            .Field("_offsetY", &CameraFollow::_offsetY)
            .Field("_offsetXZ", &CameraFollow::_offsetXZ)
            .Field("_rotationX", &CameraFollow::_rotationX)
            .Field("_moveBackSpeed", &CameraFollow::_moveBackSpeed)
            .Field("_rotBackSpeed", &CameraFollow::_rotBackSpeed)
            .Field("_timeToStartMovingBackOnPosition", &CameraFollow::_timeToStartMovingBackOnPosition)
            .Field("_startingZDistanceFromPlayer", &CameraFollow::_startingZDistanceFromPlayer)
            .Field("_isPerspective", &CameraFollow::_isPerspective)
            .Field("_nearestZDistance", &CameraFollow::_nearestZDistance)
            .Field("_closeUpOnFirstScene", &CameraFollow::_closeUpOnFirstScene)
            .Method("SetCameraPositionAndRotationIfFirstScene", &CameraFollow::SetCameraPositionAndRotationIfFirstScene);
    }

    // The close-up: behind and above the heroine, looking along her way; pauses the game.
    void SetCameraPositionAndRotationIfFirstScene();
    // Shakes the camera by up to `strength` units, dying away over `seconds` of real time; a
    // stronger or longer shake under way is kept.
    void Shake(float strength, float seconds);
    bool Shaking() const { return _shakeLeft > 0.f; }

    bool CloseUpOnFirstScene() const { return _closeUpOnFirstScene; }
    bool IsPerspective() const { return _isPerspective; }
    bool OnCharacter() const { return _onCharacter; }
    bool MoveBack() const { return _moveBack; }
    bool FadeFinished() const { return _fadeFinished; }
    vz::Vec3 StartPosition() const { return _startPos; }
    float XOffsetAfterLerp() const { return _xOffsetAfterLerp; }

protected:
    void OnEnabled() override;
    void OnBeforeFirstFrame() override;
    void OnFrame() override;
    void OnAfterFrame() override;

private:
    void OnFadeOutFinished() { _fadeFinished = true; }
    void GlideBack(float realDelta);
    // Takes back the last shake offset and lays the next one on.
    void ApplyShake(float realDelta);
    vz::SceneObject* Heroine() const;

    float _distanceToStartFollow = 7.f;
    float _smoothSpeed = 4.f;
    float _offsetY = 1.6f;
    float _offsetXZ = 2.5f;
    float _rotationX = 15.f;
    float _moveBackSpeed = 2.f;
    float _rotBackSpeed = 2.f;
    float _timeToStartMovingBackOnPosition = 1.5f;
    float _startingZDistanceFromPlayer = 7.f;
    bool _isPerspective = true;
    bool _closeUpOnFirstScene = false;
    float _nearestZDistance = 0.f;

    vz::ObjectRef _target;
    bool _onCharacter = false;
    bool _moveBack = false;
    bool _fadeFinished = false;
    float _holdLeft = 0.f;
    vz::Vec3 _startPos{0.f};
    vz::Vec3 _startRot{0.f};
    vz::Vec3 _startForward{0.f, 0.f, 1.f};
    float _xOffsetAfterLerp = 0.f;
    vz::Connection _onFadeOutFinished;
    float _shakeStrength = 0.f;
    float _shakeTime = 0.f;
    float _shakeLeft = 0.f;
    vz::Vec3 _shakeOffset{0.f};
};
