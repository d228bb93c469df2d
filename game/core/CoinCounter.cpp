/*
 * Changes the stored coin total by reading it, checking the result, writing it and then announcing
 * it.
 */
#include "game/core/CoinCounter.h"

#include "game/core/AllTimeEvents.h"
#include "game/core/PlayerData.h"
#include "platform/Log.h"

#include <climits>
#include <cstdint>

CoinCounter& CoinCounter::Instance() {
    static CoinCounter instance;
    return instance;
}

void CoinCounter::CoinsColected(int value) {
    // Widened before adding: 2147483000 plus 1000 is 2147484000, above the int limit, so
    // 2147483647 is stored.
    std::int64_t total = static_cast<std::int64_t>(PlayerData::Coins()) + value;
    if (total > INT_MAX || total < INT_MIN) {
        vz::Log::Warning("Coin total {} is outside the wallet's range; holding it at the limit", total);
        total = total > INT_MAX ? INT_MAX : INT_MIN;
    }
    PlayerData::SetCoins(static_cast<int>(total));
    AllTimeEvents::OnChangingAmountOfCoins(PlayerData::Coins());
}

void CoinCounter::SpentCoins(int value) {
    int balance = PlayerData::Coins();
    // With 50 coins, spending 50 leaves 0, while 51 is refused and raises no event.
    if (value < 0 || value > balance) {
        vz::Log::Error("Cannot spend {} coins with {} in the wallet", value, balance);
        return;
    }
    PlayerData::SetCoins(balance - value);
    AllTimeEvents::OnChangingAmountOfCoins(PlayerData::Coins());
}
