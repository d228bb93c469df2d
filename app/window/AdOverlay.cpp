#include "app/window/AdOverlay.h"

#include "platform/sdk/MediationSdk.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace vz {

namespace {
sdk::MediationSdk& Sdk() { return sdk::MediationSdk::Instance(); }

void DrawText(IPaintTarget& target, const std::string& text, int pixels, int centerX, int centerY) {
    const PaintTexture* t = target.Text(text, pixels, 0, TextAlign::Center);
    if (!t) return;
    const PaintBox at{static_cast<float>(centerX - t->width / 2), static_cast<float>(centerY - t->height / 2),
                      static_cast<float>(t->width), static_cast<float>(t->height)};
    target.Copy(*t, {0, 0, t->width, t->height}, at, Rgba8{255, 255, 255, 255});
}

PaintBox Box(const PaintRect& r) {
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
}
} // namespace

bool AdOverlay::Showing() { return Sdk().ShowingAd().has_value(); }

PaintRect AdOverlay::CloseBox(Vec2 target) {
    const int side = std::max(24, static_cast<int>(target.x * 0.11f));
    const int pad = side / 3;
    return {static_cast<int>(target.x) - side - pad, pad, side, side};
}

void AdOverlay::Draw(IPaintTarget& r, Vec2 target) {
    auto ad = Sdk().ShowingAd();
    if (!ad) return;
    r.SetClip(nullptr);
    const int w = static_cast<int>(target.x), h = static_cast<int>(target.y);
    r.Fill(Box({0, 0, w, h}), Rgba8{24, 22, 40, 245});
    const int big = std::max(14, h / 22), small = std::max(10, h / 40);
    const bool rewarded = ad->format == sdk::AdFormat::Rewarded;
    DrawText(r, rewarded ? "Rewarded ad" : "Advertisement", big, w / 2, h * 2 / 5);
    DrawText(r, ad->networkName + " · " + ad->placement, small, w / 2, h * 2 / 5 + big * 2);
    const int left = static_cast<int>(std::ceil(std::max(0.0, ad->secondsLeft)));
    DrawText(r, left > 0 ? fmt::format("{} s", left) : std::string(rewarded ? "Reward earned" : "You may close it"), big,
             w / 2, h * 3 / 5);
    const PaintRect box = CloseBox(target);
    r.Fill(Box(box), Rgba8{214, 64, 64, 255});
    DrawText(r, "X", box.h * 2 / 3, box.x + box.w / 2, box.y + box.h / 2);
}

bool AdOverlay::Press(Vec2 at, Vec2 target) {
    if (!Showing()) return false;
    if (CloseBox(target).Contains(static_cast<int>(at.x), static_cast<int>(at.y))) Sdk().Close();
    else Sdk().Click();
    return true;
}

} // namespace vz
