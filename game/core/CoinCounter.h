#pragma once
// The coin wallet: the only way the stored coin total changes. Every change raises
// AllTimeEvents::ChangingAmountOfCoins with the total read back from the store.
class CoinCounter {
public:
    static CoinCounter& Instance();

    // Adds coins. The wallet is a 32-bit number: the sum is taken in 64 bits and held at
    // the limits (with a warning), so a large reward can never wrap the balance negative.
    void CoinsColected(int value);
    // Spends coins. A negative amount or one above the balance is refused (logged, nothing
    // changes); the shop checks the balance before it calls.
    void SpentCoins(int value);

private:
    CoinCounter() = default;
};
