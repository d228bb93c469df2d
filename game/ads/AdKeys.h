#pragma once
// The game's placement ids: the `_adUnitName` of each ad configuration. The suffix of the
// name tells the format. "spining_wheel" is spelt as the shipped placement (and its revenue
// event, "iaa_spining_wheel") has always been spelt.
#include <array>
#include <string_view>

class AdKeys {
public:
    static constexpr std::string_view AFTER_PAUSE_INTERSTITIAL = "after_pause";
    static constexpr std::string_view TRY_AGAIN_INTERSTITIAL = "try_again";
    static constexpr std::string_view BEFORE_VICTORY_INTERSTITIAL = "before_victory";
    static constexpr std::string_view BACK_HOME_INTERSTITIAL = "back_home";
    static constexpr std::string_view DOUBLE_GOLD_REWARDED = "double_gold";
    static constexpr std::string_view SKIP_ROOM_REWARDED = "skip_room";
    static constexpr std::string_view SPINNING_WHEEL_REWARDED = "spining_wheel";
    static constexpr std::string_view ITEM_GET_REWARDED = "item_get";
    static constexpr std::string_view SKIP_MINI_GAME_REWARDED = "skip_minigame";
    static constexpr std::string_view BUILD_BUILDING_REWARDED = "build_building";

    static constexpr std::array<std::string_view, 10> All{
        AFTER_PAUSE_INTERSTITIAL, TRY_AGAIN_INTERSTITIAL, BEFORE_VICTORY_INTERSTITIAL, BACK_HOME_INTERSTITIAL, DOUBLE_GOLD_REWARDED,
        SKIP_ROOM_REWARDED,       SPINNING_WHEEL_REWARDED, ITEM_GET_REWARDED,          SKIP_MINI_GAME_REWARDED, BUILD_BUILDING_REWARDED};

    // The placements the developer panel's "ads off" switch silences. The buttons the
    // player presses to earn something (double gold, skip room, skip mini-game, build
    // building) and the retry's interstitial go on regardless.
    static constexpr bool RespectsAdsOff(std::string_view placement) {
        return placement == AFTER_PAUSE_INTERSTITIAL || placement == BEFORE_VICTORY_INTERSTITIAL || placement == BACK_HOME_INTERSTITIAL ||
               placement == SPINNING_WHEEL_REWARDED || placement == ITEM_GET_REWARDED;
    }
};
