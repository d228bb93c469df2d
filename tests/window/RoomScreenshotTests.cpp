// Pictures of the shipped room 0: the heroine stands where her position projects, and
// after a scripted walk she shows somewhere else.
#include "window/PictureRun.h"

#include "engine/graphics/MeshRenderer.h"
#include "game/player/PlayerController.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace vz::test {
namespace {

// Room 0 as the screenshot option plays it: the first start's steps done, room 0 at once.
// It opens with the camera's close-up (the glide back ends at about 2.8 s), then the
// tutorial's three texts, one tap each.
const char* kRoomZero = "0 pref BenchmarkQualitySet int 2\n0.2 call Sequencing StartRoomByIndex 0\n";
const char* kThroughTheTutorial = "3.2 tap 270 300\n3.7 tap 270 300\n4.2 tap 270 300\n";

// Her tunic in the middle of her back, below the ponytail, and its colour.
Vec3 BodyOf(SceneObject& heroine) { return heroine.Position() + Vec3(0.f, 1.f, 0.f); }
Color TunicOf(SceneObject& heroine) { return heroine.FindPath("Figure/Hips/Torso")->GetComponent<MeshRenderer>()->GetColor(); }

TEST(RoomScreenshot, TheHeroineShowsOnThePathOfRoomZero) {
    PictureRun run(VZ_TEST_CONTENT_DIR, {540.f, 960.f}, kRoomZero);
    ASSERT_TRUE(run.Started()) << run.Error();
    run.RunUntil(2.0);   // the camera glides back from its close-up
    ASSERT_EQ(run.GetRuntime().ActiveScene().name.rfind("Room0", 0), 0u) << run.GetRuntime().ActiveScene().name;
    PlayerController* heroine = PlayerController::Instance.Get();
    ASSERT_NE(heroine, nullptr);
    const RgbaImage shot = run.Capture();
    EXPECT_EQ(shot.Width(), 540);
    EXPECT_EQ(shot.Height(), 960);
    EXPECT_FALSE(shot.IsUniform());
    const Color body = TunicOf(heroine->Object());
    const Rgba8 p = run.PixelAt(shot, BodyOf(heroine->Object()));
    EXPECT_TRUE(LooksLike(p, body)) << fmt::format("({}, {}, {})", p.r, p.g, p.b);
}

TEST(RoomScreenshot, AfterAWalkSheStandsElsewhere) {
    // Hold the finger down for two seconds: the grid scheme walks on point after point.
    std::string script = std::string(kRoomZero) + kThroughTheTutorial + "5 down 270 300\n7 up 270 300\n";
    PictureRun run(VZ_TEST_CONTENT_DIR, {540.f, 960.f}, script);
    ASSERT_TRUE(run.Started()) << run.Error();
    run.RunUntil(4.9);
    SceneObject& heroine = PlayerController::Instance->Object();
    const Vec3 before = heroine.Position();
    const RgbaImage first = run.Capture();
    // Projected now: the room camera follows her, so it stands elsewhere later.
    const Rgba8 firstAtBefore = run.PixelAt(first, before + Vec3(0.f, 1.f, 0.f));
    run.RunUntil(8.0);
    const Vec3 after = heroine.Position();
    ASSERT_GT(glm::length(after - before), 1.f);
    const RgbaImage second = run.Capture();
    const Color body = TunicOf(heroine);
    EXPECT_TRUE(LooksLike(run.PixelAt(second, BodyOf(heroine)), body));
    // Where she stood before, the second picture no longer shows her.
    auto was = run.Project(before + Vec3(0.f, 1.f, 0.f), second);
    ASSERT_TRUE(was);
    EXPECT_FALSE(LooksLike(second.At(static_cast<int>(was->x), static_cast<int>(was->y)), body));
    EXPECT_TRUE(LooksLike(firstAtBefore, body));
}

} // namespace
} // namespace vz::test
