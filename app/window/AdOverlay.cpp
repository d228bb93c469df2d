/*
 * Paints the ad that the SDK reports as showing and routes presses to it; no state of the ad is
 * kept here. Draw and Press both take the close box from CloseBox, so the painted box and the one
 * that reacts match as long as they are given the same target size. Positions are whole pixels
 * from the top-left.
 */
#include "app/window/AdOverlay.h"

#include "platform/sdk/MediationSdk.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace vz {

namespace {
sdk::MediationSdk& Sdk() { return sdk::MediationSdk::Instance(); }

PaintBox Box(const PaintRect& r) {
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
}

// Centres the text by stepping back half its size from the given point; when the target gives no
// texture, nothing is drawn.
void DrawText(IPaintTarget& target, const std::string& text, int pixels, int centerX, int centerY, Rgba8 color) {
    const PaintTexture* t = target.Text(text, pixels, 0, TextAlign::Center);
    if (!t) return;
    target.Copy(*t, {0, 0, t->width, t->height}, Box({centerX - t->width / 2, centerY - t->height / 2, t->width, t->height}), color);
}

constexpr Rgba8 kCover{24, 22, 40, 245};
constexpr Rgba8 kCard{253, 246, 227, 255};
constexpr Rgba8 kTitleBand{242, 163, 58, 255};
constexpr Rgba8 kInk{43, 29, 0, 255};
constexpr Rgba8 kGrey{110, 104, 92, 255};
constexpr Rgba8 kClose{214, 64, 64, 255};
constexpr Rgba8 kWhite{255, 255, 255, 255};
} // namespace

bool AdOverlay::Showing() { return Sdk().ShowingAd().has_value(); }

PaintRect AdOverlay::CloseBox(Vec2 target) {
    // Scales with the width but stays at least 24 pixels: a target 420 wide gives side 46, pad 15
    // and a left edge at 359.
    const int side = std::max(24, static_cast<int>(target.x * 0.11f));
    const int pad = side / 3;
    return {static_cast<int>(target.x) - side - pad, pad, side, side};
}

PaintRect AdOverlay::Card(Vec2 target) {
    const int w = static_cast<int>(target.x), h = static_cast<int>(target.y);
    // The second bound keeps the card from growing too tall on narrow targets: 400 x 800 gives a
    // card of 320 x 360, while 400 x 1200 stops at 320 x 400.
    const int width = w * 4 / 5, height = std::min(h * 9 / 20, width * 5 / 4);
    return {(w - width) / 2, (h - height) / 2, width, height};
}

std::vector<std::string> AdOverlay::Lines(bool rewarded, double secondsLeft) {
    // Rounded up, so 0.2 s left still reads as 1 and the closing words come only at zero or below.
    const int left = static_cast<int>(std::ceil(std::max(0.0, secondsLeft)));
    std::string status;
    if (rewarded) status = left > 0 ? fmt::format("Your reward in {} s", left) : "Reward earned";
    else status = left > 0 ? fmt::format("{} s", left) : "You may close it";
    return {"Ad", rewarded ? "Watch to the end for your reward" : "Advertisement", status};
}

void AdOverlay::Draw(IPaintTarget& r, Vec2 target) {
    auto ad = Sdk().ShowingAd();
    if (!ad) return;
    r.SetClip(nullptr);
    const int w = static_cast<int>(target.x), h = static_cast<int>(target.y);
    r.Fill(Box({0, 0, w, h}), kCover);
    const std::vector<std::string> lines = Lines(ad->format == sdk::AdFormat::Rewarded, ad->secondsLeft);
    // What a player sees of an ad: its title card, what it is, its countdown and its close.
    const PaintRect card = Card(target);
    r.Fill(Box(card), kCard);
    const PaintRect band{card.x, card.y, card.w, card.h * 2 / 5};
    r.Fill(Box(band), kTitleBand);
    DrawText(r, lines[0], std::max(20, band.h * 3 / 5), band.x + band.w / 2, band.y + band.h / 2, kInk);
    const int small = std::max(10, h / 44), big = std::max(14, h / 22);
    DrawText(r, lines[1], small, card.x + card.w / 2, band.y + band.h + card.h / 8, kGrey);
    DrawText(r, lines[2], big, card.x + card.w / 2, card.y + card.h * 3 / 4, kInk);
    // The "Ad" mark every ad carries, in the top-left corner.
    const int mark = std::max(16, w / 14);
    const PaintRect badge{mark / 3, mark / 3, mark * 3 / 2, mark};
    r.Fill(Box(badge), kTitleBand);
    DrawText(r, "Ad", mark * 2 / 3, badge.x + badge.w / 2, badge.y + badge.h / 2, kInk);
    const PaintRect box = CloseBox(target);
    r.Fill(Box(box), kClose);
    DrawText(r, "X", box.h * 2 / 3, box.x + box.w / 2, box.y + box.h / 2, kWhite);
}

bool AdOverlay::Press(Vec2 at, Vec2 target) {
    if (!Showing()) return false;
    // Anywhere outside the close box counts as a click on the ad. The press is taken either way,
    // so the caller must not pass it on to the game.
    if (CloseBox(target).Contains(static_cast<int>(at.x), static_cast<int>(at.y))) Sdk().Close();
    else Sdk().Click();
    return true;
}

} // namespace vz
