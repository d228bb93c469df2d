/*
 * Turns a payment into a few flying coin pictures and a counter run on the same timing. Fly works
 * out the number of pictures and the total time, starts the counter, then spawns the copies and
 * starts a FlyOne sequence for each, one interval apart. Each sequence moves, destroys and counts
 * off its own copy.
 */
#include "game/ingame_ui/CoinFlight.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Objects.h"
#include "engine/time/Time.h"
#include "game/ingame_ui/CountingText.h"

#include <algorithm>
#include <cmath>

int CoinFlight::PicturesFor(int coins) const {
    if (coins <= 0) return 0;
    const int per = std::max(_coinsPerPicture, 1);
    // Rounds up, then caps: with 10 coins to a picture and at most 10 pictures, 25 coins give 3
    // and 220 give 10.
    return std::clamp((coins + per - 1) / per, 1, std::max(_maxCoins, 1));
}

float CoinFlight::Duration(int pictures) const {
    if (pictures <= 0) return 0.f;
    // The last picture leaves after all the gaps: 3 pictures take 2 * 0.07 + 0.55 = 0.69 seconds.
    return std::max(_interval, 0.f) * static_cast<float>(pictures - 1) + std::max(_flightTime, 0.f);
}

float CoinFlight::Fly(int coins, int balance) {
    const int pictures = PicturesFor(coins);
    const float duration = Duration(pictures);
    if (CountingText* counter = _counter.Get()) {
        // From the first landing to the last.
        const float first = std::max(_flightTime, 0.f);
        // For those 3 pictures the count waits 0.55 seconds and runs for 0.14. With no pictures
        // the length is negative, and the counter writes the balance after the wait.
        counter->CountTo(balance, duration - first, first);
    }
    const vz::SceneObject* coin = _coin.Get();
    const vz::SceneObject* from = _from.Get();
    // The counter is already running, so its time is still reported when there is nothing to fly.
    if (!coin || !from) return pictures > 0 ? duration : 0.f;
    for (int i = 0; i < pictures; ++i) {
        vz::SceneObject* copy = vz::Objects::Spawn(*coin, from->Position(), coin->Rotation(), coin->Parent());
        if (!copy) continue;
        copy->SetActive(true);
        ++_inFlight;
        Start(FlyOne(copy, std::max(_interval, 0.f) * static_cast<float>(i)));
    }
    return duration;
}

vz::Sequence CoinFlight::FlyOne(vz::ObjectRef coin, float delay) {
    const vz::SceneObject* fromObject = _from.Get();
    const vz::Vec3 from = fromObject ? fromObject->Position() : vz::Vec3(0.f);
    if (vz::SceneObject* c = coin.Get()) c->SetLocalScale(vz::Vec3(0.f));   // unseen until it leaves
    if (delay > 0.f) co_await vz::RealSeconds(delay);
    // The lower bound keeps the division by flight below from dividing by zero.
    const float flight = std::max(_flightTime, 0.01f);
    float t = 0.f;
    while (t < 1.f) {
        vz::SceneObject* c = coin.Get();
        const vz::SceneObject* target = _to.Get();
        if (!c) break;
        // The target is read every frame: the coins find it wherever it is.
        const vz::Vec3 to = target ? target->Position() : from;
        // An arc: up and across, through a point above the middle of the way.
        const vz::Vec3 lift{0.f, glm::length(to - from) * 0.35f, 0.f};
        const vz::Vec3 middle = (from + to) * 0.5f + lift;
        const float u = 1.f - t;
        // A quadratic Bezier curve with middle as its control point: halfway, the weights are 1/4,
        // 1/2 and 1/4, so the coin rises half the lift.
        c->SetPosition(from * (u * u) + middle * (2.f * u * t) + to * (t * t));
        c->SetLocalScale(vz::Vec3(1.f + 0.3f * std::sin(t * 3.14159265f)));
        co_await vz::NextFrame();
        t += vz::Time::RealDeltaTime() / flight;
    }
    if (vz::SceneObject* c = coin.Get()) vz::Objects::Destroy(c);
    // Also reached when the coin vanished on the way, to match the increment in Fly.
    --_inFlight;
    vz::Audio::Play("ColectCoin");
}
