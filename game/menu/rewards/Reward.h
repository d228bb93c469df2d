#pragma once
// The two reward records designers fill in: one slot of the spinning wheel (`Reward`) and
// one possible present of the gift screen (`Rewarded`).
#include "engine/core/DataRefs.h"
#include "engine/core/Schema.h"
#include "engine/ui/SpriteInfo.h"
#include "game/core/Enumerations.h"

#include <cstdint>
#include <string>

// A wheel slot: its kind, the coins it pays when the kind is COINS, its weight in percent
// points (a wheel's weights are meant to add up to 100) and its picture.
struct Reward {
    static constexpr std::string_view TypeName = "Reward";
    Enumerations::Reward RewardType = Enumerations::Reward::COINS;
    std::int32_t Ammount = 0;
    std::int32_t Chance = 0;
    vz::CatalogRef<vz::SpriteInfo> Icon;

    static void Describe(vz::Schema<Reward>& s) {
        s.Field("RewardType", &Reward::RewardType).Field("Ammount", &Reward::Ammount).Field("Chance", &Reward::Chance).Field("Icon", &Reward::Icon);
    }
};

// A present of the gift screen: its name in the gift's texts, its kind, its picture and its
// coins (0: not coins).
struct Rewarded {
    static constexpr std::string_view TypeName = "Rewarded";
    std::string RewardName;
    Enumerations::Reward RewardType = Enumerations::Reward::COINS;
    vz::CatalogRef<vz::SpriteInfo> Icon;
    std::int32_t Amount = 0;

    static void Describe(vz::Schema<Rewarded>& s) {
        s.Field("RewardName", &Rewarded::RewardName).Field("RewardType", &Rewarded::RewardType).Field("Icon", &Rewarded::Icon).Field("Amount", &Rewarded::Amount);
    }
};
