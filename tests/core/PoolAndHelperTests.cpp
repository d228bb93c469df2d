// Object pools and the small shared helpers.
#include "engine/core/Register.h"
#include "game/GameTypes.h"
#include "game/core/ArrayHelper.h"
#include "game/core/PoolManager.h"
#include "game/core/Utility.h"
#include "support/RuntimeFixture.h"

namespace vz::test {
namespace {

// Checks the pool manager in a running scene and, further down, helpers that need no runtime. The
// fixture loads scene A, whose manager holds a pool of three and a pool of size zero, and keeps an
// empty scene B for what a scene change does to pooled objects. The manager is reached through its
// static instance, which is cleared around each test.
class Pools : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        RegisterGameTypes();
        PoolManager::Instance = nullptr;
        content->AddTemplate("Puff", R"({"name": "Puff"})");
        content->AddScene("A", R"({"objects": [{"name": "Pools", "components": [{"type": "PoolManager", "_pools": [
            {"Name": "PuffEffect", "Template": "Puff", "Size": 3}, {"Name": "Empty", "Template": "Puff", "Size": 0}]}]}]})");
        content->AddScene("B", R"({"objects": []})");
        Start();
        LoadNow("A");
        runtime->Frame();
    }
    void TearDown() override {
        PoolManager::Instance = nullptr;
        RuntimeFixture::TearDown();
    }
};

TEST_F(Pools, ARingOfThreeAskedFourTimesHandsOutTheFirstAgain) {
    PoolManager& pools = *PoolManager::Instance;
    std::vector<SceneObject*> got;
    // The call number is used as x, so an object's position tells which call placed it last. The
    // fourth call wraps to index 3 % 3 = 0, takes the first object although it is still active,
    // and moves it to x 3.
    for (int i = 0; i < 4; ++i) got.push_back(pools.SpawnFromPool("PuffEffect", Vec3(static_cast<float>(i), 0, 0), kIdentity));
    EXPECT_NE(got[0], got[1]);
    EXPECT_NE(got[1], got[2]);
    EXPECT_EQ(got[3], got[0]);
    EXPECT_EQ(got[0]->Position(), Vec3(3, 0, 0));
    EXPECT_TRUE(got[1]->ActiveSelf());
    LoadNow("B");
    // A scene change switches the pooled objects off but does not destroy them, so the pointers
    // taken before the load can still be read.
    for (SceneObject* o : got) EXPECT_FALSE(o->ActiveSelf());
    EXPECT_EQ(got[0]->Parent()->Name(), "Puff");   // each pool's holder is named after its template
}

TEST_F(Pools, UnknownOrEmptyPoolsAnswerNothingAndSayItOnce) {
    PoolManager& pools = *PoolManager::Instance;
    // An unknown name and a pool of size zero are treated alike: a null result that callers must
    // expect. Three rounds yield one log line for each name, so a missing effect does not flood
    // the log.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pools.SpawnFromPool("Footstep", Vec3(0.f), kIdentity), nullptr);
        EXPECT_EQ(pools.SpawnFromPool("Empty", Vec3(0.f), kIdentity), nullptr);
    }
    EXPECT_EQ(log.Count("Pool with tag Footstep does't exist"), 1);
    EXPECT_EQ(log.Count("Pool with tag Empty does't exist"), 1);
}

TEST(Helpers, DeleteArrayElementKeepsOrderAndIgnoresBadIndices) {
    // There is no fixture here, so the test captures the log itself.
    LogCapture log;
    std::vector<int> a{1, 2, 3};
    ArrayHelper::DeleteArrayElement(a, 1);
    EXPECT_EQ(a, (std::vector<int>{1, 3}));
    ArrayHelper::DeleteArrayElement(a, -1);
    // After the first deletion the size is 2, so index 2 is one past the end. It is rejected like
    // -1 and leaves the array untouched.
    ArrayHelper::DeleteArrayElement(a, 2);
    EXPECT_EQ(a, (std::vector<int>{1, 3}));
    EXPECT_TRUE(log.Contains("invalid index in DeleteArrayElement: -1"));
    EXPECT_TRUE(log.Contains("invalid index in DeleteArrayElement: 2"));
    EXPECT_EQ(ArrayHelper::AddArrayElement(a, 9), 9);
    // Without a value the element is a default one, 0 for int. Either form returns the element
    // added, not its index.
    EXPECT_EQ(ArrayHelper::AddArrayElement(a), 0);
    EXPECT_EQ(a.size(), 4u);
}

class BaseThing : public Behaviour {
    VZ_TYPE(BaseThing, Behaviour)
};
class DerivedThing final : public BaseThing {
    VZ_TYPE(DerivedThing, BaseThing)
};

TEST(Helpers, IsTypeChildOfWalksTheBaseChain) {
    // Only the derived type is added explicitly, yet the checks below also ask about its bases.
    TypeRegistry::Instance().Add<DerivedThing>();
    // The second pair of parentheses keeps the macro from splitting its argument at the template's
    // comma. A type counts as a child of itself, and the relation runs in one direction only.
    EXPECT_TRUE((Utility::IsTypeChildOf<DerivedThing, BaseThing>()));
    EXPECT_TRUE((Utility::IsTypeChildOf<DerivedThing, DerivedThing>()));
    EXPECT_TRUE((Utility::IsTypeChildOf<BaseThing, Behaviour>()));
    EXPECT_FALSE((Utility::IsTypeChildOf<BaseThing, DerivedThing>()));
    EXPECT_FALSE((Utility::IsTypeChildOf<Behaviour, BaseThing>()));
    EXPECT_TRUE((Utility::IsTypeChildOf<Behaviour, Behaviour>()));
}

} // namespace
} // namespace vz::test
