// Rotations and movement helpers where float noise would break the game's exact tests.
#include "engine/core/Math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vz {
namespace {

// Checks rotation and stepping helpers on plain values, with no state shared between tests.
// Rotations are built as quaternions and read back as Euler angles, so both directions are tested
// together. Repeated quarter turns and arrivals at a target are compared exactly, while many other
// results get a small tolerance.
TEST(Math, TurningByRightAnglesReadsBackExactMultiplesOf90) {
    // A pipe piece turned by 90° again and again, as the puzzle does it.
    for (Vec3 axis : {kForward, kUp}) {
        Quat q = kIdentity;
        for (int turn = 1; turn <= 12; ++turn) {
            // Each turn builds on the last, so rounding error piles up over twelve products, and
            // QuatToEuler must still give exact values.
            q = glm::normalize(q * AngleAxis(90.f, axis));
            Vec3 e = QuatToEuler(q);
            float expected = static_cast<float>((turn * 90) % 360);
            float got = axis == kForward ? e.z : e.y;
            EXPECT_EQ(got, expected) << "turn " << turn;
        }
    }
}

TEST(Math, EulerRoundTripsAndNormalisesTo0To360) {
    struct Case { Vec3 in; Vec3 out; };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},       {{0, 90, 0}, {0, 90, 0}},     {{0, -90, 0}, {0, 270, 0}},
        {{10, 20, 30}, {10, 20, 30}}, {{0, 0, 450}, {0, 0, 90}},    {{0, 360, 0}, {0, 0, 0}},
        {{30, 180, 0}, {30, 180, 0}}, {{0, 0, -0.0001f}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        Vec3 e = QuatToEuler(EulerToQuat(c.in));
        // The -0.0001 case must come back near 0: 359.9999 would pass the range check below but
        // fail here.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(e[i], c.out[i], 1e-3) << "axis " << i << " of (" << c.in.x << "," << c.in.y << "," << c.in.z << ")";
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.f);
            EXPECT_LT(e[i], 360.f);
        }
    }
}

TEST(Math, MoveTowardsLandsExactlyOnTheTarget) {
    Vec3 p{0, 0, 0}, target{1.f / 3.f, 0.1f, -7.f};
    int steps = 0;
    // The distance is about 7.01, so some 701 steps suffice; the cap ends the loop if p never
    // equals the target exactly.
    while (p != target && steps < 10000) {
        p = MoveTowards(p, target, 0.01f);
        ++steps;
    }
    EXPECT_EQ(p, target);
    EXPECT_EQ(MoveTowards(5.f, 5.3f, 1.f), 5.3f);
    // The short way from 350 to 10 is 20 degrees through 0, so a step of 30 lands on 10 and a step
    // of 5 stops at 355.
    EXPECT_EQ(MoveTowardsAngle(350.f, 10.f, 30.f), 10.f);
    EXPECT_FLOAT_EQ(MoveTowardsAngle(350.f, 10.f, 5.f), 355.f);
    // A step of zero (a frame of zero time) stays put.
    EXPECT_EQ(MoveTowards(Vec3(1, 2, 3), Vec3(4, 5, 6), 0.f), Vec3(1, 2, 3));
}

TEST(Math, ZeroVectorsStayZeroInsteadOfNaN) {
    EXPECT_EQ(SafeNormalize(Vec3(0.f)), Vec3(0.f));
    Vec3 n = SafeNormalize(Vec3(0, 3, 4));
    EXPECT_FLOAT_EQ(n.y, 0.6f);
    Quat q = LookRotation(Vec3(0.f));
    EXPECT_FALSE(std::isnan(q.w));
}

TEST(Math, LookRotationFacesForwardWithYUp) {
    Quat q = LookRotation(Vec3(1, 0, 0));
    Vec3 f = q * kForward;
    EXPECT_NEAR(f.x, 1.f, 1e-5);
    EXPECT_NEAR(QuatToEuler(q).y, 90.f, 1e-3);
    Quat down = LookRotation(Vec3(0, -1, 0));   // straight down: still a valid rotation
    Vec3 d = down * kForward;
    EXPECT_NEAR(d.y, -1.f, 1e-5);
}

TEST(Math, RotateTowardsStopsExactlyAtTheTarget) {
    Quat from = kIdentity, to = EulerToQuat({0, 90, 0});
    Quat q = RotateTowards(from, to, 30.f);
    EXPECT_NEAR(QuatToEuler(q).y, 30.f, 1e-3);
    // 60 degrees remain and 100 are allowed, so the result must be the target itself.
    q = RotateTowards(q, to, 100.f);
    EXPECT_EQ(q, to);
}

} // namespace
} // namespace vz
