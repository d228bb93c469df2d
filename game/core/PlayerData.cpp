/*
 * Reads and writes the game's saved values through the platform's preferences store. The integer
 * pairs come from one macro; the floats, the version text and the pet notices are written out
 * because they need another type or a key built at run time. Setters pass values on without a
 * range check.
 */
#include "game/core/PlayerData.h"

#include "game/core/PlayerPrefsKeys.h"
#include "platform/Platform.h"

namespace {
using K = PlayerPrefsKeys;
// The default goes along with each read and is not written back here.
int Get(std::string_view key, int def) { return vz::Platform::Prefs().GetInt(key, def); }
void Set(std::string_view key, int v) { vz::Platform::Prefs().SetInt(key, v); }
} // namespace

// For example, (Coins, COINS_COLLECTED, 0) expands to Coins(), which reads with default 0, and
// SetCoins(int). Name must match the header's declarations, and Key must be a member of
// PlayerPrefsKeys.
#define VZ_INT_KEY(Name, Key, Default)                       \
    int PlayerData::Name() { return Get(K::Key, Default); } \
    void PlayerData::Set##Name(int v) { Set(K::Key, v); }

// The defaults are not all 0: NumberOfSkins and NumberOfTimesAllChaptersPassed use 1, and
// SelectedPetType uses -1, which keeps "none stored" apart from type 0.
VZ_INT_KEY(CurrentRoom, SINGLE_PLAYER_CURRENT_ROOM, 0)
VZ_INT_KEY(CurrentShuffledRoom, SINGLE_PLAYER_SHUFFLED_ROOM, 0)
VZ_INT_KEY(ShuffledRoomsOn, SINGLE_PLAYER_SHUFFLED_ROOMS_ON, 0)
VZ_INT_KEY(ProgressRoom, PROGRESS_ROOM, 0)
VZ_INT_KEY(ProgressChapter, PROGRESS_CHAPTER, 0)
VZ_INT_KEY(Coins, COINS_COLLECTED, 0)
VZ_INT_KEY(SelectedSkinType, CHARACTER_SKIN, 0)
VZ_INT_KEY(CurrentSkin, CURRENT_SKIN, 0)
VZ_INT_KEY(NumberOfSkins, NUMBER_OF_SKINS, 1)
VZ_INT_KEY(NumberOfPets, NUMBER_OF_PETS, 0)
VZ_INT_KEY(SelectedPetType, PET_TYPE, -1)
VZ_INT_KEY(PetEnabled, PET_ENABLED, 0)
VZ_INT_KEY(SkinPrice, SKIN_PRICE, 0)
VZ_INT_KEY(PetPrice, PET_PRICE, 0)
VZ_INT_KEY(SelectedMovement, MOVEMENT_TYPE, 0)
VZ_INT_KEY(NumberOfUnlockedRelics, NUMBER_OF_UNLOCKED_RELICS, 0)
VZ_INT_KEY(NumberOfTimesAllChaptersPassed, NUMBER_OF_TIMES_ALL_CHAPTERS_PASSED, 1)
VZ_INT_KEY(SubscribeScreen, SUBSCRIBE_SCREEN, 0)
VZ_INT_KEY(SpinningWheelUnlocked, SPINNING_WHEEL_UNLOCKED, 0)
VZ_INT_KEY(BenchmarkQualitySet, BENCHMARK_QUALITY_SET, 0)
VZ_INT_KEY(BuildingOfBuildingsThatMustBeBuildedFinished, BUILDING_OF_BUILDINGS_THAT_MUST_BE_BUILDED_FINISHED, 0)
VZ_INT_KEY(SectorToOpenInBuildingScreen, SECTOR_TO_OPEN_IN_BUILDING_SCREEN, 0)
VZ_INT_KEY(ShuffledOrderChecksum, SHUFFLED_ORDER_CHECKSUM, 0)

#undef VZ_INT_KEY

float PlayerData::ResolutionWidth() { return vz::Platform::Prefs().GetFloat(K::RESOLUTION_GAME_WIDTH, 0.f); }
void PlayerData::SetResolutionWidth(float v) { vz::Platform::Prefs().SetFloat(K::RESOLUTION_GAME_WIDTH, v); }
float PlayerData::ResolutionHeight() { return vz::Platform::Prefs().GetFloat(K::RESOLUTION_GAME_HEIGHT, 0.f); }
void PlayerData::SetResolutionHeight(float v) { vz::Platform::Prefs().SetFloat(K::RESOLUTION_GAME_HEIGHT, v); }

std::string PlayerData::InstallVersion() { return vz::Platform::Prefs().GetString(K::INSTALL_VERSION, "0.0.0"); }
void PlayerData::SetInstallVersion(const std::string& v) { vz::Platform::Prefs().SetString(K::INSTALL_VERSION, v); }

// Tests for the key and not its value, so even a stored 0 would count as seen. Index 3 gives
// "PetNotification_3"; the setter must build the same text.
bool PlayerData::PetNotificationSeen(int petIndex) {
    return vz::Platform::Prefs().HasKey(std::string(K::PET_NOTIFICATION) + "_" + std::to_string(petIndex));
}
void PlayerData::SetPetNotificationSeen(int petIndex) {
    vz::Platform::Prefs().SetInt(std::string(K::PET_NOTIFICATION) + "_" + std::to_string(petIndex), 1);
}
