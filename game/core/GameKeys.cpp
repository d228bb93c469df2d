/*
 * Tells whether a key is reserved by the game, first by an exact search of a fixed table, then by
 * a prefix test for the per-pet notices.
 */
#include "game/core/GameKeys.h"

#include "game/core/PlayerPrefsKeys.h"

#include <algorithm>
#include <array>

namespace {
using K = PlayerPrefsKeys;
// A plain key left out of this table is reported as free. The literals are wrapped because the
// array's type is deduced, which needs one type for all elements.
constexpr std::array kKeys = {
    K::SINGLE_PLAYER_CURRENT_ROOM, K::SINGLE_PLAYER_SHUFFLED_ROOM, K::SINGLE_PLAYER_SHUFFLED_ROOMS_ON, K::PROGRESS_ROOM,
    K::PROGRESS_CHAPTER, K::COINS_COLLECTED, K::CHARACTER_SKIN, K::CURRENT_SKIN, K::NUMBER_OF_SKINS, K::NUMBER_OF_PETS,
    K::PET_TYPE, K::PET_ENABLED, K::PET_NOTIFICATION, K::SKIN_PRICE, K::PET_PRICE, K::MOVEMENT_TYPE,
    K::NUMBER_OF_UNLOCKED_RELICS, K::NUMBER_OF_TIMES_ALL_CHAPTERS_PASSED, K::SUBSCRIBE_SCREEN, K::SPINNING_WHEEL_UNLOCKED,
    K::BENCHMARK_QUALITY_SET, K::RESOLUTION_GAME_WIDTH, K::RESOLUTION_GAME_HEIGHT, K::INSTALL_VERSION,
    K::BUILDING_OF_BUILDINGS_THAT_MUST_BE_BUILDED_FINISHED, K::SECTOR_TO_OPEN_IN_BUILDING_SCREEN, K::SHUFFLED_ORDER_CHECKSUM,
    // Used directly by the screens that own them.
    std::string_view("buildingOrder"), std::string_view("Music"), std::string_view("Sound"), std::string_view("Successes"),
    std::string_view("GiftScreen"),
};
} // namespace

bool IsGameKey(std::string_view key) {
    if (std::find(kKeys.begin(), kKeys.end(), key) != kKeys.end()) return true;
    // "PetNotification_3": a pet's notice, one key per pet.
    const std::string_view pet = K::PET_NOTIFICATION;
    // The size test comes first so that pet.size() is a valid index: in "PetNotification_3" the
    // prefix is 15 characters and key[15] is '_'. What follows the underscore is not checked.
    return key.size() > pet.size() && key.substr(0, pet.size()) == pet && key[pet.size()] == '_';
}
