#pragma once
// The names of the stored keys. Together with the keys some screens use directly
// ("buildingOrder", "Music", "Sound", "Successes", "GiftScreen", village button names),
// this is everything the game keeps in the preferences store.
#include <string_view>

class PlayerPrefsKeys {
public:
    static constexpr std::string_view SINGLE_PLAYER_CURRENT_ROOM = "SinglePlayerCurrentRoom";
    static constexpr std::string_view SINGLE_PLAYER_SHUFFLED_ROOM = "SinglePlayerShuffledRoom";
    static constexpr std::string_view SINGLE_PLAYER_SHUFFLED_ROOMS_ON = "SinglePlayerShuffledRoomsOn";
    static constexpr std::string_view PROGRESS_ROOM = "ProgressRoom";
    static constexpr std::string_view PROGRESS_CHAPTER = "ProgressChapter";
    static constexpr std::string_view COINS_COLLECTED = "CoinsCollected";
    static constexpr std::string_view CHARACTER_SKIN = "CharacterSkin";
    static constexpr std::string_view CURRENT_SKIN = "CurrentSkin";
    static constexpr std::string_view NUMBER_OF_SKINS = "NumberOfSkins";
    static constexpr std::string_view NUMBER_OF_PETS = "NumberOfPets";
    static constexpr std::string_view PET_TYPE = "PetType";
    static constexpr std::string_view PET_ENABLED = "PetEnabled";
    static constexpr std::string_view PET_NOTIFICATION = "PetNotification";
    static constexpr std::string_view SKIN_PRICE = "SkinPrice";
    static constexpr std::string_view PET_PRICE = "PetPrice";
    static constexpr std::string_view MOVEMENT_TYPE = "MovementType";
    static constexpr std::string_view NUMBER_OF_UNLOCKED_RELICS = "NumberOfUnlockedRelics";
    static constexpr std::string_view NUMBER_OF_TIMES_ALL_CHAPTERS_PASSED = "NumberOfTimesAllChaptersPassed";
    static constexpr std::string_view SUBSCRIBE_SCREEN = "SubscribeScreen";
    static constexpr std::string_view SPINNING_WHEEL_UNLOCKED = "SpinningWheelUnlocked";
    static constexpr std::string_view BENCHMARK_QUALITY_SET = "BenchmarkQualitySet";
    static constexpr std::string_view RESOLUTION_GAME_WIDTH = "ResolutionWidth";
    static constexpr std::string_view RESOLUTION_GAME_HEIGHT = "ResolutionHeight";
    static constexpr std::string_view INSTALL_VERSION = "InstallVersion";
    static constexpr std::string_view BUILDING_OF_BUILDINGS_THAT_MUST_BE_BUILDED_FINISHED =
        "BuildingOfBuildingsThatMustBeBuildedFinished";
    static constexpr std::string_view SECTOR_TO_OPEN_IN_BUILDING_SCREEN = "SectorToOpenInBuildingScreen";
    // The checksum of the shuffled order the progress was saved with (ChaptersFile::Checksum;
    // 0: none saved yet), so that a start can tell which copy of chapters.txt holds.
    static constexpr std::string_view SHUFFLED_ORDER_CHECKSUM = "ShuffledOrderChecksum";
};
