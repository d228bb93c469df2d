// The exact shape tests behind contacts: hand-made cases where bounds overlap but shapes do
// not, and random pairs checked against a slower, independent way of answering.
#include "engine/physics/BroadPhase.h"
#include "engine/physics/CoherentSweep.h"
#include "engine/physics/KeptBroadPhase.h"
#include "engine/physics/Shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <map>
#include <random>
#include <set>

namespace vz {
namespace {

Quat Euler(float x, float y, float z) { return EulerToQuat({x, y, z}); }

TEST(PhysicsShapes, OverlapsOfHandMadePairs) {
    struct Case {
        const char* what;
        Shape3 s, t;
        bool overlap;
    };
    const Vec3 one{1.f};
    const Case cases[] = {
        {"spheres touching", Shape3::Sphere({0, 0, 0}, 1), Shape3::Sphere({2, 0, 0}, 1), true},
        {"spheres apart", Shape3::Sphere({0, 0, 0}, 1), Shape3::Sphere({2.01f, 0, 0}, 1), false},
        {"sphere off a box corner", Shape3::Sphere({1.5f, 1.5f, 0}, 0.6f), Shape3::Box({}, kIdentity, one), false},
        {"sphere on a box corner", Shape3::Sphere({1.5f, 1.5f, 0}, 0.75f), Shape3::Box({}, kIdentity, one), true},
        {"sphere by a turned box's corner", Shape3::Sphere({1.3f, 0, 0}, 0.05f), Shape3::Box({}, Euler(0, 0, 45), one), true},
        {"sphere by a turned box's face", Shape3::Sphere({1.2f, 1.2f, 0}, 0.2f), Shape3::Box({}, Euler(0, 0, 45), one), false},
        {"turned boxes corner to corner", Shape3::Box({}, Euler(0, 0, 45), one), Shape3::Box({2.8f, 0, 0}, Euler(0, 0, 45), one),
         true},
        {"turned boxes apart", Shape3::Box({}, Euler(0, 0, 45), one), Shape3::Box({2.9f, 0, 0}, Euler(0, 0, 45), one), false},
        {"straight box and turned box", Shape3::Box({}, kIdentity, one), Shape3::Box({2.3f, 0, 0}, Euler(0, 0, 45), one), true},
        {"straight box and turned box apart", Shape3::Box({}, kIdentity, one), Shape3::Box({2.5f, 0, 0}, Euler(0, 0, 45), one),
         false},
        {"capsule over a box edge", Shape3::Capsule({-3, 1.3f, 1.3f}, {3, 1.3f, 1.3f}, 0.4f), Shape3::Box({}, kIdentity, one),
         false},
        {"capsule grazing a box edge", Shape3::Capsule({-3, 1.3f, 1.3f}, {3, 1.3f, 1.3f}, 0.45f), Shape3::Box({}, kIdentity, one),
         true},
        {"capsule through a box", Shape3::Capsule({0, -5, 0}, {0, 5, 0}, 0.1f), Shape3::Box({}, kIdentity, one), true},
        {"crossed capsules", Shape3::Capsule({-2, 0, 0}, {2, 0, 0}, 0.5f), Shape3::Capsule({0, -2, 0.9f}, {0, 2, 0.9f}, 0.5f), true},
        {"crossed capsules apart", Shape3::Capsule({-2, 0, 0}, {2, 0, 0}, 0.5f), Shape3::Capsule({0, -2, 1.1f}, {0, 2, 1.1f}, 0.5f),
         false},
        {"capsule end and sphere", Shape3::Capsule({0, 0, 0}, {0, 2, 0}, 0.5f), Shape3::Sphere({0, 2.9f, 0}, 0.5f), true},
        {"capsule end and sphere apart", Shape3::Capsule({0, 0, 0}, {0, 2, 0}, 0.5f), Shape3::Sphere({0.8f, 2.8f, 0}, 0.5f), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(BoundsOf(c.s).Overlaps(BoundsOf(c.t)) || !c.overlap);
        EXPECT_EQ(Overlap(c.s, c.t), c.overlap);
        EXPECT_EQ(Overlap(c.t, c.s), c.overlap);
    }
}

TEST(PhysicsShapes, OverlapsInTheUIPlane) {
    struct Case {
        const char* what;
        Shape2 s, t;
        bool overlap;
    };
    auto turned = [](Vec2 c, float degrees, Vec2 half) {
        float r = glm::radians(degrees);
        return Shape2::Box(c, {std::cos(r), std::sin(r)}, half);
    };
    const Case cases[] = {
        {"circle by a turned box's corner", Shape2::Circle({1.3f, 0}, 0.05f), turned({}, 45, {1, 1}), true},
        {"circle in the bounds of a turned box", Shape2::Circle({1.2f, 1.2f}, 0.2f), turned({}, 45, {1, 1}), false},
        {"paddle turned onto a target", turned({75, 129.9f}, -30 + 90, {50, 10}), Shape2::Circle({75, 129.9f}, 12), true},
        {"turned boxes apart", turned({}, 45, {1, 1}), turned({2.9f, 0}, 45, {1, 1}), false},
        {"turned boxes meeting", turned({}, 45, {1, 1}), turned({2.8f, 0}, 45, {1, 1}), true},
        {"circles touching", Shape2::Circle({}, 1), Shape2::Circle({0, 2}, 1), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Overlap(c.s, c.t), c.overlap);
        EXPECT_EQ(Overlap(c.t, c.s), c.overlap);
    }
}

// ---- random pairs against independent answers

class RandomShapes {
public:
    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(_rng); }
    Vec3 Point(float range) { return {Uniform(-range, range), Uniform(-range, range), Uniform(-range, range)}; }
    Quat Rotation() { return EulerToQuat({Uniform(0, 360), Uniform(0, 360), Uniform(0, 360)}); }
    Shape3 Box() { return Shape3::Box(Point(1.5f), Rotation(), {Uniform(0.1f, 1), Uniform(0.1f, 1), Uniform(0.1f, 1)}); }
    // Long thin boxes: crossing rods are where only an edge-by-edge axis tells them apart.
    Shape3 Rod() { return Shape3::Box(Point(0.6f), Rotation(), {Uniform(1, 2), Uniform(0.02f, 0.1f), Uniform(0.02f, 0.1f)}); }

private:
    std::mt19937 _rng{20240611u};
};

std::vector<Vec3> Corners(const Shape3& box) {
    std::vector<Vec3> out;
    for (int i = 0; i < 8; ++i)
        out.push_back(box.center + box.axis[0] * (i & 1 ? box.half.x : -box.half.x) +
                      box.axis[1] * (i & 2 ? box.half.y : -box.half.y) + box.axis[2] * (i & 4 ? box.half.z : -box.half.z));
    return out;
}

// Two boxes meet exactly when an edge of one meets the other (or one holds the other whole).
bool BoxesMeetByEdges(const Shape3& a, const Shape3& b) {
    for (const Shape3* p : {&a, &b}) {
        const Shape3& self = *p;
        const Shape3& other = p == &a ? b : a;
        auto c = Corners(self);
        if (Contains(other, c[0])) return true;
        for (int i = 0; i < 8; ++i)
            for (int bit : {1, 2, 4})
                if (!(i & bit) && SqrDistanceSegmentBox(c[i], c[i | bit], other) == 0.f) return true;
    }
    return false;
}

TEST(PhysicsShapes, BoxPairsAgreeWithAnEdgeByEdgeAnswer) {
    RandomShapes random;
    int overlapping = 0;
    for (int i = 0; i < 3000; ++i) {
        Shape3 a = i % 2 ? random.Rod() : random.Box();
        Shape3 b = i % 2 ? random.Rod() : random.Box();
        bool expected = BoxesMeetByEdges(a, b);
        overlapping += expected;
        ASSERT_EQ(Overlap(a, b), expected) << "pair " << i;
    }
    EXPECT_GT(overlapping, 300);   // both answers are well represented
    EXPECT_LT(overlapping, 2700);
}

// The distance from a segment to a shape is convex along the segment: a fine walk with a
// local refinement finds its least value.
template <class F> float LeastAlong(F&& sqrDistanceAt) {
    float best = 1e30f, bestT = 0.f;
    for (int k = 0; k <= 2000; ++k) {
        float t = k / 2000.f, d = sqrDistanceAt(t);
        if (d < best) best = d, bestT = t;
    }
    for (float step = 1.f / 2000.f; step > 1e-7f; step *= 0.5f)
        for (float t : {bestT - step, bestT + step})
            if (t >= 0.f && t <= 1.f && sqrDistanceAt(t) < best) best = sqrDistanceAt(t), bestT = t;
    return best;
}

TEST(PhysicsShapes, SegmentDistancesAgreeWithAWalkAlongTheSegment) {
    RandomShapes random;
    for (int i = 0; i < 300; ++i) {
        Shape3 box = random.Box();
        Vec3 a = random.Point(3), b = random.Point(3), p = random.Point(3), q = random.Point(3);
        float toBox = LeastAlong([&](float t) {
            Vec3 x = a + (b - a) * t;
            Vec3 local{glm::dot(x - box.center, box.axis[0]), glm::dot(x - box.center, box.axis[1]),
                       glm::dot(x - box.center, box.axis[2])};
            Vec3 out = glm::max(glm::abs(local) - box.half, Vec3(0.f));
            return glm::dot(out, out);
        });
        EXPECT_NEAR(SqrDistanceSegmentBox(a, b, box), toBox, 1e-3f) << "pair " << i;
        float toSegment = LeastAlong([&](float t) { return SqrDistancePointSegment(a + (b - a) * t, p, q); });
        EXPECT_NEAR(SqrDistanceSegmentSegment(a, b, p, q), toSegment, 1e-3f) << "pair " << i;
    }
}

TEST(PhysicsShapes, DegenerateShapesStaySound) {
    // A capsule shorter than its caps is a sphere; zero-sized boxes are points; parallel
    // segments have a distance.
    Shape3 capsule = Shape3::Capsule({1, 1, 1}, {1, 1, 1}, 0.5f);
    EXPECT_EQ(capsule.kind, ShapeKind::Sphere);
    EXPECT_TRUE(Overlap(Shape3::Box({0, 0, 0}, kIdentity, Vec3(0.f)), Shape3::Sphere({0.5f, 0, 0}, 0.5f)));
    EXPECT_FLOAT_EQ(SqrDistanceSegmentSegment({0, 0, 0}, {2, 0, 0}, {1, 1, 0}, {3, 1, 0}), 1.f);
    EXPECT_FLOAT_EQ(SqrDistanceSegmentSegment({0, 0, 0}, {0, 0, 0}, {1, 1, 0}, {1, 1, 0}), 2.f);
    Shape2 box = Shape2::Box({0, 0}, {0, 0}, {1, 1});   // no direction given: not turned
    EXPECT_TRUE(Contains(box, {0.9f, 0.9f}));
}

TEST(PhysicsShapes, TheBroadPhaseFindsExactlyThePairsThatMayMeet) {
    // Mixed sizes (a floor-sized zone among small things), triggers and solids, a layer that
    // meets no other, colliders posed at infinity or NaN (they meet nothing): the grid must
    // give what comparing every pair gives, each pair once.
    std::mt19937 rng(99);
    std::uniform_real_distribution<float> place(-20, 20), size(0.05f, 2.f), coin(0, 1);
    for (int round = 0; round < 20; ++round) {
        std::vector<BroadProxy> proxies;
        const int count = 10 + round * 40;
        for (int i = 0; i < count; ++i) {
            Vec3 c{place(rng), place(rng), place(rng)};
            Vec3 h{size(rng), size(rng), size(rng)};
            if (i % 97 == 5) h = {30, 0.5f, 30};   // a zone across the whole room
            BroadProxy p;
            p.box = {c - h, c + h};
            p.trigger = coin(rng) < 0.4f;
            const int layer = i % 13 == 0 ? 3 : 0;
            p.layerBit = 1u << layer;
            p.meets = layer == 3 ? 1u << 3 : ~(1u << 3);
            proxies.push_back(p);
        }
        if (round % 5 == 4) {
            proxies[1].box.hi.x = std::numeric_limits<float>::infinity();
            proxies[2].box.lo.y = std::numeric_limits<float>::quiet_NaN();
            proxies[1].trigger = proxies[2].trigger = true;
        }
        std::set<BroadPhase::IndexPair> expected;
        for (std::uint32_t i = 0; i < proxies.size(); ++i)
            for (std::uint32_t j = i + 1; j < proxies.size(); ++j)
                if (proxies[i].box.Finite() && proxies[j].box.Finite() && BroadPhase::MayMeet(proxies[i], proxies[j]))
                    expected.insert({i, j});
        BroadPhase broad;
        const auto& found = broad.FindPairs(proxies);
        std::set<BroadPhase::IndexPair> unique(found.begin(), found.end());
        ASSERT_EQ(unique.size(), found.size()) << "a pair reported twice, round " << round;
        ASSERT_EQ(unique, expected) << "round " << round;
    }
}

TEST(PhysicsShapes, TheSweepInAKeptOrderFindsWhatComparingEveryPairFinds) {
    // Walkers drifting along x, some jumping far, some leaving and coming back under their
    // id, one posed at infinity; then the crowd turns to spread along z (the axis changes),
    // and once everyone is shuffled at random (too much to mend: sorted afresh).
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> place(-30, 30), coin(0, 1);
    const int count = 120;
    std::vector<Vec3> at(count);
    for (Vec3& p : at) p = {place(rng), 0.f, place(rng) * 0.1f};
    CoherentSweep sweep;
    for (int step = 0; step < 120; ++step) {
        std::vector<BroadProxy> proxies;
        std::vector<std::uint32_t> ids;
        for (int i = 0; i < count; ++i) {
            if (step >= 60) at[i].z += (i % 2 ? 0.6f : -0.6f);          // spreading along z
            else at[i].x += (i % 3 ? 0.02f : -0.03f);                    // drifting along x
            if (coin(rng) < 0.02f) at[i] = {place(rng), 0.f, place(rng)};   // a jump
            if (step == 90) at[i] = {place(rng), 0.f, place(rng) * 4.f};    // everyone shuffled
            if ((i + step) % 17 == 0) continue;                           // away this step
            BroadProxy p;
            p.box = {at[i] - Vec3(0.5f), at[i] + Vec3(0.5f)};
            p.trigger = i % 4 != 0;
            if (i == 7) p.box.hi.x = std::numeric_limits<float>::infinity();
            proxies.push_back(p);
            ids.push_back(static_cast<std::uint32_t>(i));
        }
        std::set<BroadPhase::IndexPair> expected;
        for (std::uint32_t i = 0; i < proxies.size(); ++i)
            for (std::uint32_t j = i + 1; j < proxies.size(); ++j)
                if (proxies[i].box.Finite() && proxies[j].box.Finite() && BroadPhase::MayMeet(proxies[i], proxies[j])) expected.insert({i, j});
        const auto& found = sweep.FindPairs(proxies, ids);
        const std::set<BroadPhase::IndexPair> unique(found.begin(), found.end());
        ASSERT_EQ(unique.size(), found.size()) << "a pair reported twice, step " << step;
        ASSERT_EQ(unique, expected) << "step " << step;
    }
    EXPECT_GE(sweep.FullSorts(), 3u);   // the first, the turn to z, the shuffle
    EXPECT_LT(sweep.FullSorts(), 20u);  // drifting mends the kept order
}

TEST(PhysicsShapes, TheKeptBroadPhaseFindsWhatAFreshOneFindsStepAfterStep) {
    // A world stepped 200 times: most colliders stand still, a fifth drift a little every
    // step (they look the kept grid up again only when they leave their reach), some move a
    // little more or jump far,
    // grow, change trigger flag or layers, leave (switched off or destroyed, their slot
    // free or taken by a new one), a few are room-sized or posed at infinity. Every step the
    // kept broad phase must give exactly what comparing every pair gives. Asked to leave out
    // the pairs of two kept colliders, what it gives and the kept pairs still standing
    // together must be the same.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> place(-20, 20), size(0.05f, 2.f), coin(0, 1);
    struct Slot {
        bool present = true;
        KeptProxy p;
    };
    std::vector<Slot> slots(300);
    auto fresh = [&](std::uint32_t id) {
        Vec3 c{place(rng), place(rng), place(rng)};
        Vec3 h{size(rng), size(rng), size(rng)};
        if (id % 97 == 5) h = {30, 0.5f, 30};
        KeptProxy k;
        k.id = id;
        k.proxy.box = {c - h, c + h};
        k.proxy.trigger = coin(rng) < 0.5f;
        const int layer = id % 13 == 0 ? 3 : 0;
        k.proxy.layerBit = 1u << layer;
        k.proxy.meets = layer == 3 ? 1u << 3 : ~(1u << 3);
        return k;
    };
    for (std::uint32_t id = 0; id < slots.size(); ++id) slots[id].p = fresh(id);
    slots[11].p.proxy.box.hi.x = std::numeric_limits<float>::infinity();
    KeptBroadPhase kept, partial;
    for (int step = 0; step < 200; ++step) {
        const float busy = step % 40 < 20 ? 0.02f : 0.2f;   // quiet spells and busy ones
        for (std::uint32_t id = 0; id < slots.size(); ++id) {
            Slot& s = slots[id];
            KeptProxy& k = s.p;
            k.moved = false;
            if (id % 5 == 1) {   // drifting: a hundredth of a metre a step
                k.proxy.box = {k.proxy.box.lo + Vec3(0, 0, 0.01f), k.proxy.box.hi + Vec3(0, 0, 0.01f)};
                k.moved = true;
            }
            const float roll = coin(rng);
            if (roll < busy * 0.3f) k.proxy.box = {k.proxy.box.lo + Vec3(0.3f, 0, 0), k.proxy.box.hi + Vec3(0.3f, 0, 0)};
            else if (roll < busy * 0.4f) k = fresh(id);   // far away, or a new collider in the slot
            else if (roll < busy * 0.5f) k.proxy.box.hi += Vec3(1.5f);
            else if (roll < busy * 0.6f) k.proxy.trigger = !k.proxy.trigger;
            else if (roll < busy * 0.7f) {   // to the other layer (the matrix stays symmetric)
                const bool toLonely = k.proxy.layerBit != 1u << 3;
                k.proxy.layerBit = toLonely ? 1u << 3 : 1u;
                k.proxy.meets = toLonely ? 1u << 3 : ~(1u << 3);
            }
            else if (roll < busy * 0.85f) s.present = !s.present;
            else continue;
            k.moved = true;
        }
        std::vector<KeptProxy> proxies;
        for (std::uint32_t id = 0; id < slots.size(); ++id)
            if (slots[id].present) proxies.push_back(slots[id].p);
        if (step % 50 == 49) proxies.resize(10);   // a room nearly emptied, then full again
        std::set<BroadPhase::IndexPair> expected;
        for (std::uint32_t i = 0; i < proxies.size(); ++i)
            for (std::uint32_t j = i + 1; j < proxies.size(); ++j)
                if (proxies[i].proxy.box.Finite() && proxies[j].proxy.box.Finite() && BroadPhase::MayMeet(proxies[i].proxy, proxies[j].proxy))
                    expected.insert({i, j});
        const auto& found = kept.FindPairs(proxies);
        std::set<BroadPhase::IndexPair> unique(found.begin(), found.end());
        ASSERT_EQ(unique.size(), found.size()) << "a pair reported twice, step " << step;
        std::vector<BroadPhase::IndexPair> missing, extra;
        std::set_difference(expected.begin(), expected.end(), unique.begin(), unique.end(), std::back_inserter(missing));
        std::set_difference(unique.begin(), unique.end(), expected.begin(), expected.end(), std::back_inserter(extra));
        ASSERT_TRUE(missing.empty() && extra.empty())
            << "step " << step << ": " << missing.size() << " missed (first " << (missing.empty() ? 0 : missing[0].first) << ", "
            << (missing.empty() ? 0 : missing[0].second) << "), " << extra.size() << " extra";

        std::vector<BroadPhase::IndexPair> split = partial.FindPairs(proxies, false);
        std::map<std::uint32_t, std::uint32_t> indexOf;
        for (std::uint32_t i = 0; i < proxies.size(); ++i) indexOf[proxies[i].id] = i;
        for (auto [x, y] : partial.KeptPairs())
            if (partial.IsKept(x) && partial.IsKept(y)) split.emplace_back(std::min(indexOf.at(x), indexOf.at(y)), std::max(indexOf.at(x), indexOf.at(y)));
        const std::set<BroadPhase::IndexPair> splitUnique(split.begin(), split.end());
        ASSERT_EQ(splitUnique.size(), split.size()) << "a pair reported twice without kept pairs, step " << step;
        ASSERT_EQ(splitUnique, expected) << "without kept pairs, step " << step;
        // What the caller does: a slot that was absent is new to the broad phase next time.
        for (std::uint32_t id = 0; id < slots.size(); ++id)
            if (!slots[id].present) slots[id].p.moved = true;
    }
    EXPECT_GT(kept.Rebuilds(), 1u);
    EXPECT_LT(kept.Rebuilds(), 150u);   // quiet spells reuse the kept grid
}

} // namespace
} // namespace vz
