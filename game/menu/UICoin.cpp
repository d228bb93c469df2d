#include "game/menu/UICoin.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "game/core/AllTimeEvents.h"
#include "game/core/CoinCounter.h"
#include "game/core/InGameEvents.h"
#include "game/core/PlayerData.h"

#include <climits>
#include <fmt/format.h>

void UICoin::OnBeforeFirstFrame() { SetCoinText(PlayerData::Coins()); }

void UICoin::OnEnabled() {
    _onChangingAmountOfCoins = AllTimeEvents::ChangingAmountOfCoins.Connect<&UICoin::SetCoinText>(this);
    _onItemAdFinished = InGameEvents::ItemAdFinished.Connect<&UICoin::OnItemAdFinished>(this);
}

void UICoin::SetCoinText(int) {
    if (vz::Text* t = _coinsText.Get()) t->SetText(fmt::format("{}", PlayerData::Coins()));
}

void UICoin::OnItemAdFinished(int coin) {
    // Two rewards before the animation's event must both be paid: add, never overwrite.
    long long total = static_cast<long long>(_coins) + coin;
    _coins = total > INT_MAX ? INT_MAX : total < INT_MIN ? INT_MIN : static_cast<int>(total);
    Start(PlayLater());
}

vz::Sequence UICoin::PlayLater() {
    co_await vz::Seconds(AnimationDelay);
    if (vz::Animator* a = _animator.Get()) a->SetTrigger("Play");
    // Without an animation there is no coin event to wait for.
    else SetCoins_AnimEvent();
}

void UICoin::SetCoins_AnimEvent() {
    int pending = _coins;
    _coins = 0;
    if (pending != 0) CoinCounter::Instance().CoinsColected(pending);
    // The shop's button pulse is reset here once the shop exists.
}
