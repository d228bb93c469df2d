#pragma once
// Run-time flags that live for one run of the app and are never stored: every start
// begins with the values below, whatever cheats the last run used.
#include "game/core/Enumerations.h"

class GameConfiguration {
public:
    static Enumerations::GameMode GameMode() { return _gameMode; }
    static void SetGameMode(Enumerations::GameMode v) { _gameMode = v; }
    static Enumerations::Character SelectedCharacter() { return _selectedCharacter; }
    static void SetSelectedCharacter(Enumerations::Character v) { _selectedCharacter = v; }
    static Enumerations::PuzzleMode PuzzleMode() { return _puzzleMode; }
    static void SetPuzzleMode(Enumerations::PuzzleMode v) { _puzzleMode = v; }
    // Set just before the game shows an ad, so the focus coming back from it shows no
    // after-pause interstitial.
    static bool FocusAfterAds() { return _focusAfterAds; }
    static void SetFocusAfterAds(bool v) { _focusAfterAds = v; }
    static bool AdsOff() { return _adsOff; }
    static void SetAdsOff(bool v) { _adsOff = v; }
    static bool Invincibility() { return _invincibility; }
    static void SetInvincibility(bool v) { _invincibility = v; }
    static bool PetOn() { return _petOn; }
    static void SetPetOn(bool v) { _petOn = v; }
    static bool GoToVilage() { return _goToVilage; }
    static void SetGoToVilage(bool v) { _goToVilage = v; }
    static int BuildIndex() { return _buildIndex; }
    static void SetBuildIndex(int v) { _buildIndex = v; }

    // Back to the start values (an app start; tests).
    static void Reset() {
        _gameMode = Enumerations::GameMode::REGULAR;
        _selectedCharacter = Enumerations::Character::VEZER;
        _puzzleMode = Enumerations::PuzzleMode::LOCK;
        _focusAfterAds = false;
        _adsOff = false;
        _invincibility = false;
        _petOn = false;
        _goToVilage = false;
        _buildIndex = -1;
    }

private:
    static inline Enumerations::GameMode _gameMode = Enumerations::GameMode::REGULAR;
    static inline Enumerations::Character _selectedCharacter = Enumerations::Character::VEZER;
    static inline Enumerations::PuzzleMode _puzzleMode = Enumerations::PuzzleMode::LOCK;
    static inline bool _focusAfterAds = false;
    static inline bool _adsOff = false;
    static inline bool _invincibility = false;
    static inline bool _petOn = false;
    static inline bool _goToVilage = false;
    static inline int _buildIndex = -1;
};
