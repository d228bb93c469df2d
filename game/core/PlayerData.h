/*
 * Offers static getters and setters over the saved values, so callers work with plain numbers and
 * text instead of key names. The class holds no data, so a value set by one caller is what the
 * next one reads. Nothing joins a read and a later write into one step; a caller that changes a
 * value from its old one does both itself.
 */
#pragma once
// The typed face of the preferences store for the game's main keys. Every read goes to the
// store with the key's default; every write goes to the store at once.
#include "game/core/Enumerations.h"

#include <string>

// A new integer value needs its pair of declarations here and a VZ_INT_KEY line with the same name
// in the source file.
class PlayerData {
public:
    static int CurrentRoom();
    static void SetCurrentRoom(int v);
    static int CurrentShuffledRoom();
    static void SetCurrentShuffledRoom(int v);
    static int ShuffledRoomsOn();
    static void SetShuffledRoomsOn(int v);
    static int ProgressRoom();
    static void SetProgressRoom(int v);
    static int ProgressChapter();
    static void SetProgressChapter(int v);
    static int Coins();
    // Writes the number as it is. The limits, the refusal to overspend and the change event belong
    // to CoinCounter.
    static void SetCoins(int v);
    static int SelectedSkinType();
    static void SetSelectedSkinType(int v);
    static int CurrentSkin();
    static void SetCurrentSkin(int v);
    static int NumberOfSkins();
    static void SetNumberOfSkins(int v);
    static int NumberOfPets();
    static void SetNumberOfPets(int v);
    // Gives -1 while no type is stored, so check it before using it as an index.
    static int SelectedPetType();
    static void SetSelectedPetType(int v);
    static int PetEnabled();
    static void SetPetEnabled(int v);
    static int SkinPrice();
    static void SetSkinPrice(int v);
    static int PetPrice();
    static void SetPetPrice(int v);
    static int SelectedMovement();
    static void SetSelectedMovement(int v);
    static int NumberOfUnlockedRelics();
    static void SetNumberOfUnlockedRelics(int v);
    static int NumberOfTimesAllChaptersPassed();
    static void SetNumberOfTimesAllChaptersPassed(int v);
    static int SubscribeScreen();
    static void SetSubscribeScreen(int v);
    static int SpinningWheelUnlocked();
    static void SetSpinningWheelUnlocked(int v);
    static int BenchmarkQualitySet();
    static void SetBenchmarkQualitySet(int v);
    // Width and height both read 0 until stored, so a caller must check before dividing by either.
    static float ResolutionWidth();
    static void SetResolutionWidth(float v);
    static float ResolutionHeight();
    static void SetResolutionHeight(float v);
    static std::string InstallVersion();
    static void SetInstallVersion(const std::string& v);
    static int BuildingOfBuildingsThatMustBeBuildedFinished();
    static void SetBuildingOfBuildingsThatMustBeBuildedFinished(int v);
    static int SectorToOpenInBuildingScreen();
    static void SetSectorToOpenInBuildingScreen(int v);
    static int ShuffledOrderChecksum();
    static void SetShuffledOrderChecksum(int v);

    // "PetNotification_<index>": only its presence counts.
    static bool PetNotificationSeen(int petIndex);
    static void SetPetNotificationSeen(int petIndex);
};
