// World poses follow every change of an object or its parents.
#include "support/RuntimeFixture.h"

namespace vz::test {
namespace {

class Transforms : public RuntimeFixture {};

// Alternates reads and writes: once a world pose has been read and stored, a later change to the
// parent must make the child's stored pose stale. Without the first read, the parent's move would
// prove nothing.
TEST_F(Transforms, WorldPosesFollowChangesAfterTheyWereRead) {
    Runtime& rt = Start();
    SceneObject* parent = rt.CreateObject("Parent");
    SceneObject* child = rt.CreateObject("Child", parent);
    child->SetLocalPosition({0, 0, 1});
    EXPECT_EQ(child->Position(), Vec3(0, 0, 1));   // read once: the pose is cached now
    parent->SetPosition({5, 0, 0});
    EXPECT_EQ(child->Position(), Vec3(5, 0, 1));
    parent->SetRotation(EulerToQuat({0, 90, 0}));
    // The quarter turn carries the child's local (0, 0, 1) to +x, so the parent's 5 becomes 6 and
    // z falls to 0.
    Vec3 p = child->Position();
    EXPECT_NEAR(p.x, 6.f, 1e-5);
    EXPECT_NEAR(p.z, 0.f, 1e-5);
    // A world position set under a turned parent has to be converted to a local one; reading it
    // back checks that conversion.
    child->SetPosition({1, 2, 3});
    EXPECT_NEAR(child->Position().y, 2.f, 1e-5);
    EXPECT_NEAR(glm::length(child->Position() - Vec3(1, 2, 3)), 0.f, 1e-5);
    parent->SetLocalScale(Vec3(2.f));
    EXPECT_NEAR(child->LossyScale().x, 2.f, 1e-6);
}

TEST_F(Transforms, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    Runtime& rt = Start();
    SceneObject* a = rt.CreateObject("A");
    a->SetPosition({10, 0, 0});
    SceneObject* b = rt.CreateObject("B");
    b->SetPosition({1, 1, 1});
    b->SetParent(a, true);
    EXPECT_NEAR(glm::length(b->Position() - Vec3(1, 1, 1)), 0.f, 1e-5);
    // The world x of 1 is kept under a parent at 10, so the local x becomes 1 - 10 = -9.
    EXPECT_NEAR(glm::length(b->LocalPosition() - Vec3(-9, 1, 1)), 0.f, 1e-5);
    SceneObject* c = rt.CreateObject("C");
    c->SetPosition({1, 1, 1});
    c->SetParent(a, false);
    EXPECT_NEAR(glm::length(c->Position() - Vec3(11, 1, 1)), 0.f, 1e-5);
    EXPECT_EQ(a->ChildCount(), 2);
    EXPECT_EQ(c->SiblingIndex(), 1);
    c->SetAsFirstSibling();
    EXPECT_EQ(a->Child(0), c);
    // With the flag left out the world pose is kept, as with true; the last position check relies
    // on it.
    b->SetParent(nullptr);
    EXPECT_EQ(a->ChildCount(), 1);
    EXPECT_NEAR(glm::length(b->Position() - Vec3(1, 1, 1)), 0.f, 1e-5);
    a->SetParent(c);   // below its own child: refused
    EXPECT_EQ(a->Parent(), nullptr);
}

TEST_F(Transforms, ATurnInTheWorldIsTheSameTurnWhateverTheParentsRotation) {
    struct Case {
        const char* parent;
        Vec3 parentEuler;   // none when the object has no parent
        bool hasParent;
    };
    const Case cases[] = {
        {"no parent", {0, 0, 0}, false},
        {"an unturned parent", {0, 0, 0}, true},
        {"a parent turned about the vertical", {0, 90, 0}, true},
        {"a parent turned about two axes", {30, 0, 45}, true},
    };
    Runtime& rt = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parent);
        SceneObject* parent = c.hasParent ? rt.CreateObject("Parent") : nullptr;
        if (parent) parent->SetRotation(EulerToQuat(c.parentEuler));
        SceneObject* spin = rt.CreateObject("Spin", parent);
        spin->SetLocalRotation(EulerToQuat({10, 20, 30}));
        SceneObject* disc = rt.CreateObject("Disc", spin);
        disc->SetLocalPosition({1, 0, 0});
        const Quat before = spin->Rotation();
        const Vec3 discBefore = disc->Position();
        spin->Rotate(kUp, 37.f, Space::World);
        // A turn about a world axis multiplies on the left of the old rotation; on the right it
        // would turn about the object's own axis, which differs here because the object starts
        // tilted.
        const Quat expected = AngleAxis(37.f, kUp) * before;
        // A quaternion and its negative are the same rotation, so the sign of the dot product is
        // dropped before comparing with 1.
        EXPECT_NEAR(std::abs(glm::dot(spin->Rotation(), expected)), 1.f, 1e-5f);
        // Its children turn with it, about its own position.
        const Vec3 pivot = spin->Position();
        EXPECT_NEAR(glm::length(disc->Position() - (pivot + AngleAxis(37.f, kUp) * (discBefore - pivot))), 0.f, 1e-5f);
        // The overload taking Euler angles undoes the turn: -37 after +37 about the same axis
        // gives the first rotation again.
        spin->Rotate(Vec3(0, -37.f, 0), Space::World);
        EXPECT_NEAR(std::abs(glm::dot(spin->Rotation(), before)), 1.f, 1e-5f);
    }
}

TEST_F(Transforms, PointsConvertBetweenWorldAndLocal) {
    Runtime& rt = Start();
    SceneObject* o = rt.CreateObject("O");
    o->SetPosition({1, 2, 3});
    o->SetRotation(EulerToQuat({0, 90, 0}));
    o->SetLocalScale({2, 2, 2});
    // Scale comes first, then rotation, then position: (0, 0, 1) grows to length 2, turns to +x
    // and lands at x = 1 + 2 = 3.
    Vec3 w = o->TransformPoint({0, 0, 1});
    EXPECT_NEAR(w.x, 3.f, 1e-5);
    Vec3 back = o->InverseTransformPoint(w);
    EXPECT_NEAR(glm::length(back - Vec3(0, 0, 1)), 0.f, 1e-5);
    EXPECT_NEAR(o->Forward().x, 1.f, 1e-5);
    EXPECT_NEAR(o->Right().z, -1.f, 1e-5);
    EXPECT_NEAR(o->EulerAngles().y, 90.f, 1e-3);
}

} // namespace
} // namespace vz::test
