// The full-screen ad in the window: it covers the game with what a player sees of an ad (its
// "Ad" title card, its countdown, its close), and its close box ends it; which network and
// placement it stands for stays in the transcript.
#include "window/PictureRun.h"

#include "app/window/AdOverlay.h"
#include "platform/sdk/MediationSdk.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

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
    // Its title card: the orange band that reads "Ad" over the card's light face.
    const PaintRect card = AdOverlay::Card({540.f, 960.f});
    const Rgba8 band = shot.At(card.x + 4, card.y + 4);
    EXPECT_GT(band.r, 200);
    EXPECT_GT(band.g, 120);
    EXPECT_LT(band.b, 100);
    const Rgba8 face = shot.At(card.x + 4, card.y + card.h - 4);
    EXPECT_GT(face.r, 230);
    EXPECT_GT(face.b, 200);
    EXPECT_TRUE(AdOverlay::Press({static_cast<float>(box.x + box.w / 2), static_cast<float>(box.y + box.h / 2)}, {540.f, 960.f}));
    run.RunUntil(2.7);
    EXPECT_FALSE(sdk::MediationSdk::Instance().ShowingAd());
}

TEST(AdOverlay, TheCardSaysAdAndCountsDownAndNeverShowsTheAdsInnerNames) {
    struct Case {
        bool rewarded;
        double left;
        std::vector<std::string> lines;
    };
    for (const Case& c : {Case{true, 4.2, {"Ad", "Watch to the end for your reward", "Your reward in 5 s"}},
                          Case{true, 0.0, {"Ad", "Watch to the end for your reward", "Reward earned"}},
                          Case{false, 2.0, {"Ad", "Advertisement", "2 s"}},
                          Case{false, -1.0, {"Ad", "Advertisement", "You may close it"}}})
        EXPECT_EQ(AdOverlay::Lines(c.rewarded, c.left), c.lines);

}

TEST(AdOverlay, TheTranscriptNamesTheNetworkAndPlacementOfTheAdOnShow) {
    const std::string content = std::string(VZ_TEST_FIXTURES_DIR) + "/ads";
    const auto dir = std::filesystem::temp_directory_path() / ("vezer-ad-overlay-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string transcript = (dir / "t.jsonl").string();
    const std::string command = std::string(VZ_TEST_BIN_DIR) + "/vezer --headless --content " + content + " --data-dir " + (dir / "d").string() +
                                " --until 3 --transcript " + transcript + " --quiet --script " + (dir / "s.txt").string();
    { std::ofstream(dir / "s.txt") << "2 call Offers OfferPlacement build_building\n"; }
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(transcript);
    int displayed = 0;
    for (std::string line; std::getline(in, line);)
        if (line.find("\"callback\":\"displayed\"") != std::string::npos) {
            ++displayed;
            EXPECT_NE(line.find("\"network\":\""), std::string::npos) << line;
            EXPECT_NE(line.find("\"placement\":\"build_building\""), std::string::npos) << line;
        }
    EXPECT_EQ(displayed, 1);
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace vz::test
