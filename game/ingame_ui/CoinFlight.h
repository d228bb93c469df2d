#pragma once
// Coins flying into the wallet's counter when a room's coins are paid: copies of a coin
// picture leave `_from` one after another, fly in an arc to `_to` and go as they land, each
// landing with the coin sound; the counter counts up from the first landing to the last.
// Purely a presentation: the wallet is paid before the first coin leaves.
#include "engine/scene/Behaviour.h"
#include "engine/time/Sequence.h"
#include "game/ingame_ui/CountingText.h"

class CoinFlight final : public vz::Behaviour {
    VZ_TYPE(CoinFlight, vz::Behaviour)
public:
    static void Describe(vz::Schema<CoinFlight>& s) {
        s.Field("_coin", &CoinFlight::_coin)
            .Field("_from", &CoinFlight::_from)
            .Field("_to", &CoinFlight::_to)
            .Field("_counter", &CoinFlight::_counter)
            .Field("_flightTime", &CoinFlight::_flightTime)
            .Field("_interval", &CoinFlight::_interval)
            .Field("_maxCoins", &CoinFlight::_maxCoins)
            .Field("_coinsPerPicture", &CoinFlight::_coinsPerPicture);
    }

    // Sends pictures for `coins` coins (one for every `_coinsPerPicture`, at least one, at
    // most `_maxCoins`; none for 0) and counts the counter from what it shows up to
    // `balance`. Answers the seconds until the last coin has landed (0 when none flies).
    float Fly(int coins, int balance);
    int InFlight() const { return _inFlight; }
    // The seconds a flight of `pictures` coins takes.
    float Duration(int pictures) const;
    int PicturesFor(int coins) const;

private:
    vz::Sequence FlyOne(vz::ObjectRef coin, float delay);

    vz::ObjectRef _coin;        // the picture to copy (kept hidden)
    vz::ObjectRef _from;
    vz::ObjectRef _to;
    vz::Ref<CountingText> _counter;
    float _flightTime = 0.55f;
    float _interval = 0.07f;
    int _maxCoins = 10;
    int _coinsPerPicture = 10;
    int _inFlight = 0;
};
