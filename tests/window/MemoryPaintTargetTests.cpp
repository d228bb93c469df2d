// The paint target that draws into memory (the page in a browser draws with it): the same frame
// the window draws, and its own rules for blending, tinting, clipping, turned pieces and the
// texts it keeps.
#include "app/window/FramePainter.h"
#include "app/window/MemoryPaintTarget.h"
#include "platform/Log.h"
#include "window/PictureRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace vz::test {
namespace {

// Images from a content folder through the window's PNG reader; texts as clear pictures of
// about their size (the glyphs are the browser's business, not this target's).
class TestPictures final : public IPictureSource {
public:
    explicit TestPictures(std::string folder = "") : _folder(std::move(folder)) {}
    std::optional<RgbaImage> LoadImage(const std::string& path, std::string& error) override {
        ++loads[path];
        if (auto it = images.find(path); it != images.end()) return it->second;
        return LoadPng(_folder + "/" + path, error);
    }
    std::optional<RgbaImage> SetText(const std::string& text, int pixelSize, int, TextAlign) override {
        ++texts;
        RgbaImage ink(static_cast<int>(text.size()) * pixelSize / 2, pixelSize);
        for (auto& p : ink.Pixels()) p = {255, 255, 255, 0};
        return ink;
    }
    std::map<std::string, RgbaImage> images;
    std::map<std::string, int> loads;
    int texts = 0;

private:
    std::string _folder;
};

// The share of pixels whose channels all lie within `tolerance` of the other picture's.
double Agreement(const RgbaImage& a, const RgbaImage& b, int tolerance) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return 0.0;
    std::size_t same = 0;
    for (std::size_t i = 0; i < a.Pixels().size(); ++i) {
        const Rgba8 p = a.Pixels()[i], q = b.Pixels()[i];
        if (std::abs(p.r - q.r) <= tolerance && std::abs(p.g - q.g) <= tolerance && std::abs(p.b - q.b) <= tolerance) ++same;
    }
    return static_cast<double>(same) / static_cast<double>(a.Pixels().size());
}

RgbaImage Paint(Runtime& runtime, IPictureSource& pictures, Vec2 size) {
    MemoryPaintTarget target(pictures);
    FramePainter painter(target, 1);
    painter.Draw(runtime, size);
    painter.DrawAd(size);
    return target.Picture();
}

// The shipped room 0 with its interface, the window's sprites turned with their elements, and
// quarter-turned pictures: drawn in memory they are the window's frames but for the texts'
// glyphs (not set here) and the odd edge pixel.
TEST(MemoryPaintTarget, DrawsTheFramesTheWindowDraws) {
    struct Case {
        const char* name;
        std::string content;
        std::string script;
        double at;
        double atLeast;
    };
    const Case cases[] = {
        {"room 0", VZ_TEST_CONTENT_DIR, "0 pref BenchmarkQualitySet int 2\n0.2 call Sequencing StartRoomByIndex 0\n", 4.0, 0.97},
        {"sprites", FixtureContent(), "", 0.1, 0.98},
        {"quarter turns", std::string(VZ_TEST_FIXTURES_DIR) + "/puzzles", "0 load QuarterTurns\n", 0.2, 0.99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PictureRun run(c.content, {540.f, 960.f}, c.script);
        ASSERT_TRUE(run.Started()) << run.Error();
        run.RunUntil(c.at);
        const RgbaImage window = run.Capture();
        TestPictures pictures(c.content);
        const RgbaImage memory = Paint(run.GetRuntime(), pictures, {540.f, 960.f});
        ASSERT_FALSE(memory.IsUniform());
        EXPECT_GE(Agreement(window, memory, 12), c.atLeast);
        if (const char* keep = std::getenv("VZ_KEEP_PICTURES")) {
            std::string error;
            SavePng(window, std::string(keep) + "/" + c.name + "-window.png", error);
            SavePng(memory, std::string(keep) + "/" + c.name + "-memory.png", error);
        }
    }
}

class MemoryTarget : public testing::Test {
protected:
    MemoryTarget() {
        const std::vector<Rgba8> blue(16, Rgba8{0, 0, 255, 255});
        target.PutWorld(blue.data(), 4, 4, {4.f, 4.f});
        RgbaImage checker(2, 2);
        checker.Set(0, 0, {255, 255, 255, 255});
        checker.Set(1, 0, {255, 0, 0, 255});
        checker.Set(0, 1, {0, 255, 0, 255});
        checker.Set(1, 1, {0, 0, 0, 0});
        pictures.images["images/checker.png"] = checker;
    }
    const RgbaImage& Picture() const { return target.Picture(); }
    TestPictures pictures;
    MemoryPaintTarget target{pictures};
};

TEST_F(MemoryTarget, ColoursBlendByTheirAlphaAndTexturesAreTintedByMultiplying) {
    target.Fill({0.f, 0.f, 4.f, 1.f}, Rgba8{255, 0, 0, 128});
    EXPECT_EQ(Picture().At(2, 0), (Rgba8{128, 0, 127, 255}));
    EXPECT_EQ(Picture().At(2, 1), (Rgba8{0, 0, 255, 255}));
    const PaintTexture* checker = target.Image("images/checker.png");
    ASSERT_NE(checker, nullptr);
    // The whole texture stretched over the picture: each texel covers 2 × 2 pixels; the
    // clear texel leaves the world; the tint halves green.
    target.Copy(*checker, {0, 0, 2, 2}, {0.f, 0.f, 4.f, 4.f}, Rgba8{255, 128, 255, 255});
    EXPECT_EQ(Picture().At(1, 1), (Rgba8{255, 128, 255, 255}));
    EXPECT_EQ(Picture().At(3, 0), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(Picture().At(0, 3), (Rgba8{0, 128, 0, 255}));
    EXPECT_EQ(Picture().At(3, 3), (Rgba8{0, 0, 255, 255}));
}

TEST_F(MemoryTarget, NothingIsDrawnOutsideTheClipOrThePicture) {
    const PaintRect clip{1, 1, 2, 2};
    target.SetClip(&clip);
    target.Fill({-10.f, -10.f, 30.f, 30.f}, Rgba8{255, 255, 0, 255});
    int yellow = 0;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const bool inside = clip.Contains(x, y);
            EXPECT_EQ(Picture().At(x, y), inside ? (Rgba8{255, 255, 0, 255}) : (Rgba8{0, 0, 255, 255})) << x << "," << y;
            yellow += inside;
        }
    EXPECT_EQ(yellow, 4);
    target.SetClip(nullptr);
    target.Fill({3.5f, 0.f, 10.f, 4.f}, Rgba8{0, 0, 0, 255});   // only the last column's centres lie inside
    EXPECT_EQ(Picture().At(3, 2), (Rgba8{0, 0, 0, 255}));
    EXPECT_EQ(Picture().At(2, 0), (Rgba8{0, 0, 255, 255}));
}

// A piece turned by a quarter shows its texture turned, not mirrored: the texture's top-left
// corner goes where its first corner is put.
TEST_F(MemoryTarget, ATurnedPieceTakesItsTextureAlong) {
    const PaintTexture* checker = target.Image("images/checker.png");
    ASSERT_NE(checker, nullptr);
    // Corners clockwise from the top-right of the picture: the texture's top-left lands there.
    const Vec2 at[4] = {{4.f, 0.f}, {4.f, 4.f}, {0.f, 4.f}, {0.f, 0.f}};
    const Vec2 uv[4] = {{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}};
    target.Quad(checker, at, uv, Rgba8{255, 255, 255, 255});
    EXPECT_EQ(Picture().At(3, 0), (Rgba8{255, 255, 255, 255}));   // white: the texture's top-left
    EXPECT_EQ(Picture().At(3, 3), (Rgba8{255, 0, 0, 255}));       // red: its top-right, turned down
    EXPECT_EQ(Picture().At(0, 0), (Rgba8{0, 255, 0, 255}));       // green: its bottom-left
    EXPECT_EQ(Picture().At(0, 3), (Rgba8{0, 0, 255, 255}));       // the clear texel shows the world
}

TEST_F(MemoryTarget, ImagesAreLoadedOnceAndThoseThatCannotBeUsedAreSaidOnce) {
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(target.Image("images/checker.png"), nullptr);
        EXPECT_EQ(target.Image("../outside.png"), nullptr);
        EXPECT_EQ(target.Image("images/none-such.png"), nullptr);
    }
    EXPECT_EQ(pictures.loads["images/checker.png"], 1);
    EXPECT_EQ(pictures.loads.count("../outside.png"), 0u);
    EXPECT_EQ(log.Count("The image \"../outside.png\" is not inside the content folder"), 1);
    EXPECT_EQ(log.Count("The image \"images/none-such.png\" cannot be loaded"), 1);
}

// A text is set once while it is drawn, and let go after 120 frames undrawn, as the window's.
TEST_F(MemoryTarget, TextsAreKeptWhileDrawnAndLetGoWhenNot) {
    for (int frame = 0; frame < 300; ++frame) {
        ASSERT_NE(target.Text("12:00", 20, 0, TextAlign::Center), nullptr);
        if (frame < 10) target.Text("Go!", 20, 0, TextAlign::Left);
        target.EndFrame();
    }
    EXPECT_EQ(pictures.texts, 2);
    EXPECT_EQ(target.TextCount(), 1u);
    EXPECT_EQ(target.Text("", 20, 0, TextAlign::Left), nullptr);
}

} // namespace
} // namespace vz::test
