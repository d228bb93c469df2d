// The menu's coin counter: the balance it shows and the shop's ad coins paid at the
// animation's coin event, each reward exactly once.
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "game/core/AllTimeEvents.h"
#include "game/core/CoinCounter.h"
#include "game/core/InGameEvents.h"
#include "game/core/PlayerData.h"
#include "game/menu/UICoin.h"
#include "menu/MenuFixture.h"

namespace vz::test {
namespace {

// "Play" runs a one-second clip whose coin event sits at its middle.
const char* kCoinAnimation = R"({"assets": [{"type": "AnimationController", "name": "CoinPop",
    "parameters": [{"name": "Play", "kind": "trigger"}],
    "states": [{"name": "Idle", "loop": true}, {"name": "Pop", "length": 1}],
    "transitions": [{"from": "any", "to": "Pop", "conditions": [{"parameter": "Play"}]}, {"from": "Pop", "to": "Idle", "exitTime": 1}],
    "events": [{"state": "Pop", "time": 0.5, "method": "SetCoins_AnimEvent"}]}]})";

class Coins : public MenuFixture {
protected:
    // Text, Animator and UICoin share one object, so the id "coins" serves for both references.
    // Without animation, the Animator component and the _animator reference are left out together,
    // which leaves the counter no coin event to wait for.
    void StartCounter(bool animated = true) {
        content->AddAssets("assets/coin.json", kCoinAnimation);
        frameSeconds = 0.05;
        StartMenu(std::string(R"({"name": "Coins", "id": "coins", "components": [{"type": "Text"},)") +
                  (animated ? R"({"type": "Animator", "controller": "CoinPop"},)" : "") + R"({"type": "UICoin", "_coinsText": "coins")" +
                  (animated ? R"(, "_animator": "coins")" : "") + "}]}");
        coin = runtime->FindByPath("Coins")->GetComponent<UICoin>();
    }
    std::string Shown() { return runtime->FindByPath("Coins")->GetComponent<Text>()->GetText(); }
    UICoin* coin = nullptr;
};

// The event carries 5 while 300 is stored, and the text must show 300: the event only prompts a
// refresh. CoinsColected then adds 25 to the stored balance and the text follows to 325 with no
// event raised by the test.
TEST_F(Coins, TheCounterShowsTheStoredBalanceWhateverTheEventCarries) {
    PlayerData::SetCoins(120);
    StartCounter();
    EXPECT_EQ(Shown(), "120");
    PlayerData::SetCoins(300);
    AllTimeEvents::OnChangingAmountOfCoins(5);
    EXPECT_EQ(Shown(), "300");
    CoinCounter::Instance().CoinsColected(25);
    EXPECT_EQ(Shown(), "325");
}

// The reward arrives at 0 s, the clip starts after 0.3 s and its coin event comes 0.5 s later, at
// about 0.8 s. The checks at 0.25, 0.55 and 1.15 s fall before the clip, inside it but before the
// event, and after the event.
TEST_F(Coins, AdCoinsArePaidAtTheCoinEventAndOnlyOnce) {
    PlayerData::SetCoins(100);
    StartCounter();
    InGameEvents::OnItemAdFinished(50);
    runtime->RunFor(0.25);
    EXPECT_FALSE(runtime->FindByPath("Coins")->GetComponent<Animator>()->IsInState("Pop"));   // 0.3 s first
    runtime->RunFor(0.3);
    EXPECT_TRUE(runtime->FindByPath("Coins")->GetComponent<Animator>()->IsInState("Pop"));
    EXPECT_EQ(PlayerData::Coins(), 100);   // not before the coins land
    runtime->RunFor(0.6);
    EXPECT_EQ(PlayerData::Coins(), 150);
    EXPECT_EQ(Shown(), "150");
    // A second coin event with nothing new to pay adds nothing.
    coin->SetCoins_AnimEvent();
    EXPECT_EQ(PlayerData::Coins(), 150);
    EXPECT_EQ(coin->PendingCoins(), 0);
}

// Both rewards arrive before any frame runs, so they add up as pending: 40 + 60 = 100. The 3 s run
// leaves room for the delay and the clip, and the total must be neither 60 nor 200.
TEST_F(Coins, TwoRewardsBeforeTheEventAreBothPaid) {
    PlayerData::SetCoins(0);
    StartCounter();
    InGameEvents::OnItemAdFinished(40);
    InGameEvents::OnItemAdFinished(60);
    EXPECT_EQ(coin->PendingCoins(), 100);
    runtime->RunFor(3.0);
    EXPECT_EQ(PlayerData::Coins(), 100);
}

// With no clip to wait for, the 0.3 s delay alone decides, so 0.4 s is enough to turn 10 into 15.
TEST_F(Coins, WithoutAnAnimationTheCoinsArePaidAfterTheDelay) {
    PlayerData::SetCoins(10);
    StartCounter(false);
    InGameEvents::OnItemAdFinished(5);
    runtime->RunFor(0.4);
    EXPECT_EQ(PlayerData::Coins(), 15);
}

// The counter is switched off before the events are raised. The reward of 5 is not even kept as
// pending, and the text stays at 10 although 90 is stored.
TEST_F(Coins, ADisabledCounterHearsNothing) {
    PlayerData::SetCoins(10);
    StartCounter();
    runtime->FindByPath("Coins")->SetActive(false);
    InGameEvents::OnItemAdFinished(5);
    PlayerData::SetCoins(90);
    AllTimeEvents::OnChangingAmountOfCoins(90);
    EXPECT_EQ(coin->PendingCoins(), 0);
    EXPECT_EQ(Shown(), "10");
}

} // namespace
} // namespace vz::test
