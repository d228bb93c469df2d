#pragma once
// Vector and rotation helpers in the game's conventions: Y is up, +Z is forward, +X is
// right. Euler angles are degrees, applied roll (Z), then pitch (X), then yaw (Y), and
// read back normalised to [0, 360).
#ifndef GLM_FORCE_XYZW_ONLY
#define GLM_FORCE_XYZW_ONLY
#endif
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace vz {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kForward{0.f, 0.f, 1.f};
inline constexpr Vec3 kRight{1.f, 0.f, 0.f};
inline constexpr Vec3 kUp{0.f, 1.f, 0.f};
inline const Quat kIdentity{1.f, 0.f, 0.f, 0.f};

// Rotation from Euler degrees (x = pitch, y = yaw, z = roll).
Quat EulerToQuat(Vec3 degrees);
// Euler degrees of a rotation, each in [0, 360). Angles within a hair of a multiple of 90°
// read back as exactly that multiple, so a piece turned four times by 90° reads 0, not 359.9999.
Vec3 QuatToEuler(const Quat& q);
float NormalizeAngle(float degrees);                 // [0, 360)
float DeltaAngle(float from, float to);              // shortest signed difference, (-180, 180]
Quat AngleAxis(float degrees, Vec3 axis);
// Rotation whose forward is `forward` and whose up is as close to `up` as possible.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
// Turns `from` towards `to` by at most `maxDegrees` (lands exactly on `to` when within).
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
float AngleBetween(const Quat& a, const Quat& b);    // degrees
float AngleBetween(Vec3 a, Vec3 b);                  // degrees

// Move-towards lands exactly on the target when the remaining distance is within the
// step, so "until reached" tests by equality end.
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);
float MoveTowards(float current, float target, float maxStep);
float MoveTowardsAngle(float current, float target, float maxStep);

// Zero stays zero (never NaN).
Vec3 SafeNormalize(Vec3 v);
Vec2 SafeNormalize(Vec2 v);

float Lerp(float a, float b, float t);               // t clamped to [0, 1]
Vec3 Lerp(Vec3 a, Vec3 b, float t);
float Clamp01(float v);
float InverseLerp(float a, float b, float v);

} // namespace vz
