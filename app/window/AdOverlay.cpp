#include "app/window/AdOverlay.h"

#include "app/window/RgbaImage.h"
#include "app/window/TextureCache.h"
#include "platform/sdk/MediationSdk.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace vz {

namespace {
sdk::MediationSdk& Sdk() { return sdk::MediationSdk::Instance(); }

void Fill(SDL_Renderer* r, SDL_Rect box, Rgba8 c) {
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(r, &box);
}

void DrawText(SDL_Renderer* r, TextureCache& textures, const std::string& text, int pixels, int centerX, int centerY, Rgba8 color) {
    const TextureCache::Texture* t = textures.Text(text, pixels, 0, TextAlign::Center);
    if (!t) return;
    SDL_SetTextureColorMod(t->texture, color.r, color.g, color.b);
    SDL_Rect at{centerX - t->width / 2, centerY - t->height / 2, t->width, t->height};
    SDL_RenderCopy(r, t->texture, nullptr, &at);
    SDL_SetTextureColorMod(t->texture, 255, 255, 255);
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

SDL_Rect AdOverlay::CloseBox(Vec2 target) {
    const int side = std::max(24, static_cast<int>(target.x * 0.11f));
    const int pad = side / 3;
    return {static_cast<int>(target.x) - side - pad, pad, side, side};
}

SDL_Rect AdOverlay::Card(Vec2 target) {
    const int w = static_cast<int>(target.x), h = static_cast<int>(target.y);
    const int width = w * 4 / 5, height = std::min(h * 9 / 20, width * 5 / 4);
    return {(w - width) / 2, (h - height) / 2, width, height};
}

std::vector<std::string> AdOverlay::Lines(bool rewarded, double secondsLeft) {
    const int left = static_cast<int>(std::ceil(std::max(0.0, secondsLeft)));
    std::string status;
    if (rewarded) status = left > 0 ? fmt::format("Your reward in {} s", left) : "Reward earned";
    else status = left > 0 ? fmt::format("{} s", left) : "You may close it";
    return {"Ad", rewarded ? "Watch to the end for your reward" : "Advertisement", status};
}

void AdOverlay::Draw(SDL_Renderer* r, TextureCache& textures, Vec2 target) {
    auto ad = Sdk().ShowingAd();
    if (!ad) return;
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    const int w = static_cast<int>(target.x), h = static_cast<int>(target.y);
    Fill(r, {0, 0, w, h}, kCover);
    const std::vector<std::string> lines = Lines(ad->format == sdk::AdFormat::Rewarded, ad->secondsLeft);
    // What a player sees of an ad: its title card, what it is, its countdown and its close.
    const SDL_Rect card = Card(target);
    Fill(r, card, kCard);
    const SDL_Rect band{card.x, card.y, card.w, card.h * 2 / 5};
    Fill(r, band, kTitleBand);
    DrawText(r, textures, lines[0], std::max(20, band.h * 3 / 5), band.x + band.w / 2, band.y + band.h / 2, kInk);
    const int small = std::max(10, h / 44), big = std::max(14, h / 22);
    DrawText(r, textures, lines[1], small, card.x + card.w / 2, band.y + band.h + card.h / 8, kGrey);
    DrawText(r, textures, lines[2], big, card.x + card.w / 2, card.y + card.h * 3 / 4, kInk);
    // The "Ad" mark every ad carries, in the top-left corner.
    const int mark = std::max(16, w / 14);
    const SDL_Rect badge{mark / 3, mark / 3, mark * 3 / 2, mark};
    Fill(r, badge, kTitleBand);
    DrawText(r, textures, "Ad", mark * 2 / 3, badge.x + badge.w / 2, badge.y + badge.h / 2, kInk);
    const SDL_Rect box = CloseBox(target);
    Fill(r, box, kClose);
    DrawText(r, textures, "X", box.h * 2 / 3, box.x + box.w / 2, box.y + box.h / 2, kWhite);
}

bool AdOverlay::Press(Vec2 at, Vec2 target) {
    if (!Showing()) return false;
    const SDL_Rect box = CloseBox(target);
    const SDL_Point p{static_cast<int>(at.x), static_cast<int>(at.y)};
    if (SDL_PointInRect(&p, &box)) Sdk().Close();
    else Sdk().Click();
    return true;
}

} // namespace vz
