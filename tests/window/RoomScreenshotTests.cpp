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
const char* kRoomZero = "0 pref BenchmarkQualitySet int 2\n0.2 call Sequencing StartRoomByIndex 0\n";

Vec3 BodyOf(SceneObject& heroine) { return heroine.Position() + Vec3(0.f, 0.7f, 0.f); }

TEST(RoomScreenshot, TheHeroineShowsOnThePathOfRoomZero) {
    PictureRun run(VZ_TEST_CONTENT_DIR, {540.f, 960.f}, kRoomZero);
    ASSERT_TRUE(run.Started()) << run.Error();
    run.RunUntil(3.0);
    ASSERT_EQ(run.GetRuntime().ActiveScene().name.rfind("Room0", 0), 0u) << run.GetRuntime().ActiveScene().name;
    PlayerController* heroine = PlayerController::Instance.Get();
    ASSERT_NE(heroine, nullptr);
    const RgbaImage shot = run.Capture();
    EXPECT_EQ(shot.Width(), 540);
    EXPECT_EQ(shot.Height(), 960);
    EXPECT_FALSE(shot.IsUniform());
    const Color body = heroine->Object().GetComponent<MeshRenderer>()->GetColor();
    const Rgba8 p = run.PixelAt(shot, BodyOf(heroine->Object()));
    EXPECT_TRUE(LooksLike(p, body)) << fmt::format("({}, {}, {})", p.r, p.g, p.b);
}

TEST(RoomScreenshot, AfterAWalkSheStandsElsewhere) {
    // Hold the finger down for two seconds: the grid scheme walks on point after point.
    std::string script = std::string(kRoomZero) + "3.5 down 270 300\n5.5 up 270 300\n";
    PictureRun run(VZ_TEST_CONTENT_DIR, {540.f, 960.f}, script);
    ASSERT_TRUE(run.Started()) << run.Error();
    run.RunUntil(3.4);
    SceneObject& heroine = PlayerController::Instance->Object();
    const Vec3 before = heroine.Position();
    const RgbaImage first = run.Capture();
    run.RunUntil(6.5);
    const Vec3 after = heroine.Position();
    ASSERT_GT(glm::length(after - before), 1.f);
    const RgbaImage second = run.Capture();
    const Color body = heroine.GetComponent<MeshRenderer>()->GetColor();
    EXPECT_TRUE(LooksLike(run.PixelAt(second, BodyOf(heroine)), body));
    // Where she stood before, the second picture no longer shows her.
    auto was = run.Project(before + Vec3(0.f, 0.7f, 0.f), second);
    ASSERT_TRUE(was);
    EXPECT_FALSE(LooksLike(second.At(static_cast<int>(was->x), static_cast<int>(was->y)), body));
    EXPECT_TRUE(LooksLike(run.PixelAt(first, before + Vec3(0.f, 0.7f, 0.f)), body));
}

} // namespace
} // namespace vz::test
