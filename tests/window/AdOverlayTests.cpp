// The full-screen ad in the window: it covers the game, counts down, and its close box ends it.
#include "window/PictureRun.h"

#include "app/window/AdOverlay.h"
#include "platform/sdk/MediationSdk.h"

#include <gtest/gtest.h>

namespace vz::test {
namespace {

TEST(AdOverlay, AShownAdCoversTheGameAndItsCloseBoxEndsIt) {
    const std::string content = std::string(VZ_TEST_FIXTURES_DIR) + "/ads";
    PictureRun run(content, {540.f, 960.f}, "2 call Offers OfferPlacement build_building\n");
    ASSERT_TRUE(run.Started()) << run.Error();
    EXPECT_FALSE(AdOverlay::Press({10.f, 10.f}, {540.f, 960.f}));   // nothing on show: the game's press
    run.RunUntil(2.5);
    auto ad = sdk::MediationSdk::Instance().ShowingAd();
    ASSERT_TRUE(ad);
    const RgbaImage shot = run.Capture();
    const PaintRect box = AdOverlay::CloseBox({540.f, 960.f});
    const Rgba8 inBox = shot.At(box.x + 2, box.y + 2);
    EXPECT_GT(inBox.r, 180);   // the red close box
    EXPECT_LT(inBox.g, 100);
    const Rgba8 cover = shot.At(20, 900);
    EXPECT_LT(cover.r, 60);    // the dark cover over the game
    EXPECT_TRUE(AdOverlay::Press({static_cast<float>(box.x + box.w / 2), static_cast<float>(box.y + box.h / 2)}, {540.f, 960.f}));
    run.RunUntil(2.7);
    EXPECT_FALSE(sdk::MediationSdk::Instance().ShowingAd());
}

} // namespace
} // namespace vz::test
