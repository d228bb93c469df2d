/*
 * Covers the game with an ad card while the mediation SDK has an ad showing, and turns presses
 * into closing or clicking that ad. It asks the SDK afresh on each call. Draw and Press both take
 * the button from CloseBox, so the box seen and the box hit agree for the same target size.
 */
#include "app/window/AdOverlay.h"

#include "app/window/TextureCache.h"
#include "platform/sdk/MediationSdk.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace vz {

namespace {
sdk::MediationSdk& Sdk() { return sdk::MediationSdk::Instance(); }

void DrawText(SDL_Renderer* r, TextureCache& textures, const std::string& text, int pixels, int centerX, int centerY) {
    const TextureCache::Texture* t = textures.Text(text, pixels, 0, TextAlign::Center);
    // Without a texture the text is left out and the rest of the card is still drawn.
    if (!t) return;
    SDL_Rect at{centerX - t->width / 2, centerY - t->height / 2, t->width, t->height};
    SDL_RenderCopy(r, t->texture, nullptr, &at);
}
} // namespace

bool AdOverlay::Showing() { return Sdk().ShowingAd().has_value(); }

SDL_Rect AdOverlay::CloseBox(Vec2 target) {
    // A width of 1080 gives a side of 118 and a pad of 39, so the box starts at x 923.
    const int side = std::max(24, static_cast<int>(target.x * 0.11f));
    const int pad = side / 3;
    return {static_cast<int>(target.x) - side - pad, pad, side, side};
}

void AdOverlay::Draw(SDL_Renderer* r, TextureCache& textures, Vec2 target) {
    auto ad = Sdk().ShowingAd();
    if (!ad) return;
    // Lifts any clip left by earlier drawing, which would cut the card.
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, 24, 22, 40, 245);
    SDL_Rect all{0, 0, static_cast<int>(target.x), static_cast<int>(target.y)};
    SDL_RenderFillRect(r, &all);
    const int w = static_cast<int>(target.x), h = static_cast<int>(target.y);
    const int big = std::max(14, h / 22), small = std::max(10, h / 40);
    const bool rewarded = ad->format == sdk::AdFormat::Rewarded;
    DrawText(r, textures, rewarded ? "Rewarded ad" : "Advertisement", big, w / 2, h * 2 / 5);
    DrawText(r, textures, ad->networkName + " · " + ad->placement, small, w / 2, h * 2 / 5 + big * 2);
    // Rounded up, so 0.2 seconds still reads "1 s" and the closing text waits for zero.
    const int left = static_cast<int>(std::ceil(std::max(0.0, ad->secondsLeft)));
    DrawText(r, textures, left > 0 ? fmt::format("{} s", left) : std::string(rewarded ? "Reward earned" : "You may close it"), big,
             w / 2, h * 3 / 5);
    const SDL_Rect box = CloseBox(target);
    SDL_SetRenderDrawColor(r, 214, 64, 64, 255);
    SDL_RenderFillRect(r, &box);
    DrawText(r, textures, "X", box.h * 2 / 3, box.x + box.w / 2, box.y + box.h / 2);
}

bool AdOverlay::Press(Vec2 at, Vec2 target) {
    if (!Showing()) return false;
    const SDL_Rect box = CloseBox(target);
    const SDL_Point p{static_cast<int>(at.x), static_cast<int>(at.y)};
    if (SDL_PointInRect(&p, &box)) Sdk().Close();
    else Sdk().Click();
    // True even for a press outside the box, so the caller can tell that the ad took it.
    return true;
}

} // namespace vz
