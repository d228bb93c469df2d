/*
 * Pays the shop's ad coins by raising the item-ad event, or warns without a shop.
 */
#include "game/menu/shop/ItemGetRewardAd.h"

#include "game/core/InGameEvents.h"
#include "game/menu/shop/ItemScreen.h"

void ItemGetRewardAd::GiveReward() {
    const ItemScreen* shop = ItemScreen::Instance.Get();
    if (!shop) return WarnNoTarget("skins and pets screen");
    InGameEvents::OnItemAdFinished(shop->RewardForAd());
}
