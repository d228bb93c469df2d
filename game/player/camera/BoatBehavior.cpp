/*
 * Sways an object around its resting pose by adding sine offsets to the x and z of its position
 * and Euler angles, leaving both y values alone. The amplitudes, the frequencies and the resting
 * pose are fixed once before the first frame. Each frame then works out the pose from the scene
 * time and those values, not from the previous pose, so rounding errors do not build up.
 */
#include "game/player/camera/BoatBehavior.h"

#include "engine/time/Time.h"
#include "platform/Random.h"

#include <cmath>

void BoatBehavior::Describe(vz::Schema<BoatBehavior>& s) {
    s.Field("_distanceForPositionXMin", &BoatBehavior::_distanceForPositionXMin)
        .Field("_distanceForPositionXMax", &BoatBehavior::_distanceForPositionXMax)
        .Field("_distanceForPositionZMin", &BoatBehavior::_distanceForPositionZMin)
        .Field("_distanceForPositionZMax", &BoatBehavior::_distanceForPositionZMax)
        .Field("_movementFrequencyForPositionMin", &BoatBehavior::_movementFrequencyForPositionMin)
        .Field("_movementFrequencyForPositionMax", &BoatBehavior::_movementFrequencyForPositionMax)
        .Field("_distanceForRotationXMin", &BoatBehavior::_distanceForRotationXMin)
        .Field("_distanceForRotationXMax", &BoatBehavior::_distanceForRotationXMax)
        .Field("_distanceForRotationZMin", &BoatBehavior::_distanceForRotationZMin)
        .Field("_distanceForRotationZMax", &BoatBehavior::_distanceForRotationZMax)
        .Field("_movementFrequencyForRotationMin", &BoatBehavior::_movementFrequencyForRotationMin)
        .Field("_movementFrequencyForRotationMax", &BoatBehavior::_movementFrequencyForRotationMax);
}

void BoatBehavior::OnBeforeFirstFrame() {
    _distanceForPositionX = vz::Random::Range(_distanceForPositionXMin, _distanceForPositionXMax);
    _distanceForPositionZ = vz::Random::Range(_distanceForPositionZMin, _distanceForPositionZMax);
    _movementFrequencyForPosition = vz::Random::Range(_movementFrequencyForPositionMin, _movementFrequencyForPositionMax);
    _distanceForRotationX = vz::Random::Range(_distanceForRotationXMin, _distanceForRotationXMax);
    _distanceForRotationZ = vz::Random::Range(_distanceForRotationZMin, _distanceForRotationZMax);
    _movementFrequencyForRotation = vz::Random::Range(_movementFrequencyForRotationMin, _movementFrequencyForRotationMax);
    // Must be read before the first OnFrame, which overwrites the object's pose.
    StartPos = Object().Position();
    StartRotatePos = Object().LocalEulerAngles();
}

void BoatBehavior::OnFrame() {
    // At time 0 the sines are zero and the boat is at rest; one that appears later in the scene
    // starts in mid-swing.
    const float t = vz::Time::SinceSceneLoad();
    // Frequencies are in radians per second. With frequency 1 and both amplitudes 0.2, at 1.57 s x
    // is 0.2 from rest while z, at double rate, is back at its centre, so the boat traces a figure
    // of eight.
    MovePos = {StartPos.x + std::sin(t * _movementFrequencyForPosition) * _distanceForPositionX, StartPos.y,
               StartPos.z + std::sin(t * 2.f * _movementFrequencyForPosition) * _distanceForPositionZ};
    // Both angles share one sine, so they peak together and differ only in amplitude.
    RotatePos = {StartRotatePos.x + std::sin(t * _movementFrequencyForRotation) * _distanceForRotationX, StartRotatePos.y,
                 StartRotatePos.z + std::sin(t * _movementFrequencyForRotation) * _distanceForRotationZ};
    Object().SetPosition(MovePos);
    Object().SetLocalEulerAngles(RotatePos);
}
