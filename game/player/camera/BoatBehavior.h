/*
 * Keeps the ranges that scene data can set, the values drawn from them once per boat, and the
 * resting and current poses.
 */
#pragma once
// A decorative boat that bobs and rocks on the water, each boat with its own drawn amounts
// and rhythms.
#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

class BoatBehavior final : public vz::Behaviour {
    VZ_TYPE(BoatBehavior, vz::Behaviour)
public:
    static void Describe(vz::Schema<BoatBehavior>& s);

    // The centre of the sway in position and rotation; a later change moves the whole motion.
    vz::Vec3 StartPos{0.f};
    vz::Vec3 StartRotatePos{0.f};
    // The pose last written to the object, recomputed each frame and not read back by the motion.
    vz::Vec3 MovePos{0.f};
    vz::Vec3 RotatePos{0.f};

protected:
    void OnBeforeFirstFrame() override;
    void OnFrame() override;

private:
    // Limits for the random draw; equal limits give a fixed value.
    float _distanceForPositionXMin = 0.f, _distanceForPositionXMax = 0.2f;
    float _distanceForPositionZMin = 0.f, _distanceForPositionZMax = 0.2f;
    float _movementFrequencyForPositionMin = 0.5f, _movementFrequencyForPositionMax = 1.f;
    float _distanceForRotationXMin = 0.f, _distanceForRotationXMax = 3.f;
    float _distanceForRotationZMin = 0.f, _distanceForRotationZMax = 3.f;
    float _movementFrequencyForRotationMin = 0.5f, _movementFrequencyForRotationMax = 1.f;

    // Zero until drawn, which would mean no sway at all.
    float _distanceForPositionX = 0.f;
    float _distanceForPositionZ = 0.f;
    float _movementFrequencyForPosition = 0.f;
    float _distanceForRotationX = 0.f;
    float _distanceForRotationZ = 0.f;
    float _movementFrequencyForRotation = 0.f;
};
