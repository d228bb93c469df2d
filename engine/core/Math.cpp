#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace vz {

namespace {
constexpr float kDeg = 3.14159265358979323846f / 180.f;

// Snaps an angle that lies within a hair of a multiple of 90° onto it.
float SnapRightAngle(float degrees) {
    float q = std::round(degrees / 90.f) * 90.f;
    if (std::fabs(degrees - q) < 1e-3f) return q;
    return degrees;
}
} // namespace

float NormalizeAngle(float degrees) {
    if (!std::isfinite(degrees)) return 0.f;
    float a = std::fmod(degrees, 360.f);
    if (a < 0.f) a += 360.f;
    if (a >= 360.f) a -= 360.f;
    if (a == 0.f) a = 0.f;   // no negative zero
    return a;
}

float DeltaAngle(float from, float to) {
    float d = NormalizeAngle(to - from);
    if (d > 180.f) d -= 360.f;
    return d;
}

Quat AngleAxis(float degrees, Vec3 axis) {
    // Axes are nearly always the unit ones (every spin about up): dividing by a length of
    // exactly 1 changes nothing, so skip it.
    Vec3 n = glm::dot(axis, axis) == 1.f ? axis : SafeNormalize(axis);
    if (n == Vec3(0.f)) return kIdentity;
    return glm::angleAxis(degrees * kDeg, n);
}

Quat EulerToQuat(Vec3 d) {
    // Roll first, then pitch, then yaw: q = yaw * pitch * roll.
    Quat qx = glm::angleAxis(d.x * kDeg, kRight);
    Quat qy = glm::angleAxis(d.y * kDeg, kUp);
    Quat qz = glm::angleAxis(d.z * kDeg, kForward);
    return glm::normalize(qy * qx * qz);
}

Vec3 QuatToEuler(const Quat& qIn) {
    Quat q = glm::normalize(qIn);
    // Matrix of q = Ry * Rx * Rz; read the angles back from its elements.
    glm::mat3 m = glm::mat3_cast(q);
    // glm is column-major: m[col][row].
    float r12 = m[2][1];   // row 1, col 2 = -sin(x)
    float sx = std::clamp(-r12, -1.f, 1.f);
    float x, y, z;
    if (std::fabs(sx) < 0.99999f) {
        x = std::asin(sx);
        y = std::atan2(m[2][0], m[2][2]);   // r02, r22
        z = std::atan2(m[0][1], m[1][1]);   // r10, r11
    } else {
        // Looking straight up or down: yaw and roll share one axis; put it all in yaw.
        x = sx > 0 ? 3.14159265f / 2.f : -3.14159265f / 2.f;
        y = std::atan2(-m[0][2], m[0][0]);  // -r20, r00
        z = 0.f;
    }
    Vec3 deg{x / kDeg, y / kDeg, z / kDeg};
    for (int i = 0; i < 3; ++i) deg[i] = NormalizeAngle(SnapRightAngle(NormalizeAngle(deg[i])));
    return deg;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = SafeNormalize(forward);
    if (f == Vec3(0.f)) return kIdentity;
    Vec3 r = glm::cross(up, f);
    if (glm::dot(r, r) < 1e-12f) {
        // Forward parallel to up: pick any right axis perpendicular to forward.
        r = glm::cross(std::fabs(f.y) < 0.99f ? kUp : kForward, f);
    }
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);   // columns: right, up, forward
    return glm::normalize(glm::quat_cast(m));
}

float AngleBetween(const Quat& a, const Quat& b) {
    float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    d = std::min(d, 1.f);
    return 2.f * std::acos(d) / kDeg;
}

float AngleBetween(Vec3 a, Vec3 b) {
    float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-12f || lb < 1e-12f) return 0.f;
    float c = std::clamp(glm::dot(a, b) / (la * lb), -1.f, 1.f);
    return std::acos(c) / kDeg;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    float angle = AngleBetween(from, to);
    if (angle <= 0.f || maxDegrees >= angle) return to;
    if (maxDegrees <= 0.f) return from;
    return glm::normalize(glm::slerp(from, to, maxDegrees / angle));
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    Vec3 d = target - current;
    float dist = glm::length(d);
    if (dist <= maxStep || dist == 0.f) return target;
    return current + d / dist * maxStep;
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) {
    Vec2 d = target - current;
    float dist = glm::length(d);
    if (dist <= maxStep || dist == 0.f) return target;
    return current + d / dist * maxStep;
}

float MoveTowards(float current, float target, float maxStep) {
    if (std::fabs(target - current) <= maxStep) return target;
    return current + (target > current ? maxStep : -maxStep);
}

float MoveTowardsAngle(float current, float target, float maxStep) {
    float delta = DeltaAngle(current, target);
    if (std::fabs(delta) <= maxStep) return target;
    return current + (delta > 0 ? maxStep : -maxStep);
}

Vec3 SafeNormalize(Vec3 v) {
    float l2 = glm::dot(v, v);
    if (!(l2 > 1e-20f) || !std::isfinite(l2)) return Vec3(0.f);
    return v / std::sqrt(l2);
}

Vec2 SafeNormalize(Vec2 v) {
    float l2 = glm::dot(v, v);
    if (!(l2 > 1e-20f) || !std::isfinite(l2)) return Vec2(0.f);
    return v / std::sqrt(l2);
}

float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
float InverseLerp(float a, float b, float v) { return a == b ? 0.f : Clamp01((v - a) / (b - a)); }

} // namespace vz
